/*
 * Defines how the turrets' projectiles are built and registers each build function under its
 * template name. Every projectile starts from FlyingBody, which gives it the projectile layer and
 * a body without gravity, then gains a collider, its look and the script that moves it or handles
 * its hit. Cannon balls and rockets also carry an explosion effect as a child, made from the
 * effect template, so that template has to be registered before their build functions run.
 */
#include "game/content/hazards/turret_templates.h"
#include "game/content/layers.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/shape_renderer.h"
#include "game/content/effect_templates.h"
#include "game/content/hazards/turret_tuning.h"
#include "game/play/effects/explosion_effect.h"
#include "game/play/hazards/arrow_script.h"
#include "game/play/hazards/bullet.h"
#include "game/play/hazards/canon_ball.h"
#include "game/play/hazards/rocket.h"

namespace content {

namespace {

// Projectiles draw over the ragdoll, under the explosions.
constexpr int kProjectileOrder = 14;
constexpr eng::Color kShaft{0.45f, 0.28f, 0.12f, 1};
constexpr eng::Color kIron{0.12f, 0.12f, 0.14f, 1};

// With gravity off, a projectile does not sink on its way; its speed is left to the movement
// script added later. The mass decides how hard it pushes what it strikes.
eng::Rigidbody2D* FlyingBody(eng::GameObject& root, float mass) {
  root.layer = kLayerProjectile;
  auto* rb = root.AddComponent<eng::Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetMass(mass);
  return rb;
}

// An arrow pointing along +x (or −x when `left`), its marker one unit ahead.
void BuildArrow(eng::GameObject& root, bool left, float speed) {
  // Direction is built into the arrow by mirroring x, not by rotating the root, so the collider,
  // being symmetric, is the same for both.
  float s = left ? -1.0f : 1.0f;
  FlyingBody(root, kArrowMass);
  root.AddComponent<eng::BoxCollider2D>(kArrowSize);
  auto* look = root.AddComponent<eng::ShapeRenderer>();
  look->shape = eng::ShapeRenderer::Shape::Polygon;
  // With a 0.9 long arrow h is 0.45: for a right-hand arrow the tail is at −0.45, the head starts
  // at 0.23 and the tip is at 0.45. The polygon's length follows kArrowSize, but its heights are
  // fixed and the head is wider than the 0.08 collider.
  float h = kArrowSize.x * 0.5f;
  // Tail fletching, shaft, and a broad head.
  look->points = {{-h * s, 0.12f},       {(-h + 0.18f) * s, 0.04f}, {(h - 0.22f) * s, 0.04f},
                  {(h - 0.22f) * s, 0.13f}, {h * s, 0},             {(h - 0.22f) * s, -0.13f},
                  {(h - 0.22f) * s, -0.04f}, {(-h + 0.18f) * s, -0.04f}, {-h * s, -0.12f}};
  look->color = kShaft;
  look->sortingOrder = kProjectileOrder;
  auto* marker = root.world().CreateObject("Target", &root);
  marker->localPosition = {s, 0};
  auto* script = root.AddComponent<ArrowScript>();
  script->moveSpeed = speed;
  script->target = marker;
}

// Creates the explosion as a child, so it travels with the projectile, and returns the component
// for the hit script to hold. The result is null when the effect could not be instantiated or has
// no EffectRocket.
EffectRocket* AddExplosion(eng::GameObject& root) {
  eng::GameObject* fx = root.world().Instantiate(kEffectRocketTemplate, {}, 0, &root);
  if (!fx) return nullptr;
  // Set in the parent's space, so the effect sits on the projectile's centre wherever the
  // projectile is built.
  fx->localPosition = {};
  return fx->GetComponent<EffectRocket>();
}

void BuildCanonBall(eng::GameObject& root) {
  FlyingBody(root, kCanonBallMass);
  root.AddComponent<eng::CircleCollider2D>(kCanonBallRadius);
  auto* look = root.AddComponent<eng::ShapeRenderer>();
  look->shape = eng::ShapeRenderer::Shape::Circle;
  // The circle's size is a diameter, hence twice the collider's radius.
  look->size = {kCanonBallRadius * 2, kCanonBallRadius * 2};
  look->color = kIron;
  look->outlineColor = eng::Color(1, 0.55f, 0.1f, 1);
  look->outlineWidth = 0.04f;
  look->sortingOrder = kProjectileOrder;
  root.AddComponent<CanonMove>()->BulletSpeed = kCanonBallSpeed;
  root.AddComponent<CanonScript>()->effect = AddExplosion(root);
}

void BuildRocket(eng::GameObject& root) {
  FlyingBody(root, kRocketMass);
  root.AddComponent<eng::BoxCollider2D>(kRocketSize);
  auto* body = root.AddComponent<eng::ShapeRenderer>();
  body->shape = eng::ShapeRenderer::Shape::Capsule;
  body->size = kRocketSize;
  body->color = eng::Color(0.85f, 0.15f, 0.12f, 1);
  body->outlineColor = kIron;
  body->outlineWidth = 0.03f;
  body->sortingOrder = kProjectileOrder;
  // Fins at the tail and a flame behind them: the rocket flies along +y.
  auto* fins = root.world().CreateObject("Fins", &root);
  auto* finLook = fins->AddComponent<eng::ShapeRenderer>();
  finLook->shape = eng::ShapeRenderer::Shape::Polygon;
  // The tail is at −0.4 for a 0.8 long rocket; the fins rise from there to −0.1 and the flame
  // reaches down to −0.75. Both are looks without colliders, so the rocket's hit shape is the body
  // box alone.
  float t = -kRocketSize.y * 0.5f;
  finLook->points = {{-0.24f, t}, {-0.1f, t + 0.3f}, {0.1f, t + 0.3f}, {0.24f, t}};
  finLook->color = kIron;
  finLook->sortingOrder = kProjectileOrder - 1;
  auto* flame = root.world().CreateObject("Flame", &root);
  auto* flameLook = flame->AddComponent<eng::ShapeRenderer>();
  flameLook->shape = eng::ShapeRenderer::Shape::Polygon;
  flameLook->points = {{-0.08f, t}, {0, t - 0.35f}, {0.08f, t}};
  flameLook->color = eng::Color(1, 0.75f, 0.1f, 0.9f);
  flameLook->sortingOrder = kProjectileOrder - 1;
  auto* move = root.AddComponent<RocketMove>();
  move->MoveSpeed = kRocketMoveSpeed;
  move->RotateSpeed = kRocketRotateSpeed;
  root.AddComponent<RocketScript>()->effect = AddExplosion(root);
}

void BuildBullet(eng::GameObject& root) {
  FlyingBody(root, kBulletMass);
  root.AddComponent<eng::CircleCollider2D>(kBulletRadius);
  // Child 0: the look that fades; child 1: the hit marker.
  auto* sprite = root.world().CreateObject("Sprite", &root);
  auto* look = sprite->AddComponent<eng::ShapeRenderer>();
  look->shape = eng::ShapeRenderer::Shape::Box;
  // The drawn box is as tall as the round collider, 0.18, but longer, so its ends reach 0.08 past
  // the collider at the front and back.
  look->size = {0.34f, kBulletRadius * 2};
  look->color = eng::Color(0.95f, 0.78f, 0.2f, 1);
  look->outlineColor = kIron;
  look->outlineWidth = 0.02f;
  look->sortingOrder = kProjectileOrder;
  auto* marker = root.world().CreateObject("HitMarker", &root);
  auto* markLook = marker->AddComponent<eng::ShapeRenderer>();
  markLook->shape = eng::ShapeRenderer::Shape::Circle;
  markLook->size = {0.3f, 0.3f};
  markLook->color = eng::Color(0.8f, 0.05f, 0.05f, 0.85f);
  markLook->sortingOrder = kProjectileOrder + 1;
  // The hit marker starts hidden, so a bullet in flight shows just its sprite.
  marker->SetActive(false);
  root.AddComponent<Bullet>()->BulletSpeed = kBulletSpeed;
}

}  // namespace

void RegisterTurretTemplates(eng::World& world) {
  RegisterLayers();
  // The ball and rocket builders instantiate this effect, so it must exist first. The check avoids
  // registering the effects again when another builder has already done so.
  if (!world.HasTemplate(kEffectRocketTemplate)) RegisterEffectTemplates(world);
  // The two arrows share one build function; the lambdas fix its direction and speed, which a
  // template callback has no parameters for.
  world.RegisterTemplate(kTurretArrowTemplate, [](eng::GameObject& r) { BuildArrow(r, false, kTurretArrowSpeed); });
  world.RegisterTemplate(kRainArrowTemplate, [](eng::GameObject& r) { BuildArrow(r, true, kRainArrowSpeed); });
  world.RegisterTemplate(kCanonBallTemplate, BuildCanonBall);
  world.RegisterTemplate(kRocketTemplate, BuildRocket);
  world.RegisterTemplate(kTurretBulletTemplate, BuildBullet);
}

}  // namespace content
