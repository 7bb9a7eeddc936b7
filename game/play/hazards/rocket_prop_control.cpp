/*
 * Fires when the zone has asked for a shot and turns the launcher towards the head on each armed
 * frame. A request made while the turret is not armed waits in `isShoot` until it is, or until
 * `_Start` clears it. The shot comes before the turn, so it uses the rotation of the previous aim.
 */
#include "game/play/hazards/rocket_prop_control.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/play/hazards/turret_common.h"

// The up axis lies 90 degrees ahead of x: a launcher at -30 becomes 330, the rocket gets 240, and
// its up axis points along 330.
float RocketPropControl::RocketRotation(float launcherDegrees) { return turret::Normalized360(launcherDegrees) - 90; }

void RocketPropControl::OnStartRoutineDone() {
  if (!pointCheck) pointCheck = gameObject().GetChild(0);
  if (!inMap)
    if (auto* t = Target.Get()) turret::AimAt(gameObject(), *t);
}

void RocketPropControl::_Start() {
  HitPlayer = false;
  isShoot = false;
  if (gameObject().activeSelf()) Target = turret::FindHead(world());
  if (auto* t = Target.Get(); t && !inMap) turret::AimAt(gameObject(), *t);
}

void RocketPropControl::OnUpdate() {
  if (!Armed()) return;
  if (isShoot) {
    isShoot = false;
    Fire();
  }
  // Armed has already required a Target in this frame, hence no null test.
  turret::AimAt(gameObject(), *Target.Get());
}

void RocketPropControl::Fire() {
  eng::GameObject* from = pointCheck.Get();
  if (eng::GameObject* rocket = TakeCopy(from ? from->position() : gameObject().position()))
    rocket->SetRotation(RocketRotation(gameObject().rotation()));
}
