/*
 * Starts a short pull towards the magnet point the first time the magnet circle touches this
 * pickup.
 */
#include "game/play/pickups/move_item.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "game/play/fx.h"
#include "game/state/fx_sound.h"

void MoveItem::OnTriggerEnter(eng::Collider2D& other) {
  if (other.gameObject().tag != "CircleMagnet" || isCollected) return;
  if (auto* bank = FXSound::instance) PlayFx(bank->MagnetEffect);
  if (gameObject().activeInHierarchy()) StartSequence(Pull());
  isCollected = true;
}

eng::Sequence MoveItem::Pull() {
  float t = 0;
  while (t < kPullEnd) {
    // The target moves with the ragdoll, so it is found again every step.
    endCoinPositon = world().FindWithTag("CircleDes");
    t += kPullRate * world().time.fixedDeltaTime;
    if (auto* end = endCoinPositon.Get()) {
      eng::Vec2 at = gameObject().position();
      // The share grows from 0 to about 3/7 as t nears 3, which takes about 0.6 scaled seconds, so
      // the pull closes in on the target without snapping onto it.
      gameObject().SetPosition(at + (end->position() - at) * std::clamp(t / kPullSpan, 0.0f, 1.0f));
    }
    co_await eng::NextPhysicsStep();
  }
}
