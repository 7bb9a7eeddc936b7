/*
 * The show and hide methods enable the animator before using it, because disableAnimator may have
 * switched it off after an earlier clip.
 */
#include "game/screens/panel_animator.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"

void PanelAnimator::showStart() {
  if (auto* a = anim.Get()) {
    a->SetEnabled(true);
    a->Rebind();
    a->SetTrigger("start");
  }
}

void PanelAnimator::show() {
  if (auto* a = anim.Get()) {
    a->SetEnabled(true);
    // There is no rebind here, unlike in showStart and hide, so the trigger acts on whatever state
    // the animator is in.
    a->SetTrigger("show");
  }
}

void PanelAnimator::hide() {
  if (auto* a = anim.Get()) {
    a->SetEnabled(true);
    a->Rebind();
    a->SetTrigger("hide");
  }
}

void PanelAnimator::disableGO() { gameObject().SetActive(false); }

void PanelAnimator::disableAnimator() {
  if (auto* a = anim.Get()) a->SetEnabled(false);
}

bool PanelAnimator::HandleMessage(const std::string& name) {
  if (name == "disableGO") disableGO();
  else if (name == "disableAnimator") disableAnimator();
  else return false;
  return true;
}
