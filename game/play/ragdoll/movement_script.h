#pragma once
// The fan flight's steering input. (Its flight model comes with the vane
// booster; until then it only holds the joystick axes.)
#include "engine/core/component.h"

class MovementScript : public eng::Component {
 public:
  float h = 0, v = 0;
};
