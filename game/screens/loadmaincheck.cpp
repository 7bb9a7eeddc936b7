/*
 * The animator is fetched from the component's own object at each call, and showing or hiding does
 * nothing when there is none. Only the sound and the pause button answer to messages; the show and
 * hide methods have to be called directly.
 */
#include "game/screens/loadmaincheck.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "game/screens/gui_manager.h"
#include "game/screens/screen_sounds.h"
#include "game/state/bad_logic.h"

eng::Animator* loadmaincheck::Own() const { return gameObject().GetComponent<eng::Animator>(); }

void loadmaincheck::APlaySound() {
  if (!BadLogic::playing) PlayClick(2);
}

void loadmaincheck::ShowStartOn() {
  if (auto* a = Own()) {
    a->Rebind();
    a->SetTrigger("mainon");
  }
}

// Does exactly what ShowStartOn does, so a change there affects both callers.
void loadmaincheck::ShowStartOnDKM() { ShowStartOn(); }

void loadmaincheck::ShowStartOFF() {
  if (auto* a = Own()) a->SetTrigger("mainoff");
}

void loadmaincheck::ReActivePauseBtn() {
  if (auto* gui = GUIManager::Instance.Get()) gui->ActivePauseBtn();
}

bool loadmaincheck::HandleMessage(const std::string& name) {
  if (name == "APlaySound") APlaySound();
  else if (name == "ReActivePauseBtn") ReActivePauseBtn();
  else return false;
  return true;
}
