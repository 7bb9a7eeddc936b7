/*
 * Assembles the explosives' visuals and blasts from shapes, particle systems and a push force.
 * Explosions are built ahead of time as switched-off children of the object that will blow up, and
 * the effect component returned to the caller holds the pointers it needs to set them off. The box
 * and the meteor share one explosion; the wall has its own, scaled by height. The particle
 * functions set just the look, so the builders decide separately where a system sits and whether
 * it starts by itself.
 */
#include "game/content/hazards/explosive_templates.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/explosion_force2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "game/content/hazards/explosive_tuning.h"
#include "game/play/effects/explosion_effect.h"
#include "game/play/hazards/explosives/meteo_chil.h"
#include "game/play/hazards/explosives/tnt_wall.h"

namespace content {

namespace {

// Boxes sit under the ragdoll (its parts sort 9..12), effects over it.
constexpr int kTntOrder = 3;
// Within a meteor the trail draws at 13, the rock at 14 and the glow at 15, all above the
// ragdoll's parts.
constexpr int kMeteorOrder = 14;
constexpr int kEffectOrder = 15;

constexpr eng::Color kTntRed{0.80f, 0.10f, 0.08f, 1};
constexpr eng::Color kTntBand{0.96f, 0.90f, 0.78f, 1};
constexpr eng::Color kInk{0.12f, 0.06f, 0.05f, 1};

eng::ShapeRenderer* AddShape(eng::GameObject& o, eng::ShapeRenderer::Shape shape, int order) {
  auto* r = o.AddComponent<eng::ShapeRenderer>();
  r->shape = shape;
  r->sortingOrder = order;
  return r;
}

// One letter as a stroked line, in a cell 0.2 wide and 0.28 tall.
void AddLetter(eng::GameObject& block, std::vector<eng::Vec2> points, float x) {
  auto* r = AddShape(block, eng::ShapeRenderer::Shape::Line, kTntOrder + 2);
  // Points come in as -1 to 1 on both axes, so the factors 0.1 and 0.14 are half the cell's width
  // and height. `x` is added as it is: the caller has already scaled it by the block's width.
  for (eng::Vec2& p : points) p = {x + p.x * 0.1f * kTntSize.x, p.y * 0.14f * kTntSize.y};
  r->points = std::move(points);
  r->color = kInk;
  r->outlineWidth = 0.055f * kTntSize.x;
}

eng::ParticleSystem* AddBurst(eng::World& w, eng::GameObject& parent, const char* name, eng::Vec2 at) {
  auto* o = w.CreateObject(name, &parent);
  o->localPosition = at;
  auto* ps = o->AddComponent<eng::ParticleSystem>();
  ps->sortingOrder = kEffectOrder;
  return ps;
}

// Count, speed and size all grow with `scale`: a wall of 6 blocks has scale 3 and so 180 particles
// at up to 36 units per second. The cost of a burst therefore rises with wall height.
void Fireball(eng::ParticleSystem& ps, float scale) {
  ps.duration = 1.2f;
  ps.burstCount = int(60 * scale);
  ps.startLifetime = {0.5f, 1.1f};
  ps.startSpeed = {3 * scale, 12 * scale};
  ps.startSize = {0.4f * scale, 1.2f * scale};
  ps.endSizeFactor = 1.8f;
  ps.drag = 3;
  ps.startColorMin = eng::Color(1, 0.30f, 0.04f, 0.95f);
  ps.startColorMax = eng::Color(1, 0.92f, 0.35f, 0.95f);
}

void Smoke(eng::ParticleSystem& ps, float scale) {
  ps.duration = 2.2f;
  ps.burstCount = int(24 * scale);
  ps.startLifetime = {1.2f, 2.2f};
  ps.startSpeed = {0.8f, 3 * scale};
  ps.startSize = {0.8f * scale, 1.6f * scale};
  ps.endSizeFactor = 2.2f;
  ps.drag = 1.5f;
  ps.gravityScale = -0.08f;  // smoke rises
  // Replaces the order set by AddBurst, so that smoke stays behind the fire; this function has to
  // run after AddBurst.
  ps.sortingOrder = kEffectOrder - 1;
  ps.startColorMin = eng::Color(0.20f, 0.19f, 0.18f, 0.65f);
  ps.startColorMax = eng::Color(0.45f, 0.43f, 0.40f, 0.75f);
}

// `scale` changes just the count here, as in Sparks: a taller wall throws more pieces, not bigger
// or faster ones.
void Debris(eng::ParticleSystem& ps, float scale) {
  ps.duration = 1.6f;
  ps.burstCount = int(26 * scale);
  ps.startLifetime = {0.8f, 1.6f};
  ps.startSpeed = {4, 11};
  ps.startSize = {0.12f, 0.28f};
  // The chunks stay solid until their lifetime ends, unlike smoke or fire, which thin out.
  ps.fadeOut = false;
  ps.direction = 90;
  ps.spread = 200;
  ps.gravityScale = 1.6f;
  ps.startColorMin = eng::Color(0.55f, 0.06f, 0.04f, 1);
  ps.startColorMax = eng::Color(0.90f, 0.20f, 0.10f, 1);
}

void Sparks(eng::ParticleSystem& ps, float scale) {
  ps.duration = 0.8f;
  ps.burstCount = int(40 * scale);
  ps.startLifetime = {0.3f, 0.8f};
  ps.startSpeed = {6, 16};
  ps.startSize = {0.06f, 0.14f};
  ps.endSizeFactor = 0.3f;
  ps.gravityScale = 0.6f;
  ps.startColorMin = eng::Color(1, 0.85f, 0.30f, 1);
  ps.startColorMax = eng::Color(1, 1, 0.80f, 1);
}

// Builds one meteor on the empty `root` it is given. The root needs the body and the collider
// itself, so that the rock, the trail and the explosion below it move with the fall.
void BuildMeteor(eng::GameObject& root) {
  eng::World& w = root.world();
  auto* body = root.AddComponent<eng::Rigidbody2D>();
  body->SetMass(kMeteorMass);
  body->SetGravityScale(kMeteorGravityScale);
  root.AddComponent<eng::CircleCollider2D>(kMeteorRadius);
  auto* rock = AddShape(root, eng::ShapeRenderer::Shape::Circle, kMeteorOrder);
  // A circle takes its diameter from x, so the rock matches the collider's radius. The glow below,
  // with x equal to the radius, is half as wide.
  rock->size = {kMeteorRadius * 2, 0};
  rock->color = eng::Color(0.42f, 0.20f, 0.12f, 1);
  rock->outlineColor = eng::Color(1, 0.55f, 0.10f, 1);
  rock->outlineWidth = 0.09f;
  auto* glow = AddShape(root, eng::ShapeRenderer::Shape::Circle, kMeteorOrder + 1);
  glow->size = {kMeteorRadius, 0};
  glow->offset = {0.08f, -0.08f};
  glow->color = eng::Color(1, 0.62f, 0.15f, 0.9f);

  // The fiery trail: born where the meteor is, left behind as it falls.
  auto* trail = w.CreateObject("Trail", &root)->AddComponent<eng::ParticleSystem>();
  trail->looping = true;
  // No burst: the trail comes from the steady rate alone. At 45 a second and at most 0.6 s of
  // life, about 27 particles exist at once.
  trail->burstCount = 0;
  trail->rateOverTime = 45;
  trail->startLifetime = {0.3f, 0.6f};
  trail->startSpeed = {0.2f, 1};
  trail->startSize = {0.35f, 0.7f};
  trail->endSizeFactor = 0.25f;
  trail->shapeRadius = kMeteorRadius * 0.6f;
  trail->sortingOrder = kMeteorOrder - 1;
  trail->startColorMin = eng::Color(1, 0.35f, 0.05f, 0.85f);
  trail->startColorMax = eng::Color(1, 0.85f, 0.30f, 0.85f);

  root.AddComponent<MeteoChil>()->tnt = AddTntExplosion(w, root);
}

}  // namespace

// Meteors are created by template name, so this has to run before the first one is spawned;
// AddMeteorShower calls it first.
void RegisterExplosiveTemplates(eng::World& world) { world.RegisterTemplate(kMeteorTemplate, BuildMeteor); }

void AddTntLook(eng::GameObject& block) {
  auto* box = AddShape(block, eng::ShapeRenderer::Shape::Box, kTntOrder);
  box->size = kTntSize;
  box->color = kTntRed;
  box->outlineColor = kInk;
  box->outlineWidth = 0.06f;
  auto* band = AddShape(block, eng::ShapeRenderer::Shape::Box, kTntOrder + 1);
  band->size = {kTntSize.x, kTntSize.y * 0.42f};
  band->color = kTntBand;
  band->outlineColor = kInk;
  band->outlineWidth = 0.03f;
  // Letters centred at -0.27, 0 and 0.27 of the width, each 0.2 wide, leave gaps of 0.07 and end
  // at 0.37, inside the block's edge at 0.5.
  float step = 0.27f * kTntSize.x;
  // One unbroken stroke draws the T: along the top, back to the middle, then down. AddLetter takes
  // its points by value, so `t` is unchanged for the second T.
  std::vector<eng::Vec2> t{{-1, 1}, {1, 1}, {0, 1}, {0, -1}};
  AddLetter(block, t, -step);
  AddLetter(block, {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}, 0);
  AddLetter(block, t, step);
}

EffectTNT* AddTntExplosion(eng::World& w, eng::GameObject& parent) {
  auto* o = w.CreateObject("TNTExplosion", &parent);
  auto* fx = o->AddComponent<EffectTNT>();
  auto* fire = o->AddComponent<eng::ParticleSystem>();
  fire->sortingOrder = kEffectOrder;
  fire->playOnEnable = false;  // Play() sets it off
  Fireball(*fire, 1);
  fx->parS = fire;
  // Smoke keeps its start on enable, so switching on the parent is enough; the fire on the parent
  // waits for Play().
  Smoke(*AddBurst(w, *o, "Smoke", {}), 1);  // starts with the switch-on
  auto* pushObj = w.CreateObject("Explosion", o);
  auto* push = pushObj->AddComponent<eng::ExplosionForce2D>();
  push->radius = kTntExplosionRadius;
  push->force = kTntExplosionForce;
  pushObj->SetActive(false);  // switched on where it fires
  fx->_explosion = push;
  // Comes last, once the tree is complete; the push has its own switch as well, so turning this
  // object on does not fire it.
  o->SetActive(false);
  return fx;
}

TNTWall* AddTntWallExplosion(eng::World& w, eng::GameObject& parent, int height) {
  auto* o = w.CreateObject("TNTWallExplosion", &parent);
  auto* fx = o->AddComponent<TNTWall>();
  // One block gives 1, the size of a single box's fire, and each further block adds 0.4. `height`
  // should be at least 1, which AddTntWall ensures.
  float scale = 0.6f + 0.4f * float(height);
  // The wall stands on its origin, so half its height is its centre.
  eng::Vec2 middle{0, kTntSize.y * float(height) * 0.5f};
  struct Part {
    const char* name;
    void (*look)(eng::ParticleSystem&, float);
  };
  for (Part part : {Part{"Fire", Fireball}, Part{"Smoke", Smoke}, Part{"Debris", Debris}, Part{"Sparks", Sparks}}) {
    eng::ParticleSystem* ps = AddBurst(w, *o, part.name, middle);
    part.look(*ps, scale);
    ps->playOnEnable = false;  // Play() restarts all four
    // 0.8 of half the wall's height, so particles are born along most of the wall but not beyond
    // its top or bottom.
    ps->shapeRadius = middle.y * 0.8f;
    fx->parS.push_back(ps);
  }
  o->SetActive(false);
  return fx;
}

}  // namespace content
