// Bounce pads and punching gloves for the maps. Both strike with kinematic
// bodies driven by velocity (KinematicFollower), so a ragdoll they hit is
// thrown, not passed through.
#include <cmath>
#include <numbers>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/shape_renderer.h"
#include "game/content/hazards/hazard_builders.h"
#include "game/content/layers.h"
#include "game/play/decor/animation_padding.h"
#include "game/play/decor/glove.h"
#include "game/play/decor/kinematic_follower.h"

namespace content {

namespace {

constexpr eng::Vec2 kPadSize{2.6f, 0.4f};
// At kPadSpeed the plate needs at least 0.04 s for this lift.
constexpr float kPadLift = 1.2f;        // how far the plate springs up
constexpr float kPadSpeed = 30;         // units per second
constexpr float kGloveReach = 2.2f;
// The punch's sine path is fastest at its start, about 2.2 * pi / 0.35 = 20 units per second. This
// limit must stay above that, or the fist lags behind its pose and falls short of its reach.
constexpr float kGloveSpeed = 35;
constexpr float kGlovePunchLength = 0.35f;  // seconds out and back
constexpr eng::Color kPadColors[] = {{0.95f, 0.35f, 0.55f, 1}, {0.35f, 0.75f, 0.95f, 1}, {0.55f, 0.90f, 0.35f, 1},
                                     {0.98f, 0.75f, 0.20f, 1}};

eng::ShapeRenderer* Look(eng::GameObject& o, eng::ShapeRenderer::Shape shape, eng::Vec2 size, eng::Color color) {
  auto* r = o.AddComponent<eng::ShapeRenderer>();
  r->shape = shape;
  r->size = size;
  r->color = color;
  r->outlineColor = eng::Color(0, 0, 0, 0.5f);
  r->outlineWidth = 0.05f;
  r->sortingOrder = 6;
  return r;
}

// Makes an object that has its collider into a moving striker. The kinematic body is not pushed
// back by what it hits; the animator poses write the follower's offset, and `speed` caps how fast
// the body chases it.
KinematicFollower* AddStriker(eng::GameObject& o, float speed) {
  o.layer = kLayerGround;
  auto* body = o.AddComponent<eng::Rigidbody2D>();
  body->SetBodyType(eng::RigidbodyType2D::Kinematic);
  auto* f = o.AddComponent<KinematicFollower>();
  f->maxSpeed = speed;
  return f;
}

template <class Pad>
PaddingAnimationBase* AddPadOfKind(eng::GameObject& root) { return root.AddComponent<Pad>(); }

}  // namespace

// Builds a pad whose bottom centre is at `position`: a solid base, a plate that strikes, and a
// trigger area above them. The animator and the pad script sit on the root, while the tag that
// tells the kinds apart is on the area. A `kind` outside 0 to 3 is clamped, so 7 builds kind 3.
eng::GameObject* AddBouncePad(eng::World& w, eng::GameObject* parent, eng::Vec2 position, int kind) {
  kind = std::clamp(kind, 0, 3);
  // Kind 0 has no digit: the tags run "Padding", "Padding1", "Padding2", "Padding3".
  const std::string tag = kind == 0 ? "Padding" : "Padding" + std::to_string(kind);
  auto* root = w.CreateObject("BouncePad" + std::to_string(kind), parent);
  root->localPosition = position;

  auto* base = w.CreateObject("PadBase", root);
  base->tag = "PLATFORM";
  base->layer = kLayerGround;
  base->localPosition = {0, kPadSize.y * 0.5f};
  base->AddComponent<eng::BoxCollider2D>(kPadSize);
  Look(*base, eng::ShapeRenderer::Shape::Box, kPadSize, eng::Color(0.25f, 0.25f, 0.30f, 1));

  auto* plate = w.CreateObject("PadPlate", root);
  // The plate's centre is at 0.55 and it is 0.3 tall, so it spans 0.4 to 0.7 and rests right on
  // the base's top.
  plate->localPosition = {0, kPadSize.y + 0.15f};
  plate->AddComponent<eng::BoxCollider2D>(eng::Vec2{kPadSize.x - 0.2f, 0.3f});
  Look(*plate, eng::ShapeRenderer::Shape::Box, {kPadSize.x - 0.2f, 0.3f}, kPadColors[kind]);
  eng::Ref<KinematicFollower> follower(AddStriker(*plate, kPadSpeed));

  auto* area = w.CreateObject("PadArea", root);
  area->tag = tag;
  area->layer = kLayerGround;
  // Spans 0.75 to 1.25 in height, just clear of the resting plate's top at 0.7. As a trigger it
  // notices a body without blocking it.
  area->localPosition = {0, kPadSize.y + 0.6f};
  area->AddComponent<eng::BoxCollider2D>(eng::Vec2{kPadSize.x, 0.5f})->SetTrigger(true);

  eng::AnimatorController c;
  c.AddState("PadRest", 0).SetPose([follower](float, float) {
    if (auto* f = follower.Get()) f->offset = {};
  });
  // With no length and no exit-time transition, this state holds the plate up until PaddingOff is
  // triggered.
  c.AddState("PadPressed", 0).SetPose([follower](float, float) {
    if (auto* f = follower.Get()) f->offset = {0, kPadLift};
  });
  c.AddTrigger("PaddingOn");
  c.AddTrigger("PaddingOff");
  c.AddAnyStateTransition("PadPressed").OnTrigger("PaddingOn");
  c.AddAnyStateTransition("PadRest").OnTrigger("PaddingOff");
  auto* animator = root->AddComponent<eng::Animator>();
  animator->SetController(std::move(c));

  PaddingAnimationBase* pad = nullptr;
  switch (kind) {
    case 0: pad = AddPadOfKind<AnimationPadding>(*root); break;
    case 1: pad = AddPadOfKind<AnimationPadding1>(*root); break;
    case 2: pad = AddPadOfKind<AnimationPadding2>(*root); break;
    // The clamp above leaves just kind 3 for this branch.
    default: pad = AddPadOfKind<AnimationPadding3>(*root); break;
  }
  pad->PaddingAnimator = animator;
  return root;
}

// Builds a glove that punches along `facing`, which is in the unit Rotated takes. Fist, zone and
// punch all follow from `dir`, so turning the glove needs no other change. The post has no
// collider and is there for its looks.
eng::GameObject* AddGlove(eng::World& w, eng::GameObject* parent, eng::Vec2 position, float facing) {
  auto* root = w.CreateObject("Glove", parent);
  root->localPosition = position;
  const eng::Vec2 dir = eng::Vec2{1, 0}.Rotated(facing);

  auto* post = w.CreateObject("GlovePost", root);
  Look(*post, eng::ShapeRenderer::Shape::Box, {0.3f, 0.9f}, eng::Color(0.3f, 0.3f, 0.35f, 1));
  auto* fist = w.CreateObject("Fist", root);
  fist->localPosition = dir * 0.5f;
  fist->AddComponent<eng::CircleCollider2D>(0.45f);
  Look(*fist, eng::ShapeRenderer::Shape::Circle, {0.9f, 0.9f}, eng::Color(0.85f, 0.15f, 0.15f, 1));
  eng::Ref<KinematicFollower> follower(AddStriker(*fist, kGloveSpeed));

  auto* zone = w.CreateObject("GloveZone", root);
  zone->layer = kLayerGround;
  // The zone's centre is 1.54 out and its radius 1.3, so along the facing it covers 0.24 to 2.84.
  // That takes in the fist's centre at full stretch, 0.5 + 2.2 = 2.7.
  zone->localPosition = dir * (kGloveReach * 0.7f);
  zone->AddComponent<eng::CircleCollider2D>(1.3f)->SetTrigger(true);
  zone->AddComponent<GloveCheckCollider>();

  // "ON": the fist goes out along its facing and comes back.
  eng::AnimatorController c;
  c.AddState("GloveIdle", 0).SetPose([follower](float, float) {
    if (auto* f = follower.Get()) f->offset = {};
  });
  // The sine gives 0 at n = 0, the full 2.2 at n = 0.5 and 0 again at n = 1, so the fist is home
  // when the state ends and GloveIdle causes no jump.
  c.AddState("GlovePunch", kGlovePunchLength).SetPose([follower, dir](float n, float) {
    if (auto* f = follower.Get()) f->offset = dir * (kGloveReach * std::sin(std::numbers::pi_v<float> * n));
  });
  c.AddTrigger("ON");
  // Starts from GloveIdle and not from any state, so a punch under way is not cut short and begun
  // again.
  c.AddTransition("GloveIdle", "GlovePunch").OnTrigger("ON");
  c.AddTransition("GlovePunch", "GloveIdle").AtExitTime();
  auto* animator = root->AddComponent<eng::Animator>();
  animator->SetController(std::move(c));
  root->AddComponent<animationglove>()->GloveAnimator = animator;
  return root;
}

}  // namespace content
