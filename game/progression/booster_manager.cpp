/*
 * Opens and closes the booster panels and refreshes the bar from stored keys and DataManager
 * counters. Each Clicked method sends the bar and the launch menu away and then shows one panel;
 * the Hide methods bring both back and send their panel its off trigger. ACheckNumberVaneBamboo,
 * started by a message, copies the stored vane level into lv, which the upgrade panel draws from.
 */
#include "game/progression/booster_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui.h"
#include "game/content/boosters/vane_upgrades.h"
#include "game/play/fx.h"
#include "game/play/ragdoll/player_movement.h"
#include "game/progression/booster_panel_util.h"
#include "game/services/ads_controller.h"
#include "game/services/all_services_controls.h"
#include "game/state/data_manager.h"
#include "game/state/fx_sound.h"
#include "game/state/translate_phrase.h"
#include "game/state/stored_keys.h"

using booster_detail::PlayClick;
using booster_detail::SetShown;
using booster_detail::Trigger;

bool BoosterManager::HandleMessage(const std::string& name) {
  if (name == "ACheckNumberVaneBamboo") StartSequence(ACheckNumberVaneBamboo());
  else return false;
  return true;
}

int BoosterManager::StoredInt(std::string_view key) const {
  // With no store a key reads 0, the same as one never written, so tutorials count as not done.
  return world().HasStore() ? world().store().GetInt(key, 0) : 0;
}

void BoosterManager::HideBarAndMenu() {
  Trigger(StartAnimator, "mainoff");
  Trigger(BoosterAnimator, "BoosterOff");
}

void BoosterManager::ShowBarAndMenu() {
  Trigger(StartAnimator, "mainon");
  Trigger(BoosterAnimator, "BoosterOn");
}

// --- opening a panel ------------------------------------------------------------

void BoosterManager::ClickedFreeCoins() {
  HideBarAndMenu();
  ShowFreeCoinPanel();
}

void BoosterManager::ClickedVaneBamboo() {
  HideBarAndMenu();
  const int vanes = DataManager::Instance ? DataManager::Instance->VaneBamboo() : 0;
  const bool tutDone = StoredInt(stored_keys::isTutVaneDone) == 1;
  const bool forever = StoredInt(stored_keys::isBuyVanForever) == 1;
  // With 0 vanes and no forever purchase, the tutorial key chooses between tutorial and purchase;
  // 2 vanes, or a forever purchase with 0 vanes, go to the upgrade panel.
  if (vanes == 0 && !tutDone && !forever) ShowVaneBambooPanelTutorial();
  else if (vanes == 0 && tutDone && !forever) ShowVaneBambooPanelBuy();
  // Owned vanes without a finished tutorial (a store edited or carried over)
  // also land on the upgrade panel: the menu is already hidden, so some panel
  // must open or the try could not be launched.
  else ShowVaneBambooPanelUpgrade();
}

void BoosterManager::ClickedMagnet() {
  HideBarAndMenu();
  // The tutorial key alone picks the panel here; the number of magnets owned plays no part.
  if (StoredInt(stored_keys::isTutMagnetDone) != 0) ShowMagnetPanelBuy();
  else ShowMagnetPanelTutorial();
}

namespace {
void EnableWhenAdLoaded(const eng::Ref<eng::UIButton>& button) {
  // This is read once as the panel opens: an ad that finishes loading later does not enable the
  // button until the next opening.
  if (auto* b = button.Get()) b->interactable = AdsController::IsRewardLoaded();
}
}  // namespace

void BoosterManager::ShowFreeCoinPanel() {
  PlayClick(0);
  Trigger(FreeCoins, "FreeCoinOn");
  EnableWhenAdLoaded(FreeCoinsWatchBtn);
}

void BoosterManager::ShowVaneBambooPanelTutorial() {
  PlayClick(0);
  Trigger(VaneTutorial, "VaneTutOn");
}

void BoosterManager::ShowVaneBambooPanelBuy() {
  PlayClick(0);
  Trigger(VaneBambooBuy, "VaneBuyOn");
  EnableWhenAdLoaded(VaneWatchBtn);
}

void BoosterManager::ShowVaneBambooPanelUpgrade() {
  PlayClick(0);
  // The labels come from lv, the copy last taken by ACheckNumberVaneBamboo or UpgradeVane, not
  // from a fresh read of the store.
  ShowUpgradeLevel(lv);
  Trigger(VaneUpgradeAnimator, "UpgradeOn");
}

void BoosterManager::ShowMagnetPanelTutorial() {
  PlayClick(0);
  Trigger(MagnetTutorial, "MagnetTutOn");
  EnableWhenAdLoaded(MagnetTutorialWatchBtn);
}

void BoosterManager::ShowMagnetPanelBuy() {
  PlayClick(0);
  Trigger(MagnetBuy, "MagnetBuyOn");
  EnableWhenAdLoaded(MagnetBuyWatchBtn);
}

void BoosterManager::ShowUpgradeLevel(int level) {
  // The level indexes both kVaneLevels and spriteLevel, so -1 becomes 0 and 9 becomes
  // kVaneMaxLevel. That maximum must stay within the five entries of spriteLevel.
  if (level < 0) level = 0;
  if (level > boosters::kVaneMaxLevel) level = boosters::kVaneMaxLevel;
  const boosters::VaneLevelView& view = boosters::kVaneLevels[size_t(level)];
  if (auto* img = LevelIMG.Get()) img->color = spriteLevel[size_t(level)];
  if (auto* t = lvtxt.Get()) t->text = TranslatePhrase(view.levelPhrase);
  auto* price = PriceUpgardeTxt.Get();
  // A level with a price ends here; one without a label goes on to show the full phrase and lose
  // the coin icon.
  if (view.priceLabel) {
    if (price) price->text = view.priceLabel;
    return;
  }
  if (price) {
    price->text = TranslatePhrase(boosters::kVaneFullPhrase);
    // With no coin icon beside it, the label takes the middle of its row.
    if (auto* rect = price->gameObject().GetComponent<eng::UIRect>()) rect->SetLocalPosition({0, 0});
  }
  SetShown(CoinIconIMG, false);
}

// --- closing a panel -------------------------------------------------------------

void BoosterManager::HideFreeCoinPanel() {
  ShowBarAndMenu();
  Trigger(FreeCoins, "FreeCoinOff");
}

void BoosterManager::HideVaneBambooPanelTutorial() {
  ShowBarAndMenu();
  Trigger(VaneTutorial, "VaneTutOff");
}

void BoosterManager::HideVaneBambooPanelBuy() {
  ShowBarAndMenu();
  Trigger(VaneBambooBuy, "VaneBuyOff");
  // Unlike the other closings, this one also takes the ad banner down.
  AllServicesControls::HideBanner();
}

void BoosterManager::HideVaneBambooPanelUpgrade() {
  ShowBarAndMenu();
  Trigger(VaneUpgradeAnimator, "UpgradeOff");
}

void BoosterManager::HideMagnetPanelTutorial() {
  ShowBarAndMenu();
  Trigger(MagnetTutorial, "MagnetTutOff");
}

void BoosterManager::HideMagnetPanelBuy() {
  ShowBarAndMenu();
  Trigger(MagnetBuy, "MagnetBuyOff");
}

// --- calls from code and the bar ---------------------------------------------------

void BoosterManager::WatchVideoForVaneAndMagnetCallBack() { ShowBarAndMenu(); }

void BoosterManager::BoosterONNOW() {
  if (auto* a = BoosterAnimator.Get()) {
    // Rebind comes first so that the trigger is taken from the bar's first state, not from
    // wherever play left it.
    a->Rebind();
    a->SetTrigger("BoosterOn");
  }
}

void BoosterManager::SoundClicked() { PlayClick(5); }

eng::Sequence BoosterManager::ACheckNumberVaneBamboo() {
  lv = StoredInt(stored_keys::LevelVane);
  const int vanes = DataManager::Instance ? DataManager::Instance->VaneBamboo() : 0;
  const int forever = StoredInt(stored_keys::isBuyVanForever);
  // Three vanes show the count and the upgrade button, and none hides both. A forever purchase
  // hides both here too, and the check on forever below then brings the upgrade button back, so it
  // has to stay after this one.
  if (vanes <= 0 || forever != 0) {
    SetShown(VaneStatus, false);
    SetShown(UpgradeBtn, false);
  } else {
    SetShown(VaneStatus, true);
    SetShown(UpgradeBtn, true);
    if (auto* t = VaneNumberTxt.Get()) t->text = std::to_string(vanes);
  }
  if (forever == 1) {
    SetShown(TickIcon, true);
    SetShown(UpgradeBtn, true);
  }
  // Owning at least one magnet equips it each time this check runs, and the bar's magnet button
  // stays disabled meanwhile.
  const bool haveMagnet = DataManager::Instance && DataManager::Instance->Magnet() >= 1;
  if (haveMagnet)
    if (auto* pm = PlayerMovement::Instance.Get()) pm->UseMagnet();
  if (auto* b = MagnetBtn.Get()) b->interactable = !haveMagnet;
  SetShown(TickIconMagnet, haveMagnet);
  // This is the only wait in the body, and it is what makes the method a sequence that
  // StartSequence can run.
  co_await eng::NextFrame();
}
