/*
 * The trigger zone sets isShoot, OnUpdate fires while it is set and Gap changes it again after a
 * short wait. Nothing fires or turns in OnUpdate until OnFinish has been raised, a head has been
 * found and a try is playing. The count stops the turret at numberArrow; _Start leaves it alone,
 * so only RessetArrow gives the turret its arrows back.
 */
#include "game/play/hazards/arrow_turret_control.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "game/play/hazards/turret_common.h"
#include "game/play/player_control_manager.h"
#include "game/state/bad_logic.h"

void ArrowTurretControl::OnStart() {
  Instance = this;
  PlayerControlManager::OnFinish.Subscribe([this] { _isFinishPress = true; }, this);
  StartSequence(StartRoutine());
}

eng::Sequence ArrowTurretControl::StartRoutine() {
  co_await eng::WaitSeconds(kStartDelay);
  // A head that _Start found during the delay is kept.
  if (gameObject().activeInHierarchy() && !Target) Target = turret::FindHead(world());
  arrows.assign(size_t(numberArrow > 0 ? numberArrow : 0), {});
  if (!pointCheck) pointCheck = gameObject().GetChild(0);
  if (!inMap)
    if (auto* t = Target.Get()) turret::AimAt(gameObject(), *t);
}

void ArrowTurretControl::_Start() {
  HitPlayer = false;
  isShoot = false;
  if (gameObject().activeSelf()) Target = turret::FindHead(world());
  if (auto* t = Target.Get(); t && !inMap) turret::AimAt(gameObject(), *t);
}

void ArrowTurretControl::OnUpdate() {
  eng::GameObject* target = Target.Get();
  if (!_isFinishPress || !target || !BadLogic::playing || count >= numberArrow) return;
  if (isShoot) {
    // isShoot stays set: one arrow a frame until a gap timer clears it.
    Fire();
    StartSequence(Gap());
  }
  // Aimed after firing, so an arrow leaves with the rotation of the frame before.
  turret::AimAt(gameObject(), *target);
}

void ArrowTurretControl::Fire() {
  eng::GameObject* tip = WeaponTip.Get();
  eng::Vec2 at = tip ? tip->position() : gameObject().position();
  // The arrow takes the turret's rotation at this moment; later turns of the turret don't pass
  // through this call.
  eng::GameObject* arrow = world().Instantiate(go_Arrow, at, gameObject().rotation());
  if (size_t(count) >= arrows.size()) arrows.resize(size_t(count) + 1);
  arrows[size_t(count)] = arrow;
  ++count;
}

eng::Sequence ArrowTurretControl::Gap() {
  // Arrows go on leaving during the wait: at 60 frames a second a gap of 0.1 s lets about six out.
  // Each of them starts a Gap of its own, so several can be pending together.
  co_await eng::WaitSeconds(world().random.gameplay.Range(kGapMin, kGapMax));
  isShoot = false;
  if (!HitPlayer && BadLogic::playing) isShoot = true;
}

void ArrowTurretControl::RessetArrow() {
  for (auto& a : arrows) {
    if (auto* o = a.Get()) world().Destroy(o);
    a.Reset();
  }
  count = 0;
}

void ArrowTurretControl::OnTriggerEnter(eng::Collider2D& other) {
  // HitPlayer lets the first body part through and ignores the others that follow it in, until an
  // exit clears it.
  if (turret::OnPlayerLayer(other.gameObject()) && !HitPlayer) {
    isShoot = true;
    HitPlayer = true;
  }
}

void ArrowTurretControl::OnTriggerExit(eng::Collider2D& other) {
  if (turret::OnPlayerLayer(other.gameObject()) && HitPlayer) HitPlayer = false;
}
