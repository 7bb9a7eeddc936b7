/*
 * Takes a turret from its start to a shot: after a delay it looks up the head and builds its pool,
 * and from then on it works through flags. The launch event sets `_isFinishPress` and the trigger
 * zone sets `isShoot`; a subclass tests Armed in its own update and then asks TakeCopy for a
 * projectile. Until the delayed start has made the pool, TakeCopy returns null and no shot comes
 * out.
 */
#include "game/play/hazards/pooled_turret.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "game/play/effects/create_object_pooling.h"
#include "game/play/hazards/turret_common.h"
#include "game/play/player_control_manager.h"
#include "game/state/bad_logic.h"

// A placed prop that has not started yet does nothing here, because OnStart begins its sequence.
void PooledTurret::OnEnable() {
  if (inMap) StartSequence(StartRoutine());
  else if (started_) Rearm();
}

void PooledTurret::Rearm() {
  HitPlayer = false;
  isShoot = false;
  if (gameObject().activeSelf()) Target = turret::FindHead(world());
}

void PooledTurret::OnStart() {
  started_ = true;
  if (subscribesAtStart_) SubscribeToLaunch();
  if (!inMap) StartSequence(StartRoutine());
}

void PooledTurret::SubscribeToLaunch() {
  PlayerControlManager::OnFinish.Subscribe([this] { _isFinishPress = true; }, this);
}

eng::Sequence PooledTurret::StartRoutine() {
  co_await eng::WaitSeconds(kStartDelay);
  // A target set during the delay, for instance by Rearm, is kept.
  if (gameObject().activeInHierarchy() && !Target) Target = turret::FindHead(world());
  MakePool();
  OnStartRoutineDone();
}

void PooledTurret::MakePool() {
  // Each start makes a fresh pool. The idle copies of the previous one go with
  // it; busy ones were detached when handed out and end by themselves.
  if (auto* old = bullets.Get()) world().Destroy(&old->gameObject());
  CreateObjectPooling* pool = nullptr;
  world().Build(gameObject().name + "Pool", [&](eng::GameObject& o) {
    pool = o.AddComponent<CreateObjectPooling>();
    pool->pref = bullet;
    pool->maxnumOb = MaxBulletIn1Time;
  }, &gameObject());
  bullets = pool;
}

bool PooledTurret::Armed() const { return _isFinishPress && Target && BadLogic::playing; }

eng::GameObject* PooledTurret::TakeCopy(eng::Vec2 position) {
  auto* pool = bullets.Get();
  return pool ? pool->_ChooseEffect(position) : nullptr;  // all busy: the shot is dropped
}

void PooledTurret::OnTriggerEnter(eng::Collider2D& other) {
  // HitPlayer keeps a second body part from asking for another shot until a part has left the
  // zone.
  if (turret::OnPlayerLayer(other.gameObject()) && !HitPlayer) {
    isShoot = true;
    HitPlayer = true;
  }
}

void PooledTurret::OnTriggerExit(eng::Collider2D& other) {
  if (turret::OnPlayerLayer(other.gameObject())) OnLeaveZone();
}

void PooledTurret::OnLeaveZone() { HitPlayer = false; }
