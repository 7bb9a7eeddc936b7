#pragma once
// The current mission's banner. Until missions are in, showing and hiding
// the banner does nothing.
#include "engine/core/component.h"

class MissionManager : public eng::Component {
 public:
  void ShowMission() {}
  void HideMission() {}
  /// The banner over the end panel.
  void showMissionOnEndGame() {}
};
