#pragma once
// One row of a scored round: its weight, the quantity last scored and its
// place on the end panel.

struct SCORE {
  float value = 0;  ///< points per unit (second of air, bone, flip, vehicle part); unused by damage and coins
  float times = 0;  ///< the quantity last scored (air time only)
  int index = 0;    ///< position in the row texts; the coins row must be 0
};
