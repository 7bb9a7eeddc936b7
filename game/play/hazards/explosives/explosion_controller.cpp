/*
 * On a key press, converts the pointer's screen position to a world point and pushes the bodies
 * around it. CreateExplosion can also be called directly with its own values.
 */
#include "game/play/hazards/explosives/explosion_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "game/play/hazards/explosives/rigidbody2d_extension.h"

void ExplosionController::OnUpdate() {
  eng::World& w = world();
  if (!w.input.GetKeyDown(ExplosionKey)) return;
  eng::Camera* cam = w.mainCamera();
  if (!cam) return;
  eng::Vec2 at = cam->ScreenToWorld(w.input.pointerPosition(), w.screenWidth(), w.screenHeight());
  CreateExplosion(at, Radius, Power);
}

int ExplosionController::CreateExplosion(eng::Vec2 position, float radius, float power) {
  int pushes = 0;
  for (eng::Collider2D* collider : world().physics().OverlapCircleAll(position, radius)) {
    auto* body = collider->gameObject().GetComponent<eng::Rigidbody2D>();
    // Colliders whose object has no body are skipped and not counted.
    if (!body) continue;
    // With power 2000 and radius 10, a body 5 units away gets (1 − 0.5)² × 2000 = 500.
    Rigidbody2DExtension::AddExplosionForce(*body, power, position, radius);
    ++pushes;
  }
  return pushes;
}
