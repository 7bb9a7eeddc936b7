#pragma once
// The animated mission banner: the reward, the mission text and the progress,
// with the clips that show it at a new try and over the end panel, and the
// two-step change to the next mission after a completion.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {
class Animator;
class UIText;
}  // namespace eng

class MissionManager : public eng::Component {
 public:
  eng::Ref<eng::Animator> animator;
  eng::Ref<eng::UIText> txtCoinCompleted, txtInfoMission, txtStatic;
  eng::Color colorCompleted = eng::Color::FromRgb8(255, 210, 60);

  void setInfoMission(const std::string& cointake, const std::string& info, const std::string& txtstatic);
  /// At every new try.
  void ShowMission();
  void HideMission();
  /// Over the end panel of a scored round.
  void showMissionOnEndGame();
  void TickNormal();
  void TickCompleted();

  // Animation events of the banner's clips.
  void eventAimHide();
  void _disableAnim();
  void disableAnim() {}
  void ACheckNewMissionAnimtion();
  void ACheckNewMissionAnimtion1();

  void OnCreate() override { TickNormal(); }
  bool HandleMessage(const std::string& name) override;

 private:
  /// Switches the banner on, lets its clips run and fires `trigger`.
  void Play(const char* trigger);
  eng::Sequence WaitAFrame();
  eng::Sequence ChangeAtEndOfFrame();
};
