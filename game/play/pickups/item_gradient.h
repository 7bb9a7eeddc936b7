#pragma once
// The two-colour backdrop of the item banner, coloured for the level's item.
#include "engine/core/component.h"
#include "engine/core/math.h"

class ItemGradient : public eng::Component {
 public:
  eng::Color color1 = eng::Color::White();
  eng::Color color2 = eng::Color::White();
};
