/*
 * Turns the entries of kVehicles into named world templates and lists those names for the round
 * driver. Registering stores a builder per vehicle and posture; when a template is built,
 * BuildVehicle fills the given root with chassis, seat, breakable parts, rider, wheels and
 * markers, and hands their joints and scripts to one VehiclesMovement. Order matters there,
 * because the rider's hands may be welded to a part made just before. VehicleTemplateName supplies
 * the names for both registering and listing, which keeps the two in step.
 */
#include "game/content/vehicles/vehicle_templates.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/weld_joint2d.h"
#include "engine/physics/wheel_joint2d.h"
#include "engine/render/shape_renderer.h"
#include "game/content/layers.h"
#include "game/content/ragdoll_parts.h"
#include "game/content/ragdoll_template.h"
#include "game/content/vehicles/vehicle_table.h"
#include "game/play/ragdoll/file_setup.h"
#include "game/play/ragdoll/player_movement.h"
#include "game/play/vehicles/rigidbody_contact.h"
#include "game/play/vehicles/vehicles_movement.h"
#include "game/play/vehicles/wheel_script.h"

namespace content {

namespace {

// The rider draws over the body (its parts sort 9..12), the wheels over both.
constexpr int kBodyOrder = 7;
constexpr int kPartOrder = 8;
constexpr int kWheelOrder = 13;
constexpr eng::Color kTyre{0.10f, 0.10f, 0.11f, 1};
constexpr eng::Color kHub{0.75f, 0.76f, 0.80f, 1};
constexpr eng::Color kOutline{0, 0, 0, 0.5f};

eng::ShapeRenderer* Look(eng::GameObject& o, eng::ShapeRenderer::Shape shape, eng::Vec2 size, eng::Color color,
                         int order) {
  auto* r = o.AddComponent<eng::ShapeRenderer>();
  r->shape = shape;
  r->size = size;
  r->color = color;
  r->outlineColor = kOutline;
  r->outlineWidth = 0.04f;
  r->sortingOrder = order;
  return r;
}

eng::GameObject* AddMarker(eng::World& w, eng::GameObject& parent, const std::string& name, eng::Vec2 at) {
  auto* m = w.CreateObject(name, &parent);
  m->localPosition = at;
  return m;
}

// The rider: a ragdoll in the variant's posture, hips on the seat, with its
// hands welded to what it holds when the vehicle has arm joints.
eng::GameObject* AddRider(eng::World& w, eng::GameObject& root, const VehicleEntry& v, const RiderPosture& posture,
              eng::Rigidbody2D* hold, bool intro) {
  // Only the posture varies between riders; where the rider sits comes from the seat position set
  // on the object below.
  PoseSpec pose{"Rider", {}, {}, {}, 0, posture};
  auto* rider = w.CreateObject("Rider", &root);
  rider->localPosition = v.seat;
  BuildRagdoll(*rider, pose);
  auto* pm = rider->GetComponent<PlayerMovement>();
  pm->withVehicles = true;
  pm->contactRg = v.arms;
  pm->intro = intro;
  // An intro rider leaves the home screen's slow start alone.
  if (auto* setup = rider->GetComponent<FileSetup>()) setup->Intro = intro;
  // Without arm joints the rider is finished here and gets neither a RigidbodyContact nor hand
  // welds; the Skateboard, Wheelchair and Pickup take this way out.
  if (!v.arms) return rider;
  auto* contact = rider->AddComponent<RigidbodyContact>();
  contact->breakForceARM = v.breakForceARM;
  for (const char* hand : {"arm_lower_l", "arm_lower_r"}) {
    eng::GameObject* arm = rider->FindChild(hand);
    if (!arm) continue;
    auto* weld = arm->AddComponent<eng::WeldJoint2D>();
    // The weld is anchored at the middle of the forearm's lower edge, half its height below its
    // centre, so the rider holds on by the hand end.
    for (const RagdollPartSpec& def : kRagdollParts)
      if (def.name == hand) weld->SetAnchor({0, -def.size.y * 0.5f});
    weld->SetConnectedBody(hold);
    contact->fixedJoint2DARM.emplace_back(weld);
  }
  return rider;
}

void BuildVehicle(eng::GameObject& root, const VehicleEntry& v, const RiderPosture& posture, bool intro) {
  eng::World& w = root.world();
  root.layer = kLayerVehicles;
  auto* body = root.AddComponent<eng::Rigidbody2D>();
  body->SetMass(v.chassisMass);
  auto* chassis = root.AddComponent<eng::BoxCollider2D>(v.chassisSize);
  // The root's origin stays the reference for all child positions, so the box is shifted instead
  // of the object: the Bicycle's chassis sits 0.55 below the origin. The drawn shape takes the
  // same offset to match.
  chassis->SetOffset(v.chassisCenter);
  auto* look = Look(root, eng::ShapeRenderer::Shape::Box, v.chassisSize, v.color, kBodyOrder);
  look->offset = v.chassisCenter;

  // The seat is on the default layer: the rider sits on it while the rest of
  // the vehicle lets the rider's limbs through.
  auto* seat = w.CreateObject("Seat", &root);
  // The box is 0.1 high and its centre lies 0.06 under the lower edge of a kRootSize box centred
  // on the seat point, which leaves a gap of 0.01 between the two at the start.
  seat->localPosition = v.seat + eng::Vec2{0, -kRootSize.y * 0.5f - 0.06f};
  seat->AddComponent<eng::BoxCollider2D>(eng::Vec2{v.seatWidth, 0.1f});
  Look(*seat, eng::ShapeRenderer::Shape::Box, {v.seatWidth, 0.1f}, kDarkGrey, kBodyOrder);

  auto* movement = root.AddComponent<VehiclesMovement>();
  movement->rg2d = body;
  movement->speedMotor = v.speedMotor;
  movement->isChair = v.isChair;
  movement->intro = intro;

  // Breakable parts first, so the cart's handle exists for the rider's hands.
  std::vector<eng::Rigidbody2D*> partBodies;
  for (const BreakablePartSpec& p : v.parts) {
    auto* part = w.CreateObject(std::string(p.name), &root);
    part->layer = kLayerVehicles;
    part->localPosition = p.center;
    auto* pb = part->AddComponent<eng::Rigidbody2D>();
    pb->SetMass(p.mass);
    part->AddComponent<eng::BoxCollider2D>(p.size);
    Look(*part, eng::ShapeRenderer::Shape::Box, p.size, p.color, kPartOrder);
    auto* weld = part->AddComponent<eng::WeldJoint2D>();
    weld->SetConnectedBody(body);
    weld->SetBreakForce(p.breakForce);
    auto* ws = part->AddComponent<WheelScript>();
    ws->fixedJoint2D = weld;
    // Parts enter wheelScripts before the wheels do, so with two of each, indices 0 and 1 are
    // parts and 2 and 3 are wheels.
    movement->wheelScripts.emplace_back(ws);
    partBodies.push_back(pb);
  }

  // The rider is child 0.
  eng::Rigidbody2D* hold = v.isChair && !partBodies.empty() ? partBodies[0] : body;
  if (v.isChair) movement->ShopcartContact = hold;
  // The seat and the parts were created earlier, so the rider has to be moved in front of them to
  // become the first child.
  AddRider(w, root, v, posture, hold, intro)->SetSiblingIndex(0);

  int i = 0;
  for (const WheelSpec& ws : v.wheels) {
    auto* wheel = w.CreateObject("Wheel" + std::to_string(i++), &root);
    wheel->layer = kLayerVehicles;
    wheel->localPosition = ws.center;
    auto* wb = wheel->AddComponent<eng::Rigidbody2D>();
    wb->SetMass(v.wheelMass);
    wheel->AddComponent<eng::CircleCollider2D>(ws.radius)->SetFriction(1.2f);
    Look(*wheel, eng::ShapeRenderer::Shape::Circle, {ws.radius * 2, ws.radius * 2}, kTyre, kWheelOrder);
    auto* hub = w.CreateObject("Hub", wheel);
    Look(*hub, eng::ShapeRenderer::Shape::Box, {ws.radius * 0.9f, ws.radius * 0.25f}, kHub, kWheelOrder + 1);
    // The wheel joints all live on the root, one per wheel, and are anchored at the wheel's centre
    // in the root's space. Each wheel's script keeps its own joint, since looking one up on the
    // root could not tell them apart.
    auto* joint = root.AddComponent<eng::WheelJoint2D>();
    joint->SetConnectedBody(wb);
    joint->SetAnchor(ws.center);
    // Damping comes before frequency here, the reverse of the order in which the table declares
    // them.
    joint->SetSuspension({kSuspensionDamping, kSuspensionFrequency, 90});
    joint->SetBreakForce(v.wheelBreakForce);
    auto* script = wheel->AddComponent<WheelScript>();
    script->isWheel = true;
    script->wheelJoint2D = joint;
    movement->wheelJonit2D.emplace_back(joint);
    movement->wheelScripts.emplace_back(script);
  }

  // The seat line runs across the hips; the eject throws up and forward.
  movement->from_ = AddMarker(w, root, "SeatFrom", v.seat + eng::Vec2{-0.3f, 0});
  movement->_to = AddMarker(w, root, "SeatTo", v.seat + eng::Vec2{0.3f, 0});
  // Both markers are shifted by the seat, so the direction between them is (0.6, 1) for each
  // vehicle. For the Bicycle they lie at (-0.15, -0.25) and (0.45, 0.75).
  movement->directionEject = {AddMarker(w, root, "EjectFrom", v.seat + kEjectFrom),
                              AddMarker(w, root, "EjectTo", v.seat + kEjectTo)};
}

void Register(eng::World& w, const std::string& name, const VehicleEntry& v, const RiderPosture& posture, bool intro) {
  if (w.HasTemplate(name)) return;
  // The builder runs later and holds the entry and posture by reference, so both must outlive the
  // template. Elements of kVehicles do, having static storage; a local copy would leave dangling
  // references.
  w.RegisterTemplate(name, [&v, &posture, intro](eng::GameObject& root) { BuildVehicle(root, v, posture, intro); });
}

}  // namespace

std::string VehicleTemplateName(int index, int variant) {
  // The first variant has no number and the next starts at 2: index 0 gives "VehicleBicycle" and
  // "VehicleBicycle2". The index is not range-checked.
  return "Vehicle" + std::string(kVehicles[size_t(index)].name) + (variant > 0 ? std::to_string(variant + 1) : "");
}

std::string IntroVehicleTemplateName(int index) { return VehicleTemplateName(index, 0) + "Intro"; }

void RegisterVehicleTemplates(eng::World& w) {
  for (size_t i = 0; i < kVehicles.size(); ++i) {
    const VehicleEntry& v = kVehicles[i];
    // The variants array has two slots for every vehicle, but only the first variantCount are
    // registered; a vehicle with one variant just repeats its posture in the second.
    for (int k = 0; k < v.variantCount; ++k) Register(w, VehicleTemplateName(int(i), k), v, v.variants[size_t(k)], false);
    Register(w, IntroVehicleTemplateName(int(i)), v, v.variants[0], true);
  }
}

std::vector<PoseTypeVehicles> VehiclePoseTypes() {
  std::vector<PoseTypeVehicles> list;
  for (size_t i = 0; i < kVehicles.size(); ++i) {
    PoseTypeVehicles t;
    // The list keeps the table's order, so position i here is vehicle i there. Intro templates are
    // left out.
    for (int k = 0; k < kVehicles[i].variantCount; ++k) t.vehiclesPref.push_back(VehicleTemplateName(int(i), k));
    list.push_back(std::move(t));
  }
  return list;
}

}  // namespace content
