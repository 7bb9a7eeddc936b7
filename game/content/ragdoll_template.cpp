#include "game/content/ragdoll_template.h"

#include <map>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/shape_renderer.h"
#include "game/content/layers.h"
#include "game/content/ragdoll_spec.h"
#include "game/play/ragdoll/collision_control.h"
#include "game/play/ragdoll/file_setup.h"
#include "game/play/ragdoll/movement_script.h"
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
  eng::Vec2 Map(eng::Vec2 standingPoint) const { return pivot + standingPoint.Rotated(angle); }
};

float PostureOf(const PoseSpec& pose, std::string_view part) {
  for (auto& [name, deg] : pose.posture)
    if (name == part) return deg;
  return 0;
}

eng::GameObject* AddOverlay(eng::World& w, eng::GameObject* part, const char* name, const RagdollPartSpec& spec) {
  // The damage tint and the bone overlay: the part's first and second child.
  auto* o = w.CreateObject(name, part);
  o->layer = part->layer;
  auto* r = o->AddComponent<eng::ShapeRenderer>();
  r->shape = spec.shape == PartShape::Circle ? eng::ShapeRenderer::Shape::Circle : eng::ShapeRenderer::Shape::Capsule;
  r->size = spec.shape == PartShape::Circle ? eng::Vec2{spec.size.x * 0.8f, 0} : eng::Vec2{spec.size.x * 0.7f, spec.size.y};
  r->color = eng::Color::Clear();
  r->sortingOrder = 12;
  return o;
}

void BuildRagdoll(eng::GameObject& root, const PoseSpec& pose) {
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
  auto* movement = root.AddComponent<PlayerMovement>();
  root.AddComponent<FileSetup>();
  root.AddComponent<MovementScript>();

  std::map<std::string_view, Placement> placed;
  std::map<std::string_view, eng::Rigidbody2D*> bodies;
  placed[""] = Placement{};
  bodies[""] = rootBody;

  for (const RagdollPartSpec& spec : kRagdollParts) {
    const Placement& parent = placed[spec.parent];
    float theta = PostureOf(pose, spec.name);
    Placement me;
    me.angle = parent.angle + theta;
    // x ↦ parent.Map(a + R(θ)(x − a)) written as pivot + R(angle)·x.
    eng::Vec2 anchorPosed = parent.Map(spec.anchor);
    me.pivot = anchorPosed - spec.anchor.Rotated(me.angle);
    placed[spec.name] = me;

    auto* part = w.CreateObject(std::string(spec.name), &root);
    part->layer = kLayerPlayer;
    part->tag = spec.name == "head" ? "Head" : "Untagged";
    part->localPosition = me.Map(spec.center);
    part->localRotation = me.angle;

    auto* body = part->AddComponent<eng::Rigidbody2D>();
    body->SetMass(spec.mass);
    bodies[spec.name] = body;
    if (spec.shape == PartShape::Circle) part->AddComponent<eng::CircleCollider2D>(spec.size.x * 0.5f);
    else part->AddComponent<eng::BoxCollider2D>(spec.size);

    auto* hinge = part->AddComponent<eng::HingeJoint2D>();
    hinge->SetConnectedBody(bodies[spec.parent]);
    hinge->SetAnchor(spec.anchor - spec.center);
    hinge->SetUseLimits(true);

    // Limits are written for the standing pose; the hinge measures from the
    // pose it is made in, so shift them by the part's posture.
    auto* cc = part->AddComponent<CollisionControl>();
    cc->maxForce = spec.maxForce;
    cc->angleNormal = {spec.angleNormal.lower - theta, spec.angleNormal.upper - theta};
    cc->angleOnJump = {spec.angleOnJump.lower - theta, spec.angleOnJump.upper - theta};
    cc->angleIdleWithVehicle = {spec.angleIdleWithVehicle.lower - theta, spec.angleIdleWithVehicle.upper - theta};
    cc->HidenBody = spec.hidden;
    hinge->SetLimits(cc->angleNormal.min, cc->angleNormal.max);

    auto* look = part->AddComponent<eng::ShapeRenderer>();
    if (spec.shape == PartShape::Circle) {
      look->shape = eng::ShapeRenderer::Shape::Circle;
      look->size = {spec.size.x, spec.size.x};
      look->color = kHeadFill;
      look->outlineColor = kInk;
      look->outlineWidth = 0.06f;
    } else {
      look->shape = eng::ShapeRenderer::Shape::Capsule;
      look->size = {std::min(spec.size.x, 0.14f), spec.size.y + 0.06f};
      look->color = spec.hidden ? kInkHidden : kInk;
    }
    look->sortingOrder = spec.hidden ? 9 : 11;
    AddOverlay(w, part, "tint", spec);
    AddOverlay(w, part, "bone", spec);
    movement->rg2dchils.push_back(body);
  }

  // Booster gear, hidden until a booster equips it.
  auto* magnet = w.CreateObject("Magnet", &root);
  magnet->SetActive(false);
  auto* fan = w.CreateObject("Fan", &root);
  fan->SetActive(false);
  movement->MagnetObj = magnet;
  movement->FanObj = fan;
}

}  // namespace

std::string RagdollTemplateName(const PoseSpec& pose) { return "Ragdoll" + std::string(pose.name); }

void RegisterRagdollTemplates(eng::World& world) {
  for (const PoseSpec& pose : kPoses)
    world.RegisterTemplate(RagdollTemplateName(pose), [&pose](eng::GameObject& root) { BuildRagdoll(root, pose); });
}

}  // namespace content
