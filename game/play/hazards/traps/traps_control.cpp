/*
 * Fires the wired event lists and carries out the actions they call. A salvo runs as a sequence
 * that waits until the launch event has set `_isFinishPress`, then sends its shots through Throw
 * with a fixed gap between them. Throw does the shared work of making, mirroring, pushing and
 * timing out a copy. A missing row travels as a NAN height from RowHeight to Throw, which drops
 * just that shot while the salvo goes on.
 */
#include "game/play/hazards/traps/traps_control.h"

#include <cmath>

#include "engine/anim/rotation_tween.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/shape_renderer.h"
#include "game/play/hazards/turret_common.h"
#include "game/play/player_control_manager.h"
#include "game/state/bad_logic.h"

namespace {
constexpr int kBladeRows[] = {0, 2, 1};

// A scale of exactly 0 counts as negative.
float SignOf(float scale) { return scale > 0 ? 1.0f : -1.0f; }
}  // namespace

void TrapsControl::OnStart() {
  if (!BadLogic::isPlayCustomize) return;
  // A salvo started from this list may begin before the subscription below, since it only waits
  // for the flag that the subscription sets.
  if (eventInGame.HasListeners()) eventInGame.Invoke();
  PlayerControlManager::OnFinish.Subscribe([this] { _isFinishPress = true; }, this);
}

void TrapsControl::OnTriggerEnter(eng::Collider2D& other) {
  if (!BadLogic::isPlayCustomize || !turret::OnPlayerLayer(other.gameObject())) return;
  if (eventEnter.HasListeners()) eventEnter.Invoke();
}

void TrapsControl::OnTriggerExit(eng::Collider2D& other) {
  if (!BadLogic::isPlayCustomize || !turret::OnPlayerLayer(other.gameObject())) return;
  if (eventExit.HasListeners()) eventExit.Invoke();
}

float TrapsControl::BoxWidth() const {
  const eng::BoxCollider2D* b = box.Get();
  if (!b) b = gameObject().GetComponent<eng::BoxCollider2D>();
  // Without a box the width is 0, and projectiles start at the item's own x position.
  return b ? b->size().x : 0;
}

eng::Vec2 TrapsControl::Right() const {
  float a = gameObject().rotation() * eng::kDegToRad;
  return {std::cos(a), std::sin(a)};
}

eng::Vec2 TrapsControl::Up() const {
  float a = gameObject().rotation() * eng::kDegToRad;
  return {-std::sin(a), std::cos(a)};
}

float TrapsControl::RowHeight(int row) const {
  if (row < 0 || row >= int(parent.size())) return NAN;
  const eng::GameObject* r = parent[size_t(row)].Get();
  return r ? r->position().y : NAN;
}

eng::GameObject* TrapsControl::Throw(const std::string& projectile, eng::Vec2 at, eng::Vec2 force, bool mirrorX,
                                     bool mirrorY) {
  if (!std::isfinite(at.y)) return nullptr;  // the template lacks the row
  eng::GameObject* copy = world().Instantiate(projectile, at, 0);
  if (!copy) return nullptr;
  if (mirrorX || mirrorY)
    for (auto* look : copy->GetComponentsInChildren<eng::ShapeRenderer>(true)) {
      // Toggled rather than set, so a part that the template already flips is turned back and the
      // whole look stays a true mirror image.
      if (mirrorX) look->flipX = !look->flipX;
      if (mirrorY) look->flipY = !look->flipY;
    }
  if (auto* rb = copy->GetComponent<eng::Rigidbody2D>()) rb->AddForce(force);
  world().Destroy(copy, kProjectileLife);
  return copy;
}

void TrapsControl::Shuriken(std::string projectile) {
  // The start point is fixed now, before the launch: the back edge at the
  // height of the first row.
  float sx = SignOf(gameObject().localScale.x);
  // An unrotated trap with a box 2 wide and x scale -1 gets -1 * 1 * -1 = +1, so the start lies 1
  // to the right, behind a trap that throws left.
  eng::Vec2 start{gameObject().position().x + sx * Right().x * (-0.5f * BoxWidth()), RowHeight(0)};
  StartSequence(ShurikenSalvo(std::move(projectile), start));
}

// The arguments are taken by value because the sequence goes on using them after the caller has
// returned.
eng::Sequence TrapsControl::ShurikenSalvo(std::string projectile, eng::Vec2 start) {
  co_await eng::WaitUntil([this] { return _isFinishPress; });
  for (int shot = 0; shot < kShurikenShots; ++shot) {
    if (shot > 0) co_await eng::WaitSeconds(kShotGap);
    // Side and direction are read again for each shot, unlike the start point.
    float sx = SignOf(gameObject().localScale.x);
    Throw(projectile, start, Right() * (sx * kShurikenForce), false, false);
  }
}

void TrapsControl::Knife(std::string projectile) { StartSequence(BladeSalvo(std::move(projectile), false)); }

void TrapsControl::Spiked(std::string projectile) { StartSequence(BladeSalvo(std::move(projectile), true)); }

eng::Sequence TrapsControl::BladeSalvo(std::string projectile, bool vertical) {
  co_await eng::WaitUntil([this] { return _isFinishPress; });
  const eng::GameObject& o = gameObject();
  // Knives fly along the item's x axis, spikes down along its y axis; a
  // negative scale on that axis turns the throw round and mirrors the blade.
  float sign = SignOf(vertical ? o.localScale.y : o.localScale.x);
  // Multiplied by minus half the width below: unrotated, with sign 1 and a box 2 wide, knives and
  // spikes both start 1 to the left of the item's centre.
  float along = vertical ? Up().y * sign : Right().x * sign;
  bool first = true;
  for (int row : kBladeRows) {
    if (!first) co_await eng::WaitSeconds(kShotGap);
    first = false;
    // Position and rotation are read anew for each blade, while `sign` and `along` keep their
    // values from the launch.
    eng::Vec2 at{o.position().x + along * (-0.5f * BoxWidth()), RowHeight(row)};
    // At sign 1 a knife is pushed by 3000 along the x axis and a spike by -3000 along the y axis;
    // at sign -1 both pushes reverse and the matching flip is set.
    eng::Vec2 force = vertical ? Up() * (kBladeForce * -sign) : Right() * (kBladeForce * sign);
    Throw(projectile, at, force, !vertical && sign < 0, vertical && sign < 0);
  }
}

void TrapsControl::BearTrap(eng::Ref<eng::RotationTween> tween) {
  eng::RotationTween* t = tween.Get();
  if (!t) return;
  t->SetEnabled(true);
  t->SetStyle(int(eng::TweenStyle::PingPong));
}

void TrapsControl::ExitBearTrap(eng::Ref<eng::RotationTween> tween) {
  // The tween stays enabled and only its style changes, so the swing is not cut off here.
  if (eng::RotationTween* t = tween.Get()) t->SetStyle(int(eng::TweenStyle::Once));
}
