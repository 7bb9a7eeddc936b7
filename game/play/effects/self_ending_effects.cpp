/*
 * Each timer starts in OnEnable and ends by deactivating an object, which is what a pool reads as
 * idle. DesTroyParticle waits in scaled time, so slow motion stretches it with the particles,
 * while the other timers use real time. The HandleMessage overrides let events end an effect by
 * method name.
 */
#include "game/play/effects/self_ending_effects.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "game/play/effects/object_pooling.h"

void DesTroyParticle::OnEnable() {
  // Read again on each activation; without a particle system `t` keeps its present value, 0 by
  // default.
  if (auto* ps = gameObject().GetComponent<eng::ParticleSystem>()) t = ps->duration;
  StartSequence(DespawnLater());
}

// Removes leftover particles, so the copy's next use does not begin with those of the last one.
void DesTroyParticle::OnDisable() {
  if (auto* ps = gameObject().GetComponent<eng::ParticleSystem>()) ps->Clear();
}

eng::Sequence DesTroyParticle::DespawnLater() {
  co_await eng::WaitSeconds(t);
  object_pooling::Despawn(gameObject());
}

void DisableGameObject::OnEnable() { StartSequence(DisableLater()); }

eng::Sequence DisableGameObject::DisableLater() {
  co_await eng::WaitRealSeconds(kSeconds);
  gameObject().SetActive(false);
}

void DisableGameObject::ADisableGameObject() { gameObject().SetActive(false); }

bool DisableGameObject::HandleMessage(const std::string& name) {
  // Returning false marks the message as not handled here; true is returned only after acting on
  // it.
  if (name != "ADisableGameObject") return false;
  ADisableGameObject();
  return true;
}

void AutoDisableObject::disableGameObjectParent() {
  if (auto* p = gameObject().parent()) p->SetActive(false);
}

bool AutoDisableObject::HandleMessage(const std::string& name) {
  if (name != "disableGameObjectParent") return false;
  disableGameObjectParent();
  return true;
}

void SmokeSteamManager::OnEnable() { StartSequence(StopLater()); }

eng::Sequence SmokeSteamManager::StopLater() {
  co_await eng::WaitRealSeconds(kSeconds);
  if (auto* ps = parS.Get()) ps->gameObject().SetActive(false);
}
