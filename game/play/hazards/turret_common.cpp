/*
 * Helpers without state of their own that turrets and projectiles call directly. RemovePhysics and
 * RestorePhysics form a pair in mirrored order: colliders go off before the body and come back
 * after it, so none is left on while the body is off. Explode skips whichever of the slow motion,
 * the camera or the effect is absent and still runs the others.
 */
#include "game/play/hazards/turret_common.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/shape_renderer.h"
#include "game/play/camera/camera_control.h"
#include "game/play/camera/slow_motion_manager.h"
#include "game/play/effects/explosion_effect.h"

namespace turret {

namespace {
constexpr float kFadeWait = 2;
constexpr float kFadeStep = 0.1f;
constexpr int kFadeSteps = 10;  // alpha 1.0, 0.9 .. 0.1
constexpr int kImpactZoom = 3;
}  // namespace

eng::GameObject* FindHead(eng::World& world) { return world.FindWithTag("Head"); }

// The result lies between -180 and 180: a target straight above gives 90, one straight below -90,
// and two equal points give 0.
float AimDegrees(eng::Vec2 from, eng::Vec2 to) { return std::atan2(to.y - from.y, to.x - from.x) * 57.29578f; }

void AimAt(eng::GameObject& turret, const eng::GameObject& target) {
  turret.SetRotation(AimDegrees(turret.position(), target.position()));
}

bool OnPlayerLayer(const eng::GameObject& object) { return object.layer == eng::LayerMask::NameToLayer("Player"); }

bool IsPlatform(const eng::GameObject& object) { return object.tag == "PLATFORM"; }

float Normalized360(float degrees) {
  // fmod keeps the sign of its input: 750 gives 30, but -30 stays -30 and needs the added turn to
  // become 330.
  float z = std::fmod(degrees, 360.0f);
  if (z < 0) z += 360;
  // A tiny negative remainder plus 360 rounds to exactly 360 in a float, which is outside the
  // range.
  if (z >= 360) z = 0;
  return z;
}

void RemovePhysics(eng::GameObject& projectile) {
  // Colliders first: a collider left on without its body would join the body
  // part's body at the next step.
  for (auto* c : projectile.GetComponents<eng::Collider2D>()) c->SetEnabled(false);
  if (auto* rb = projectile.GetComponent<eng::Rigidbody2D>()) rb->SetEnabled(false);
}

void RestorePhysics(eng::GameObject& projectile) {
  if (auto* rb = projectile.GetComponent<eng::Rigidbody2D>()) {
    rb->SetEnabled(true);
    // Clears what is left of the last flight, so a reused copy starts at rest.
    rb->SetVelocity({0, 0});
    rb->SetAngularVelocity(0);
  }
  for (auto* c : projectile.GetComponents<eng::Collider2D>()) c->SetEnabled(true);
}

eng::Sequence FadeOut(eng::Ref<eng::ShapeRenderer> look) {
  co_await eng::WaitSeconds(kFadeWait);
  for (int i = kFadeSteps; i >= 1; --i) {
    // The renderer is fetched again at each step because it may be gone after a wait. Step 10 sets
    // alpha 1.0 and step 1 sets 0.1, so the look never reaches full transparency here.
    if (auto* r = look.Get()) r->color.a = float(i) / kFadeSteps;
    co_await eng::WaitSeconds(kFadeStep);
  }
}

void Explode(eng::Vec2 at, const eng::Ref<EffectRocket>& effect) {
  if (auto* slow = SlowMotionManager::Instance.Get()) slow->_SlowOnHit();
  if (auto* cam = CameraControl::Instance.Get()) {
    cam->ShakeOnHit();
    cam->ZoomOnImpact(kImpactZoom);
  }
  if (auto* fx = effect.Get()) {
    // Moved before it is switched on, so that it does not show up at its previous place.
    fx->gameObject().SetPosition(at);
    fx->gameObject().SetActive(true);
    fx->Play();
  }
}

}  // namespace turret
