#include "game/progression/mission_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_text.h"
#include "game/progression/mission_control.h"

void MissionManager::setInfoMission(const std::string& cointake, const std::string& info,
                                    const std::string& txtstatic) {
  if (auto* t = txtCoinCompleted.Get()) t->text = cointake;
  if (auto* t = txtInfoMission.Get()) t->text = info;
  if (auto* t = txtStatic.Get()) t->text = txtstatic;
}

void MissionManager::Play(const char* trigger) {
  gameObject().SetActive(true);
  if (auto* a = animator.Get()) {
    a->SetEnabled(true);
    a->SetTrigger(trigger);
  }
}

void MissionManager::ShowMission() { Play("show"); }

void MissionManager::HideMission() {
  // The banner may already be off (the launch hid it); a trigger set on an
  // inactive banner is dropped when it is switched on again.
  if (auto* a = animator.Get()) {
    a->SetEnabled(true);
    a->SetTrigger("hide");
  }
}

void MissionManager::showMissionOnEndGame() { Play("showend"); }

void MissionManager::TickNormal() {
  if (auto* t = txtStatic.Get()) t->color = eng::Color::White();
  if (auto* t = txtInfoMission.Get()) t->color = eng::Color::White();
}

void MissionManager::TickCompleted() {
  if (auto* t = txtStatic.Get()) t->color = colorCompleted;
  if (auto* t = txtInfoMission.Get()) t->color = colorCompleted;
}

void MissionManager::eventAimHide() { gameObject().SetActive(false); }

void MissionManager::_disableAnim() {
  if (auto* a = animator.Get()) a->SetEnabled(false);
}

void MissionManager::ACheckNewMissionAnimtion() {
  MissionControl* control = MissionControl::Instance.Get();
  if (!control || !control->iscompletedLOL) {
    _disableAnim();
    return;
  }
  Play("changemission");
  StartSequence(WaitAFrame());
}

void MissionManager::ACheckNewMissionAnimtion1() { StartSequence(ChangeAtEndOfFrame()); }

eng::Sequence MissionManager::WaitAFrame() { co_await eng::NextFrame(); }

eng::Sequence MissionManager::ChangeAtEndOfFrame() {
  co_await eng::EndOfFrame();
  Play("ischange");
  // The next mission was drawn when the last one completed; the change only
  // brings the banner up to date, so no progress on it is thrown away.
  if (auto* control = MissionControl::Instance.Get()) control->ResetWhenCompleted();
  co_await eng::NextFrame();
}

bool MissionManager::HandleMessage(const std::string& name) {
  if (name == "eventAimHide") eventAimHide();
  else if (name == "_disableAnim") _disableAnim();
  else if (name == "disableAnim") disableAnim();
  else if (name == "ACheckNewMissionAnimtion") ACheckNewMissionAnimtion();
  else if (name == "ACheckNewMissionAnimtion1") ACheckNewMissionAnimtion1();
  else return false;
  return true;
}
