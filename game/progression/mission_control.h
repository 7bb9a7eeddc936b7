#pragma once
// The current mission's progress. (Missions come later; a scored round's
// bones, flips and air time are handed here and not yet counted, and showing
// the mission only shows its banner.)
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/progression/mission_manager.h"

class MissionControl : public eng::Component {
 public:
  static inline eng::Ref<MissionControl> Instance;
  eng::Ref<MissionManager> missionMan;  ///< the banner

  void SetCurValue(float bones, float flips, float air) {}
  void showMission() {
    if (auto* m = missionMan.Get()) m->ShowMission();
  }
  void OnCreate() override { Instance = this; }
};
