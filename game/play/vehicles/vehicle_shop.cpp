/*
 * Connects the vehicle shop's panel, its entries and the actions that change the ride. The panel
 * pairs the children of content with the records in _Vehicle by position, so both must keep the
 * same order. A purchase goes from the entry back to the panel, which refreshes the lock badges,
 * as it also does on opening. Selecting a ride sets the mode on the player control manager and
 * then resets the try.
 */
#include "game/play/vehicles/vehicle_shop.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_text.h"
#include "game/play/fx.h"
#include "game/play/player_control_manager.h"
#include "game/screens/gui_manager.h"
#include "game/state/coin_manager.h"
#include "game/state/data_manager.h"
#include "game/state/fx_sound.h"
#include "game/state/stored_keys.h"

namespace {

void Trigger(const eng::Ref<eng::Animator>& a, const char* name) {
  if (auto* p = a.Get()) p->SetTrigger(name);
}

VehicleSelectManager* ShopOf(eng::World& w) {
  auto shops = w.FindObjectsOfType<VehicleSelectManager>(true);
  return shops.empty() ? nullptr : shops.front();
}

}  // namespace

// --- one entry --------------------------------------------------------------------

const ClipSet* ItemVehicleScript::LockClips() const {
  // With no sound object this is null, which the base class takes as no clip to play.
  return FXSound::instance ? &FXSound::instance->LockVechicle : nullptr;
}

// A purchase lowers the wallet, so the badges of other entries may have to change as well as this
// one.
void ItemVehicleScript::Bought() {
  if (DataManager::Instance) DataManager::Instance->AddVehicle(1);
  if (auto* shop = ShopOf(world())) shop->NowCheckingBack();
}

// The mode is set before the reset so that the reset runs with it. The stored vehicle number is
// left as it was.
void ItemVehicleScript::SelectVehicle00() {
  if (auto* pcm = PlayerControlManager::Instance.Get()) {
    pcm->isVehicles = false;
    pcm->click_Reset();
  }
}

// --- the panel --------------------------------------------------------------------

void VehicleSelectManager::OnCreate() {
  itemVehicles.clear();
  eng::GameObject* list = content.Get();
  if (!list) return;
  size_t i = 0;
  for (auto& child : list->children()) {
    auto* entry = child->GetComponent<ItemVehicleScript>();
    // A child without an entry still takes a slot, as an empty reference, so that positions in
    // itemVehicles match those of the children. Children beyond the end of _Vehicle keep their own
    // settings.
    itemVehicles.emplace_back(entry);
    if (entry && i < _Vehicle.size()) entry->SetInfo(_Vehicle[i]);
    ++i;
  }
}

void VehicleSelectManager::ShowVehicleSelect() {
  if (FXSound::instance && !FXSound::instance->Click.empty()) PlayFx(FXSound::instance->Click[0]);
  Trigger(StartAnimator, "mainoff");
  Trigger(BoosterAnimator, "BoosterOff");
  Trigger(anim, "show");
  NowCheckingBack();
}

void VehicleSelectManager::HideVehicleSelect() {
  Trigger(StartAnimator, "mainon");
  Trigger(BoosterAnimator, "BoosterOn");
  Trigger(anim, "hide");
  if (auto* gui = GUIManager::Instance.Get()) gui->UpdateStatusVehicle();
}

void VehicleSelectManager::NowCheckingBack() {
  eng::GameObject* list = content.Get();
  if (!list) return;
  // The smaller of the two sizes keeps the price lookup inside _Vehicle: 12 children and 11
  // records give 11 badges at most.
  int count = std::min(list->childCount(), int(_Vehicle.size()));
  UpdateLockBadges(world().store(), LockAnimator, count, [this](size_t i) { return _Vehicle[i].price; });
}

// Counts the entries that are still locked and that the wallet can pay for now.
int VehicleSelectManager::CheckStatus() const {
  int n = 0;
  for (auto& e : itemVehicles)
    if (auto* entry = e.Get(); entry && entry->CheckStatus()) ++n;
  return n;
}

// --- select actions -----------------------------------------------------------------

void VehiclesManager::ChangeVehicle(int n) {
  // The number is stored and the mode switched before the reset, so the new try starts with both
  // in place.
  world().store().SetInt(stored_keys::isVehicleNo, n);
  if (auto* pcm = PlayerControlManager::Instance.Get()) {
    pcm->isVehicles = true;
    pcm->click_Reset();
  }
}

void checkStatusVehicle::EnableScroll() {
  if (auto* s = _scroll.Get()) s->SetEnabled(true);
}

void checkStatusVehicle::DisableScroll() {
  if (auto* s = _scroll.Get()) s->SetEnabled(false);
}
