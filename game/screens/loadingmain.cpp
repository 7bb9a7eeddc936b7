/*
 * Both events start a sequence and return at once. The loading end waits for the end of the frame,
 * then brings in either the editor panels or the launch and booster panels, never both.
 */
#include "game/screens/loadingmain.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "game/editor/customize_gui.h"
#include "game/play/fx.h"
#include "game/screens/screen_sounds.h"
#include "game/state/bad_logic.h"

namespace {
// A panel hidden in the hierarchy is left alone, so Booster may be inactive without affecting the
// launch panel.
void RebindAndTriggerIfActive(const eng::Ref<eng::Animator>& ref, const char* trigger) {
  eng::Animator* a = ref.Get();
  if (!a || !a->gameObject().activeInHierarchy()) return;
  a->Rebind();
  a->SetTrigger(trigger);
}
}  // namespace

void loadingmain::ALoadingEnd() { StartSequence(LoadingEnd()); }

eng::Sequence loadingmain::LoadingEnd() {
  co_await eng::EndOfFrame();
  // An editor scene with isPlayCustomize set fails this test and gets the launch panels like an
  // ordinary level.
  if (isCustomize && !BadLogic::isPlayCustomize) {
    // Real time: the editor may open while the time scale is 0.
    co_await eng::WaitRealSeconds(kEditorPanelsDelay);
    // The editor is looked up after the delay, so one destroyed in the meantime is not used.
    if (auto* editor = CustomizeGUI::Instance.Get()) editor->ShowAllPanelCustomize();
    co_return;
  }
  RebindAndTriggerIfActive(StartAnimator, "mainon");
  RebindAndTriggerIfActive(Booster, "BoosterOn");
}

void loadingmain::APlaySound() { StartSequence(PlaySound()); }

eng::Sequence loadingmain::PlaySound() {
  StopFxMainClip();
  PlayClick(2);
  co_await eng::NextFrame();
}

bool loadingmain::HandleMessage(const std::string& name) {
  if (name == "ALoadingEnd") ALoadingEnd();
  else if (name == "APlaySound") APlaySound();
  else return false;
  return true;
}
