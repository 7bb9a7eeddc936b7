/*
 * Opens and closes the map preview in two halves: the call moves the camera at once, and a
 * sequence one real second later brings up the controls of the new state. StartZoomOut leads to
 * OpenedLater, and StartZoomIn to ClosedLater, which gives the launch controls back. `isZoom` is
 * set by the first opening and stays set; ReshowbtnZoomOut reads it to decide about the joystick
 * button. The helpers skip references that are not set, so a scene may lack some of the buttons or
 * animators.
 */
#include "game/play/maps/camera_effect_before_game.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_text.h"
#include "game/play/camera/camera_control.h"
#include "game/play/player_control_manager.h"
#include "game/play/props/props_position_manager.h"
#include "game/screens/screen_sounds.h"
#include "game/state/translate_phrase.h"
#include "game/state/stored_keys.h"

namespace {
void SetShown(const eng::Ref<eng::GameObject>& o, bool on) {
  if (auto* p = o.Get()) p->SetActive(on);
}
void Trigger(const eng::Ref<eng::Animator>& a, const char* trigger) {
  if (auto* p = a.Get()) p->SetTrigger(trigger);
}
void Review(bool on) {
  if (auto* pcm = PlayerControlManager::Instance.Get()) pcm->ModeReivew(on);
}
}  // namespace

void CameraEffectBeforeGame::OnStart() {
  // A custom level stops here: no target search, no change to the joystick button and no new
  // label.
  if (isCustomize) {
    SetShown(btnZoomOut, true);
    return;
  }
  // The map may not be in yet; look once more a second later.
  if (!FindTarget()) StartSequence(FindTargetLater());
  SetShown(btnZoomOut, true);
  SetShown(btnJoyStick, false);
  if (auto* t = ZoomTxt.Get()) t->text = TranslatePhrase(PropsPositionManager::HaveProps ? "PropsBtn" : "View");
}

// On failure TargetZoom keeps its value, and the false result makes OnStart try again later.
bool CameraEffectBeforeGame::FindTarget() {
  eng::GameObject* spots = world().FindWithTag("formaps");
  if (!spots || spots->childCount() == 0) return false;
  TargetZoom = spots->children()[0];
  return true;
}

eng::Sequence CameraEffectBeforeGame::FindTargetLater() {
  co_await eng::WaitRealSeconds(kStepDelay);
  // The result is dropped because this is the last try; StartZoomOut accepts a missing target.
  FindTarget();
}

void CameraEffectBeforeGame::StartZoomOut() {
  isZoom = true;
  // Without a centre the camera zooms out where it stands.
  if (auto* cam = CameraControl::Instance.Get()) cam->PreviewZoom(ZoomValue, TargetZoom.Get());
  PlayClick(4);
  Trigger(StartAnimator, "mainoff");
  Trigger(BoosterAnimator, "BoosterOff");
  Review(false);
  StartSequence(OpenedLater());
}

eng::Sequence CameraEffectBeforeGame::OpenedLater() {
  co_await eng::WaitRealSeconds(kStepDelay);
  ShowPropMarkers(true);
  SetShown(btnDone, true);
  Trigger(DoneAnimator, "done");
}

void CameraEffectBeforeGame::StartZoomIn() {
  if (auto* cam = CameraControl::Instance.Get()) cam->PreviewReset();
  PlayClick(4);
  SetShown(btnDone, false);
  ShowPropMarkers(false);
  StartSequence(ClosedLater());
}

eng::Sequence CameraEffectBeforeGame::ClosedLater() {
  co_await eng::WaitRealSeconds(kStepDelay);
  SetShown(btnZoomOut, true);
  ShowJoyStickUnlessBought();
  // Already hidden by StartZoomIn, but an OpenedLater still waiting then may have shown it since:
  // opened at 0 s and closed at 0.5 s, it appears at 1 s and goes here at 1.5 s.
  SetShown(btnDone, false);
  Trigger(StartAnimator, "mainon");
  Trigger(BoosterAnimator, "BoosterOn");
  Review(true);
}

void CameraEffectBeforeGame::ReshowbtnZoomOut() {
  SetShown(btnZoomOut, true);
  // Until a preview has been opened the joystick button stays hidden, whatever has been bought.
  if (!isZoom) {
    SetShown(btnJoyStick, false);
    return;
  }
  ShowJoyStickUnlessBought();
}

void CameraEffectBeforeGame::ShowJoyStickUnlessBought() {
  // A key that was never stored reads as 0 and counts as not bought. Otherwise the button is left
  // as it is, not hidden.
  if (world().store().GetInt(stored_keys::isBuyVanForever, 0) == 0) SetShown(btnJoyStick, true);
}

void CameraEffectBeforeGame::ShowPropMarkers(bool on) {
  eng::GameObject* spots = world().FindWithTag("formaps");
  auto* props = spots ? spots->GetComponent<PropsPositionManager>() : nullptr;
  // A map without the tagged object, or without this component on it, has no markers to show or
  // remove.
  if (!props) return;
  if (on) props->ActiveObjectNow();
  else props->DestroyPropPos();
}
