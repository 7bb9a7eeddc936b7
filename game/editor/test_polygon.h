#pragma once
// A demonstration: triangulates a fixed twelve-point comb and shows it with
// a random colour per vertex.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class TestPolygon : public eng::Component {
 public:
  static const std::vector<eng::Vec2>& Points();
  void OnStart() override;
};
