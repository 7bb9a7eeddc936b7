/*
 * Runs one pooled blood effect through repeated uses. Creation subscribes to the particle
 * collisions, each enable picks the colour and starts the timed return to the pool, and disable
 * clears leftover particles. The colour stored on enable also tints the splats its drops leave.
 */
#include "game/play/ragdoll/hit_control.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "engine/storage/key_value_store.h"
#include "game/play/effects/object_pooling.h"
#include "game/state/stored_keys.h"
#include "game/state/character_number.h"

void HitControl::OnCreate() {
  if (!blood) blood = gameObject().GetComponent<eng::ParticleSystem>();
  if (auto* ps = blood.Get())
    ps->onParticleCollision.Subscribe([this](const eng::ParticleCollision& hit) { OnParticleCollision(hit); }, this);
}

void HitControl::OnEnable() {
  _bloodColor = UsedColorFor(StoredCharacterNumber(world().store()));
  if (auto* ps = blood.Get()) {
    ps->SetStartColor(_bloodColor.ToColor());
    // Without a particle system `t` keeps its last value, 0 at first, and that is how long the
    // despawn below waits.
    t = ps->duration;
  }
  // Started on enable, not on creation, because a reused copy needs a new timer for each use.
  StartSequence(DespawnLater());
}

void HitControl::OnDisable() {
  if (auto* ps = blood.Get()) ps->Clear();
}

eng::Sequence HitControl::DespawnLater() {
  co_await eng::WaitSeconds(t);
  object_pooling::Despawn(gameObject());
}

void HitControl::OnParticleCollision(const eng::ParticleCollision& hit) {
  // An effect without a splat template still bleeds but leaves no mark.
  if (!hit.collider || hit.collider->gameObject().tag != "PLATFORM" || bloodSplat.empty()) return;
  eng::World& w = world();
  float angle = w.random.cosmetic.Range(0, 180);
  eng::GameObject* splat = w.Instantiate(bloodSplat, hit.intersection, angle);
  if (!splat) return;
  float scale = w.random.cosmetic.Range(0.5f, 3);
  splat->localScale = {scale, scale};
  if (auto* look = splat->GetComponent<eng::ShapeRenderer>()) look->color = _bloodColor.WithAlpha(kSplatAlpha).ToColor();
  w.Destroy(splat, kSplatSeconds);
}
