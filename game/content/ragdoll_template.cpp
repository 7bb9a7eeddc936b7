/*
 * Builds the jointed stick figure from the kRagdollParts table, posed as a PoseSpec asks.
 * BuildBody sets up the root, then walks the table once: each part takes its angle and position
 * from its parent's Placement, and gets a body, collider, hinge, collision control and renderers.
 * The parts are all direct children of the root; the parent links in the table only decide the
 * posing and which body a hinge joins. The duel flag swaps the control components and leaves out
 * the costumes and booster gear.
 */
#include "game/content/ragdoll_template.h"

#include <map>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/shape_renderer.h"
#include "game/content/characters/character_looks.h"
#include "game/content/layers.h"
#include "game/content/pickups/pickup_tuning.h"
#include "game/content/ragdoll_parts.h"
#include "engine/net/net_view.h"
#include "game/duel/collision_control_pvp.h"
#include "game/duel/player_movement_pvp.h"
#include "game/play/ragdoll/collision_control.h"
#include "game/play/ragdoll/file_setup.h"
#include "game/play/ragdoll/movement_script.h"
#include "game/play/ragdoll/new_skin.h"
#include "game/play/ragdoll/player_movement.h"

namespace content {

namespace {

constexpr eng::Color kInk{0.10f, 0.10f, 0.12f, 1};
constexpr eng::Color kInkHidden{0.32f, 0.32f, 0.36f, 1};
constexpr eng::Color kHeadFill{0.98f, 0.98f, 0.96f, 1};

// Where a part sits when the template is posed: a rotation about the
// standing-pose anchor, on top of its parent's.
struct Placement {
  float angle = 0;          // world degrees of the part
  eng::Vec2 pivot;          // posed position of the standing-pose origin image
  // Turns a standing-pose point into its posed place. A default Placement changes nothing, which
  // is how the root enters the chain.
  eng::Vec2 Map(eng::Vec2 standingPoint) const { return pivot + standingPoint.Rotated(angle); }
};

// Parts the pose doesn't list stay straight, at 0 degrees to their parent.
float PostureOf(const PoseSpec& pose, std::string_view part) {
  for (auto& [name, deg] : pose.posture)
    if (name == part) return deg;
  return 0;
}

eng::GameObject* AddOverlay(eng::World& w, eng::GameObject* part, const char* name, const RagdollPartSpec& def) {
  // The damage tint and the bone overlay: the part's first and second child.
  auto* o = w.CreateObject(name, part);
  o->layer = part->layer;
  auto* r = o->AddComponent<eng::ShapeRenderer>();
  r->shape = def.shape == PartShape::Circle ? eng::ShapeRenderer::Shape::Circle : eng::ShapeRenderer::Shape::Capsule;
  r->size = def.shape == PartShape::Circle ? eng::Vec2{def.size.x * 0.8f, 0} : eng::Vec2{def.size.x * 0.7f, def.size.y};
  // Both overlays start fully transparent, and order 12 puts them above the parts (9 and 11) and
  // the hips (10).
  r->color = eng::Color::Clear();
  r->sortingOrder = 12;
  return o;
}

// Costume details the part's sprites may draw: children after the tint and the bone.
void AddDetailSlots(eng::World& w, eng::GameObject* part) {
  for (int i = 0; i < PartSprite::kMaxDetails; ++i) {
    auto* o = w.CreateObject(i ? "detail (" + std::to_string(i) + ")" : "detail", part);
    o->layer = part->layer;
    o->AddComponent<eng::ShapeRenderer>()->SetEnabled(false);
  }
}

// Reads the part's localPosition, so call it once the part is posed. A part without a costume gets
// no NewSkin at all, and pos is written only for a lift that isn't zero.
void AddCostumeSkin(eng::GameObject* part, const RagdollPartSpec& def) {
  std::optional<CostumeSkin> costume = CostumeSkinFor(def.name);
  if (!costume) return;
  auto* skin = part->AddComponent<NewSkin>();
  skin->hitVariant = costume->variants;
  skin->statusVariant = costume->variants;
  if (costume->lift.x != 0 || costume->lift.y != 0) skin->pos = part->localPosition + costume->lift;
  skin->needCollider = costume->needCollider;
  skin->offset = costume->colliderOffset;
  skin->size = costume->colliderSize;
  skin->direction2D = costume->direction;
}

}  // namespace

namespace {
// Declared ahead so the two public builders can call it; the definition is further down in the
// same unnamed namespace.
void BuildBody(eng::GameObject& root, const PoseSpec& pose, bool duel);
}  // namespace

void BuildRagdoll(eng::GameObject& root, const PoseSpec& pose) { BuildBody(root, pose, false); }
void BuildDuelRagdoll(eng::GameObject& root, const PoseSpec& pose) { BuildBody(root, pose, true); }

namespace {

// Works in one pass, so kRagdollParts must list a parent before its children: the map lookups
// would otherwise create a default Placement and a null body for the missing parent.
void BuildBody(eng::GameObject& root, const PoseSpec& pose, bool duel) {
  eng::World& w = root.world();
  root.layer = kLayerPlayer;
  auto* rootBody = root.AddComponent<eng::Rigidbody2D>();
  rootBody->SetMass(kRootMass);
  root.AddComponent<eng::BoxCollider2D>(kRootSize);
  auto* sensor = root.AddComponent<eng::CircleCollider2D>(kRootSensorRadius);
  sensor->SetTrigger(true);
  auto* hips = root.AddComponent<eng::ShapeRenderer>();
  hips->shape = eng::ShapeRenderer::Shape::Capsule;
  hips->size = {kRootSize.y, kRootSize.x + 0.1f};
  hips->offset = {0, 0};
  hips->color = kInk;
  hips->sortingOrder = 10;
  PlayerMovement* movement = nullptr;
  if (duel) {
    root.AddComponent<eng::NetView>();
    root.AddComponent<PlayerControlSync>();
    movement = root.AddComponent<PlayerMovementPVP>();
  } else {
    movement = root.AddComponent<PlayerMovement>();
  }
  root.AddComponent<FileSetup>();
  if (!duel) root.AddComponent<MovementScript>();

  std::map<std::string_view, Placement> placed;
  std::map<std::string_view, eng::Rigidbody2D*> bodies;
  placed[""] = Placement{};
  bodies[""] = rootBody;

  for (const RagdollPartSpec& def : kRagdollParts) {
    // Stays valid when this part is inserted below, because std::map doesn't move its elements.
    const Placement& parent = placed[def.parent];
    float theta = PostureOf(pose, def.name);
    Placement me;
    // Angles add up along the chain: in Crouch the upper leg turns -70 and the lower leg 90, so
    // the lower leg ends at 20 degrees.
    me.angle = parent.angle + theta;
    // x ↦ parent.Map(a + R(θ)(x − a)) written as pivot + R(angle)·x.
    eng::Vec2 anchorPosed = parent.Map(def.anchor);
    // Chosen so that me.Map(def.anchor) gives anchorPosed: the part turns about its hinge point
    // and stays joined to its parent.
    me.pivot = anchorPosed - def.anchor.Rotated(me.angle);
    placed[def.name] = me;

    auto* part = w.CreateObject(std::string(def.name), &root);
    part->layer = kLayerPlayer;
    part->tag = def.name == "head" ? "Head" : "Untagged";
    part->localPosition = me.Map(def.center);
    part->localRotation = me.angle;

    auto* body = part->AddComponent<eng::Rigidbody2D>();
    body->SetMass(def.mass);
    bodies[def.name] = body;
    if (def.shape == PartShape::Circle) part->AddComponent<eng::CircleCollider2D>(def.size.x * 0.5f);
    else part->AddComponent<eng::BoxCollider2D>(def.size);

    auto* hinge = part->AddComponent<eng::HingeJoint2D>();
    hinge->SetConnectedBody(bodies[def.parent]);
    // Given in the part's own frame, so the standing-pose difference holds for every posture; the
    // head's is (0, -0.22).
    hinge->SetAnchor(def.anchor - def.center);
    hinge->SetUseLimits(true);

    // Limits are written for the standing pose; the hinge measures from the
    // pose it is made in, so shift them by the part's posture.
    CollisionControl* cc = duel ? part->AddComponent<CollisionControlPVP>() : part->AddComponent<CollisionControl>();
    cc->maxForce = def.maxForce;
    // In Crouch the lower leg's theta is 90, so its standing limits of 0 to 130 become -90 to 40.
    cc->angleNormal = {def.angleNormal.lower - theta, def.angleNormal.upper - theta};
    cc->angleOnJump = {def.angleOnJump.lower - theta, def.angleOnJump.upper - theta};
    cc->angleIdleWithVehicle = {def.angleIdleWithVehicle.lower - theta, def.angleIdleWithVehicle.upper - theta};
    cc->HidenBody = def.hidden;
    hinge->SetLimits(cc->angleNormal.min, cc->angleNormal.max);

    auto* look = part->AddComponent<eng::ShapeRenderer>();
    if (def.shape == PartShape::Circle) {
      look->shape = eng::ShapeRenderer::Shape::Circle;
      look->size = {def.size.x, def.size.x};
      look->color = kHeadFill;
      look->outlineColor = kInk;
      look->outlineWidth = 0.06f;
    } else {
      look->shape = eng::ShapeRenderer::Shape::Capsule;
      // Only the drawing is slimmed to at most 0.14; the collider keeps def.size. The extra 0.06
      // of length helps neighbouring capsules overlap at the joints.
      look->size = {std::min(def.size.x, 0.14f), def.size.y + 0.06f};
      look->color = def.hidden ? kInkHidden : kInk;
    }
    // The far limbs go behind the hips, which draw at 10, and the other parts in front of them.
    look->sortingOrder = def.hidden ? 9 : 11;
    AddOverlay(w, part, "tint", def);
    AddOverlay(w, part, "bone", def);
    AddDetailSlots(w, part);
    cc->sprites = CharacterPartSprites(def);
    if (duel) {
      part->AddComponent<PlayerAvatarLobby>()->sprites = cc->sprites;
    } else {
      AddCostumeSkin(part, def);
    }
    movement->rg2dchils.push_back(body);
  }
  // A duel ragdoll has no magnet or fan, so MagnetObj and FanObj aren't set for it here.
  if (duel) return;

  // Booster gear, hidden until a booster equips it.
  auto* magnet = w.CreateObject("Magnet", &root);
  magnet->SetActive(false);
  // The magnet circle pulls the pickups that carry MoveItem towards its centre.
  magnet->tag = "CircleMagnet";
  magnet->layer = kLayerMagnet;
  magnet->AddComponent<eng::CircleCollider2D>(kMagnetRadius)->SetTrigger(true);
  w.CreateObject("CircleDes", magnet)->tag = "CircleDes";
  auto* fan = w.CreateObject("Fan", &root);
  fan->SetActive(false);
  movement->MagnetObj = magnet;
  movement->FanObj = fan;
}

}  // namespace

std::string RagdollTemplateName(const PoseSpec& pose) { return "Ragdoll" + std::string(pose.name); }

void RegisterRagdollTemplates(eng::World& world) {
  // Each builder holds a reference to its pose, which stays valid because kPoses has static
  // storage and outlives this loop.
  for (const PoseSpec& pose : kPoses)
    world.RegisterTemplate(RagdollTemplateName(pose), [&pose](eng::GameObject& root) { BuildRagdoll(root, pose); });
}

}  // namespace content
