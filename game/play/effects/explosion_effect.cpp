/*
 * EffectTNT and EffectRocket detach their force objects at start, then hand their particles and
 * forces to the shared Explode on each Play. Explode restarts the burst and passes each force
 * present to FireExplosionForce, which moves it to the owner's position and triggers it.
 */
#include "game/play/effects/explosion_effect.h"

#include <initializer_list>

#include "engine/core/game_object.h"
#include "engine/physics/explosion_force2d.h"
#include "engine/render/particle_system.h"
#include "game/play/fx.h"
#include "game/state/bad_logic.h"
#include "game/state/fx_sound.h"

namespace {

// Keeps the world position while cutting the parent link, so a force no longer follows its owner
// or goes off with it.
void Detach(const eng::Ref<eng::ExplosionForce2D>& force) {
  if (auto* f = force.Get()) f->gameObject().SetParent(nullptr, true);
}

void Explode(eng::GameObject& at, eng::ParticleSystem* particles,
             std::initializer_list<eng::ExplosionForce2D*> forces) {
  if (BadLogic::playing && FXSound::instance) PlayRandomFx(FXSound::instance->Explosion);
  if (particles) {
    // Drops particles left from an earlier burst, so a reused effect starts afresh.
    particles->Clear();
    particles->Play();
  }
  for (eng::ExplosionForce2D* f : forces)
    if (f) FireExplosionForce(*f, at.position());
}

}  // namespace

void FireExplosionForce(eng::ExplosionForce2D& force, eng::Vec2 at) {
  eng::GameObject& o = force.gameObject();
  o.SetPosition(at);
  // Switching it on fires it; one already on (it fired before) has to be told.
  bool wasOn = o.activeInHierarchy() && force.enabled();
  o.SetActive(true);
  // Activation by itself fires a playOnEnable force that was off. Play() covers the other cases,
  // and calling it every time would fire such a force twice.
  if (wasOn || !force.playOnEnable) force.Play();
}

void EffectTNT::OnStart() {
  Detach(_explosion);
  Detach(_triplexplosion);
}

void EffectTNT::Play() { Explode(gameObject(), parS.Get(), {_explosion.Get(), _triplexplosion.Get()}); }

void EffectRocket::OnStart() { Detach(_explosion); }

void EffectRocket::Play() { Explode(gameObject(), parS.Get(), {_explosion.Get()}); }
