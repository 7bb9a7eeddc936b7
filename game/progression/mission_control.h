#pragma once
// The current mission's progress. (Missions come later; a scored round's
// bones, flips and air time are handed here and not yet counted.)
#include "engine/core/component.h"
#include "engine/core/ref.h"

class MissionControl : public eng::Component {
 public:
  static inline eng::Ref<MissionControl> Instance;
  void SetCurValue(float bones, float flips, float air) {}
  void OnCreate() override { Instance = this; }
};
