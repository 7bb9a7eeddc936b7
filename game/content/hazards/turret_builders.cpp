/*
 * Assembles turrets from small helpers: a fixed base, a turning head or gun with a trigger zone,
 * and a control component that is handed its markers and the name of a projectile template. Each
 * public builder registers the projectile templates first, then fills a new root object inside a
 * build callback. The arrow, cannon and rocket turrets of a map also go through RetargetRoot,
 * which puts the matching retargeter on the top object before the turret is built. The rain, the
 * bullet turret and the props go straight under the parent they are given. Map turrets and props
 * of the cannon and the launcher share one tree and differ in their inMap flag and head tag.
 */
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/shape_renderer.h"
#include "game/content/hazards/hazard_builders.h"
#include "game/content/hazards/turret_templates.h"
#include "game/content/hazards/turret_tuning.h"
#include "game/play/hazards/arrow_manager.h"
#include "game/play/hazards/arrow_turret_control.h"
#include "game/play/hazards/bullet_turret_gun.h"
#include "game/play/hazards/canon_prop_control.h"
#include "game/play/hazards/retargeters.h"
#include "game/play/hazards/rocket_prop_control.h"

namespace content {

namespace {

// Turrets draw behind the ragdoll (its parts sort 9..12).
constexpr int kBaseOrder = 6;
constexpr int kBarrelOrder = 7;
constexpr eng::Color kSteel{0.32f, 0.34f, 0.38f, 1};
constexpr eng::Color kDark{0.14f, 0.15f, 0.17f, 1};
constexpr eng::Color kOutline{0, 0, 0, 0.6f};
// Used both to look the holder up and to create it, so a later turret without a parent can find
// the holder an earlier one made.
constexpr const char* kTurretsHolder = "Turrets";

// The retargeters re-aim only the turrets below them, so each kind's one sits
// on the top of the map the turret is placed in; a turret placed with no
// parent goes under the scene's retargeter (or a holder of its own).
template <class Retargeter>
eng::GameObject* RetargetRoot(eng::World& w, eng::GameObject* parent) {
  eng::GameObject* root = nullptr;
  // The retargeter belongs on the topmost ancestor, not on the direct parent, so turrets in
  // different branches of one map share it.
  if (parent) root = parent->root();
  else if (auto* existing = Retargeter::Instance.Get()) root = &existing->gameObject();
  else root = w.Find(kTurretsHolder);
  if (!root) root = w.CreateObject(kTurretsHolder);
  // Adding only when absent keeps one retargeter of a kind per root, however many turrets the map
  // places; different kinds can sit side by side on the same root.
  if (!root->GetComponent<Retargeter>()) root->AddComponent<Retargeter>();
  // A given parent is returned unchanged, so the turret hangs where the caller asked even though
  // the retargeter sits higher up. The root is the parent only when none was given.
  return parent ? parent : root;
}

eng::ShapeRenderer* Look(eng::GameObject& o, eng::ShapeRenderer::Shape shape, eng::Vec2 size, eng::Vec2 offset,
                         eng::Color color, int order) {
  auto* r = o.AddComponent<eng::ShapeRenderer>();
  r->shape = shape;
  r->size = size;
  r->offset = offset;
  r->color = color;
  r->outlineColor = kOutline;
  r->outlineWidth = 0.04f;
  r->sortingOrder = order;
  return r;
}

// The base takes no facing, so it stays level while the head turns. The foot spans y −0.6 to −0.1,
// and the hub, having no offset, is centred on the pivot the head turns about.
void AddBase(eng::World& w, eng::GameObject& root) {
  auto* base = w.CreateObject("Base", &root);
  Look(*base, eng::ShapeRenderer::Shape::Box, {1.3f, 0.5f}, {0, -0.35f}, kSteel, kBaseOrder);
  Look(*w.CreateObject("Hub", base), eng::ShapeRenderer::Shape::Circle, {0.8f, 0.8f}, {}, kSteel, kBaseOrder);
}

void AddZone(eng::GameObject& o, float radius) {
  o.AddComponent<eng::CircleCollider2D>(radius)->SetTrigger(true);
}

eng::GameObject* Marker(eng::World& w, eng::GameObject& parent, const char* name, eng::Vec2 at) {
  auto* m = w.CreateObject(name, &parent);
  m->localPosition = at;
  return m;
}

// The turning part of a turret: a barrel along its local x axis.
eng::GameObject* AddHead(eng::World& w, eng::GameObject& root, const char* tag, float facing, eng::Vec2 barrel,
                         eng::Color color) {
  // Shifting the box by half its length puts its rear end on the pivot, so the barrel swings about
  // its back: a 1.6 long barrel covers x 0 to 1.6. Markers placed under the head turn with it.
  auto* head = w.CreateObject("Turret", &root);
  head->tag = tag;
  head->localRotation = facing;
  Look(*head, eng::ShapeRenderer::Shape::Box, barrel, {barrel.x * 0.5f, 0}, color, kBarrelOrder);
  return head;
}

// A cannon's or launcher's object tree: a map turret (`tag` is its zone's)
// or a placed prop (`tag` is the prop's tower tag, which the round driver
// restarts at each spawn).
void BuildCannon(eng::World& w, eng::GameObject& root, eng::Vec2 p, float facing, bool inMap, const char* tag) {
  root.localPosition = p;
  AddBase(w, root);
  auto* head = AddHead(w, root, tag, facing, {1.6f, 0.55f}, kDark);
  Look(*Marker(w, *head, "Muzzle", {1.6f, 0}), eng::ShapeRenderer::Shape::Box, {0.2f, 0.7f}, {}, kDark, kBarrelOrder);
  eng::GameObject* check = Marker(w, *head, "pointCheck", {0, 0});
  // The tip lies clear of the barrel: the muzzle block ends at 1.6 + 0.1 = 1.7, and a ball of
  // radius 0.28 centred on 2.1 reaches back only to 1.82. Lengthening the barrel means moving this
  // marker too.
  eng::GameObject* tip = Marker(w, *head, "WeaponTip", {2.1f, 0});
  AddZone(*head, kCanonZoneRadius);
  auto* control = head->AddComponent<CanonPropControl>();
  control->inMap = inMap;
  control->bullet = kCanonBallTemplate;
  control->pointCheck = check;
  control->WeaponTip = tip;
}

void BuildRocketLauncher(eng::World& w, eng::GameObject& root, eng::Vec2 p, float facing, bool inMap,
                         const char* tag) {
  root.localPosition = p;
  AddBase(w, root);
  auto* head = AddHead(w, root, tag, facing, {1.4f, 0.45f}, eng::Color(0.3f, 0.42f, 0.25f, 1));
  // The launcher has a single marker, 0.5 beyond the end of its 1.4 barrel, where the cannon has a
  // pointCheck on the pivot and a separate WeaponTip.
  eng::GameObject* check = Marker(w, *head, "pointCheck", {1.9f, 0});
  AddZone(*head, kRocketZoneRadius);
  auto* control = head->AddComponent<RocketPropControl>();
  control->inMap = inMap;
  control->bullet = kRocketTemplate;
  control->pointCheck = check;
}

}  // namespace

eng::GameObject* AddArrowTurret(eng::World& w, eng::GameObject* parent, eng::Vec2 p, float facing) {
  RegisterTurretTemplates(w);
  // This has to come before Build because it yields the object the turret is built under, which
  // may be created here when there is no parent.
  eng::GameObject* under = RetargetRoot<RetargetArrow>(w, parent);
  return w.Build("ArrowTurret", [&](eng::GameObject& root) {
    root.localPosition = p;
    AddBase(w, root);
    auto* head = AddHead(w, root, "arrowtrig", facing, {1.2f, 0.22f}, eng::Color(0.55f, 0.36f, 0.18f, 1));
    Look(*Marker(w, *head, "Bow", {0.9f, 0}), eng::ShapeRenderer::Shape::Box, {0.12f, 0.9f}, {}, kDark, kBarrelOrder);
    eng::GameObject* check = Marker(w, *head, "pointCheck", {0, 0});
    eng::GameObject* tip = Marker(w, *head, "WeaponTip", {1.5f, 0});
    AddZone(*head, kArrowZoneRadius);
    auto* control = head->AddComponent<ArrowTurretControl>();
    control->inMap = true;
    control->go_Arrow = kTurretArrowTemplate;
    control->pointCheck = check;
    control->WeaponTip = tip;
  }, under);
}

eng::GameObject* AddArrowRain(eng::World& w, eng::GameObject* parent, eng::Vec2 p) {
  RegisterTurretTemplates(w);
  return w.Build("ArrowRain", [&](eng::GameObject& root) {
    root.localPosition = p;
    // A quiver post marking the column the arrows start from.
    Look(root, eng::ShapeRenderer::Shape::Box, {0.3f, float(kRainColumnHeight)}, {0, kRainColumnHeight * 0.5f},
         eng::Color(0.55f, 0.36f, 0.18f, 0.5f), kBaseOrder);
    auto* rain = root.AddComponent<ArrowManager>();
    rain->go_Arrow = kRainArrowTemplate;
    // The column is set in world heights, so this reads position() and must follow the
    // localPosition assignment. Rounding is downwards on both sides of zero: 3.7 gives a column
    // from 3 to 13, and −2.3 gives −3 to 7, where a plain cast would start at −2.
    int bottom = int(std::floor(root.position().y));
    rain->MinPosy = bottom;
    rain->MaxPosy = bottom + kRainColumnHeight;
  }, parent);
}

eng::GameObject* AddCannonTurret(eng::World& w, eng::GameObject* parent, eng::Vec2 p, float facing) {
  RegisterTurretTemplates(w);
  eng::GameObject* under = RetargetRoot<RetargetCanon>(w, parent);
  return w.Build("CannonTurret", [&](eng::GameObject& root) { BuildCannon(w, root, p, facing, true, "canontrig"); },
                 under);
}

eng::GameObject* AddRocketTurret(eng::World& w, eng::GameObject* parent, eng::Vec2 p, float facing) {
  RegisterTurretTemplates(w);
  // Retarget is the launcher's retargeter, beside RetargetArrow and RetargetCanon for the other
  // two kinds.
  eng::GameObject* under = RetargetRoot<Retarget>(w, parent);
  return w.Build("RocketTurret", [&](eng::GameObject& root) { BuildRocketLauncher(w, root, p, facing, true, "rockettrig"); },
                 under);
}

eng::GameObject* AddCannonProp(eng::World& w, eng::GameObject* parent, eng::Vec2 p, float facing) {
  RegisterTurretTemplates(w);
  // Skipping RetargetRoot means placing a prop adds no retargeter to the map, and a null parent is
  // passed on to Build as it is.
  return w.Build("CannonProp", [&](eng::GameObject& root) { BuildCannon(w, root, p, facing, false, "CanonTower"); },
                 parent);
}

eng::GameObject* AddRocketProp(eng::World& w, eng::GameObject* parent, eng::Vec2 p, float facing) {
  RegisterTurretTemplates(w);
  return w.Build("RocketProp", [&](eng::GameObject& root) { BuildRocketLauncher(w, root, p, facing, false, "RocketTower"); },
                 parent);
}

eng::GameObject* AddBulletTurret(eng::World& w, eng::GameObject* parent, eng::Vec2 p, float facing) {
  RegisterTurretTemplates(w);
  return w.Build("BulletTurret", [&](eng::GameObject& root) {
    root.localPosition = p;
    AddBase(w, root);
    auto* gun = w.CreateObject("Gun", &root);
    AddZone(*gun, kBulletZoneRadius);
    auto* control = gun->AddComponent<BulletTurretGun>();
    control->inMap = true;
    control->isRotate = true;
    control->bullet = kTurretBulletTemplate;
    for (int b = 0; b < kBulletBarrels; ++b) {
      // A barrel aims its local −y axis; its muzzles hang on a mount turned a
      // quarter turn, so a bullet (mount rotation + 180) flies down the barrel.
      auto* barrel = w.CreateObject("Barrel" + std::to_string(b), gun);
      // Centres the row of barrels on the gun: with two barrels 0.45 apart they sit at y −0.225
      // and +0.225.
      barrel->localPosition = {0, (b - (kBulletBarrels - 1) * 0.5f) * kBarrelSpacing};
      // Local −y points at −90 degrees, so adding 90 makes the barrel point along `facing`: 0 aims
      // it to the right.
      barrel->localRotation = facing + 90;
      Look(*barrel, eng::ShapeRenderer::Shape::Box, {0.22f, 1.3f}, {0, -0.65f}, kDark, kBarrelOrder);
      auto* mount = Marker(w, *barrel, "Mount", {0, 0});
      mount->localRotation = 90;
      control->piston.push_back(barrel);
      // The mount's −x is the barrel's −y, so these points lie 1.45 and 1.75 along a barrel that
      // ends at 1.3. They are pushed barrel by barrel: pointCheck 0 and 1 belong to piston 0, 2
      // and 3 to piston 1. Changing the number of muzzles changes that pairing.
      for (float along : {1.45f, 1.75f}) control->pointCheck.push_back(Marker(w, *mount, "Muzzle", {-along, 0}));
    }
  }, parent);
}

}  // namespace content
