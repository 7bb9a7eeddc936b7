#include "game/progression/booster_manager.h"

#include "engine/anim/animator.h"

void BoosterManager::BoosterONNOW() {
  if (auto* a = BoosterAnimator.Get()) {
    a->Rebind();
    a->SetTrigger("BoosterOn");
  }
}
