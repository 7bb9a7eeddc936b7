/*
 * The three trigger methods share one helper that does nothing without an animator, and the
 * delayed idle is a sequence that a message can start by name.
 */
#include "game/screens/likeani.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "game/screens/screen_sounds.h"
#include "game/services/all_services_controls.h"

void likeani::OnCreate() { Instance = this; }

void likeani::EnableAndTrigger(const char* trigger, bool onlyWhenShown) {
  eng::Animator* a = LikeAni.Get();
  if (!a) return;
  a->SetEnabled(true);
  // The two start triggers are dropped while the object is hidden in the hierarchy, although the
  // animator has been enabled by then; ResetRateGame sets its trigger either way.
  if (!onlyWhenShown || a->gameObject().activeInHierarchy()) a->SetTrigger(trigger);
}

void likeani::LikeStartShow() { EnableAndTrigger("likestart", true); }
void likeani::LikeStartIdle() { EnableAndTrigger("likeidle", true); }
void likeani::ResetRateGame() { EnableAndTrigger("idlenope", false); }

eng::Sequence likeani::IdleLater() {
  co_await eng::WaitRealSeconds(2);
  LikeStartIdle();
}

void likeani::Astartidle() { StartSequence(IdleLater()); }

void likeani::RateGame() {
  PlayClick(0);
  AllServicesControls::OpenStorePage();
}

bool likeani::HandleMessage(const std::string& name) {
  if (name != "Astartidle") return false;
  Astartidle();
  return true;
}
