/*
 * Carries a coin from touch to payout: the trigger starts a flight that moves one step per physics
 * step, and the end of that flight adds the value, refreshes the counter and switches the coin
 * off.
 */
#include "game/play/pickups/coin_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "game/play/effects/dust_manager.h"
#include "game/play/fx.h"
#include "game/screens/gui_manager.h"
#include "game/state/coin_manager.h"
#include "game/state/fx_sound.h"

void CoinController::OnCreate() { endCoinPositon = world().FindWithTag("CoinsFinish"); }

void CoinController::OnTriggerEnter(eng::Collider2D& other) {
  const std::string& tag = other.gameObject().tag;
  // checkTrigger makes a coin pay once, even when several body parts touch it during the flight.
  if ((tag != "Untagged" && tag != "Head") || checkTrigger) return;
  if (auto* bank = FXSound::instance; bank && bank->coinPickup.size() >= 2)
    PlayFx(bank->coinPickup[size_t(world().random.cosmetic.RangeInt(0, 2))]);
  checkTrigger = true;
  if (auto* dust = DustManager::Instance.Get()) dust->playcoinEffect(gameObject().position());
  StartSequence(Fly());
}

eng::Sequence CoinController::Fly() {
  // Each step closes a growing share of the gap, so the coin speeds up
  // towards the counter and is there after about one scaled second.
  float t = 0;
  while (t < 1) {
    t += world().time.fixedDeltaTime;
    if (auto* end = endCoinPositon.Get()) {
      eng::Vec2 at = gameObject().position();
      // The share applies to the gap that is left: at t = 0.25 a gap of 8 shrinks to 6.
      gameObject().SetPosition(at + (end->position() - at) * t);
    }
    co_await eng::NextPhysicsStep();
  }
  // Reached even without a target object, so the coin still pays after the same time.
  Pay();
}

void CoinController::Pay() {
  CoinManager::coin += kCoinValue;
  CoinManager::UpCoin();
  if (auto* gui = GUIManager::Instance.Get()) gui->UpdateTextCoin();
  gameObject().SetActive(false);
}
