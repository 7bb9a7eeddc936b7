/*
 * The clips report back by message, and each report sets the coin display: on when the panel is
 * in, off when it has gone. disableAnim is not among the messages and has to be called directly.
 */
#include "game/screens/panel_select_anim.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "game/screens/select_map_manager.h"
#include "game/screens/start_manager.h"

namespace {
void StatusCoin(bool on) {
  if (auto* s = StartManager::Instance.Get()) s->statusCoin(on);
}
}  // namespace

void PanelSelectAnim::show() {
  if (auto* a = anim.Get()) {
    a->SetEnabled(true);
    a->SetTrigger("show");
  }
}

void PanelSelectAnim::disableAnim() {
  if (auto* a = anim.Get()) a->SetEnabled(false);
  StatusCoin(true);
}

void PanelSelectAnim::AMapDone() {
  // The coin display belongs to StartManager, so it can still be switched after this object is
  // inactive.
  gameObject().SetActive(false);
  StatusCoin(false);
}

void PanelSelectAnim::AMapChecking() {
  StatusCoin(true);
  if (auto* m = SelectMapManager::Instance.Get()) m->NowCheckingBack();
}

bool PanelSelectAnim::HandleMessage(const std::string& name) {
  if (name == "AMapDone") AMapDone();
  else if (name == "AMapChecking") AMapChecking();
  else return false;
  return true;
}
