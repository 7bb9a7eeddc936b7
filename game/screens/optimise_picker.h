#pragma once
// Insets a picker panel by 100 units at the top and bottom on screens
// narrower than 3:2, where it would otherwise crowd the edges.
#include "engine/core/component.h"

class OptimisePicker : public eng::Component {
 public:
  static constexpr float kNarrowInset = 100;

  void OnCreate() override;
};
