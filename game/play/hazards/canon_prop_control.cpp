/*
 * Turns a zone entry, seen as isShoot, into a single ball and keeps the barrel on the head while
 * armed. Balls come from TakeCopy; when it gives none, that shot is lost, because the flag is
 * already cleared.
 */
#include "game/play/hazards/canon_prop_control.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/play/hazards/turret_common.h"

void CanonPropControl::OnStartRoutineDone() {
  if (!pointCheck) pointCheck = gameObject().GetChild(0);
  if (!inMap)
    if (auto* t = Target.Get()) turret::AimAt(gameObject(), *t);
}

void CanonPropControl::_Start() {
  HitPlayer = false;
  isShoot = false;
  if (gameObject().activeSelf()) Target = turret::FindHead(world());
  // A cannon that is part of the map keeps its rotation here and turns only from OnUpdate.
  if (auto* t = Target.Get(); t && !inMap) turret::AimAt(gameObject(), *t);
}

void CanonPropControl::OnUpdate() {
  if (!Armed()) return;
  if (isShoot) {
    isShoot = false;
    Fire();
  }
  turret::AimAt(gameObject(), *Target.Get());
}

void CanonPropControl::Fire() {
  eng::GameObject* tip = WeaponTip.Get();
  if (eng::GameObject* ball = TakeCopy(tip ? tip->position() : gameObject().position()))
    ball->SetRotation(gameObject().rotation());
}
