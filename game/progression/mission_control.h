#pragma once
// The level's current mission: a random target of broken bones, flips or
// seconds of air time with a coin reward. Every scored round of the scene adds
// its share; reaching the target pays the reward and draws the next mission.
// Nothing but the count of completed missions outlives the scene.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/progression/mission_manager.h"

struct MISSION {
  std::string infoMission;
  int coinCompleted = 0;
  int valueComplete = 0;
};

class MissionControl : public eng::Component {
 public:
  static inline eng::Ref<MissionControl> Instance;
  eng::Ref<MissionManager> missionMan;  ///< the banner

  int indexMission = 1;  ///< 1 broken bones, 2 flips, 3 air time
  int valueComplete = 0;
  int coinComplete = 0;
  std::string infoMission;
  std::string status;
  float curValue = 0;
  /// A mission completed and the banner still shows it; cleared once the
  /// banner has changed to the next one.
  bool completed = false, iscompletedLOL = false;
  MISSION tempMission;

  /// One scored round's bones, flips and air time; only the mission's kind counts.
  void SetCurValue(float boneBreak, float flipTime, float timeAir);
  void checkMissionComplete();
  /// Draws a new mission; the banner is left alone.
  void RefeshMission();
  void setInfoMission();
  void ResetWhenCompleted();
  /// A played custom level has no mission; the banner shows dashes.
  void PlayCustomize();
  /// Shows the banner, and hides it again 3 real seconds later.
  void showMission();
  void hideMission();
  void ShowMissioEndgame();

  void OnCreate() override;
  void OnStart() override;

 private:
  eng::Sequence delay_hideMission();
};
