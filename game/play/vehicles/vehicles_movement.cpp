/*
 * Drives a vehicle from standstill through launch and ejection to removal. OnCreate ties the rider
 * on, holds the body still and readies the motors; _MoveVehicles releases the body and starts
 * them. TrackRider then checks on each update whether the rider is still seated and, once it has
 * left, steers the collision switch between the two layers. _Eject only frees the hands and throws
 * the rider; the exit itself is noticed by TrackRider. A try ends with the broken parts counted
 * and the objects destroyed.
 */
#include "game/play/vehicles/vehicles_movement.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/wheel_joint2d.h"
#include "game/play/effects/dust_manager.h"
#include "game/play/player_control_manager.h"
#include "game/play/ragdoll/player_movement.h"
#include "game/play/vehicles/rigidbody_contact.h"
#include "game/play/vehicles/wheel_script.h"
#include "game/screens/gui_manager.h"

namespace {

// Rider and vehicle stay apart while the rider sits; the pair is a global
// switch of the physics, not of this vehicle.
void IgnoreRider(int player, int vehicles, bool ignore) { eng::Physics2D::IgnoreLayerCollision(player, vehicles, ignore); }

constexpr float kMotorTorque = 10000;
constexpr float kDuration = 10000;
// Stretches the motor time: at ratio 1 the motors stop after 10000 × 1.1 = 11000 real seconds, at
// ratio 0.5 after 5500.
constexpr float kDurationFactor = 1.1f;
constexpr float kInertiaAfterExit = 0.05f;
constexpr float kDustCooldown = 2;

}  // namespace

void VehiclesMovement::OnCreate() {
  maskPlayer = eng::LayerMask::NameToLayer("Player");
  maskVehicles = eng::LayerMask::NameToLayer("VEHICLES");
  // TrackRider may have left the global switch off during an earlier ride, so each new vehicle
  // turns it on again.
  IgnoreRider(maskPlayer, maskVehicles, true);
  ignore_ = true;
  duration = kDuration;

  // The rider has to be the first child; with another object there, the rider's components are not
  // found and the steps that use them are skipped.
  eng::GameObject* child = gameObject().GetChild(0);
  rider = child ? child->ref() : eng::Ref<eng::GameObject>();
  playerMovenent = child ? child->GetComponent<PlayerMovement>() : nullptr;
  rgTemp = child ? child->GetComponent<RigidbodyContact>() : nullptr;
  PlayerMovement* pm = playerMovenent.Get();
  contactARM = pm && pm->contactRg;
  if (contactARM)
    if (auto* contact = rgTemp.Get()) {
      // The hands hold the vehicle's body, or on a chair the separate ShopcartContact body.
      eng::Rigidbody2D* hold = isChair ? ShopcartContact.Get() : rg2d.Get();
      for (auto& j : contact->fixedJoint2DARM)
        if (auto* joint = j.Get()) joint->SetConnectedBody(hold);
    }

  // A kinematic body is not moved by gravity or forces, so the vehicle waits in place until
  // _MoveVehicles makes it dynamic.
  if (auto* body = rg2d.Get()) body->SetBodyType(eng::RigidbodyType2D::Kinematic);
  motor.motorSpeed = speedMotor;
  motor.maxMotorTorque = kMotorTorque;
  for (auto& w : wheelJonit2D)
    if (auto* wheel = w.Get()) {
      // Speed and torque are set now but the motor stays off, so the launch only has to flip the
      // switch.
      wheel->SetMotor(motor);
      wheel->SetUseMotor(false);
    }

  IgnoreRider(maskPlayer, maskVehicles, true);
  ignorePlayer = true;
  playerExit = false;
}

void VehiclesMovement::SetMotors(bool on) {
  for (auto& w : wheelJonit2D)
    if (auto* wheel = w.Get()) wheel->SetUseMotor(on);
}

void VehiclesMovement::_MoveVehicles(float ratio) {
  if (!intro)
    if (auto* gui = GUIManager::Instance.Get()) gui->showButtonEject();
  if (auto* body = rg2d.Get()) body->SetBodyType(eng::RigidbodyType2D::Dynamic);
  if (auto* pm = playerMovenent.Get()) pm->StartWithVehicles();
  SetMotors(true);
  StartSequence(StopMotorsAfter(duration * kDurationFactor * ratio));
}

// Waits in real time, so slowing or stopping the game clock does not lengthen the motors' run.
eng::Sequence VehiclesMovement::StopMotorsAfter(float realSeconds) {
  co_await eng::WaitRealSeconds(realSeconds);
  SetMotors(false);
}

void VehiclesMovement::_Eject() {
  if (contactARM)
    if (auto* contact = rgTemp.Get())
      for (auto& j : contact->fixedJoint2DARM)
        if (auto* joint = j.Get()) {
          // A joint cannot let go of its body: letting go is removing it.
          joint->SetConnectedBody(nullptr);
          joint->SetEnabled(false);
        }
  eng::Vec2 direction;
  // The throw needs both markers, and their distance counts as well as their direction: from (0,
  // 0) to (2, 3) passes 2 and 3 on, not a unit vector.
  if (directionEject.size() >= 2 && directionEject[0] && directionEject[1])
    direction = directionEject[1]->position() - directionEject[0]->position();
  if (auto* pm = playerMovenent.Get()) pm->_Eject(direction.x, direction.y);
}

void VehiclesMovement::OnUpdate() { TrackRider(); }

// Moves through three stages: seated, left but not yet touching the vehicle again, and touched.
// playerExit ends the first and is not reset here; ignore_ marks the last, and OutVehicle clears
// it to allow one more real touch.
void VehiclesMovement::TrackRider() {
  if (!playerExit) {
    eng::GameObject* a = from_.Get();
    eng::GameObject* b = _to.Get();
    // The rider counts as seated while the line between the two markers crosses something on the
    // player layer. A missing marker counts as not seated. The shift turns a layer number into a
    // mask: layer 8 becomes 256.
    bool seated = a && b && world().physics().Linecast(a->position(), b->position(), 1 << maskPlayer);
    if (!seated) {
      playerExit = true;
      ignore_ = false;
    }
  }
  if (!playerExit) return;
  // ignorePlayer makes this block run once per exit; without it the inertia and jump calls would
  // repeat on every update.
  if (ignorePlayer) {
    ignorePlayer = false;
    IgnoreRider(maskPlayer, maskVehicles, false);
    if (!intro)
      if (auto* gui = GUIManager::Instance.Get()) gui->hideButtonEject();
    if (auto* pm = playerMovenent.Get()) {
      pm->setInertia(kInertiaAfterExit);
      pm->setAllRgToJump();
    }
  }
  if (ignore_) return;
  // The first touch after the exit is a real collision; from then on the two
  // pass through each other.
  eng::Rigidbody2D* body = rg2d.Get();
  if (body && body->IsTouchingLayers(1 << maskPlayer)) {
    IgnoreRider(maskPlayer, maskVehicles, true);
    ignore_ = true;
  } else {
    IgnoreRider(maskPlayer, maskVehicles, false);
  }
}

void VehiclesMovement::OnCollisionEnter(const eng::Collision2D& collision) {
  if (showdust || !collision.gameObject || collision.gameObject->tag != "PLATFORM") return;
  // Only the vehicle's own body raises dust, not its wheels or parts.
  if (collision.otherRigidbody != rg2d.Get()) return;
  // A collision reported without contact points puts the dust at the vehicle's own position.
  eng::Vec2 at = collision.contactCount > 0 ? collision.GetContact(0).point : gameObject().position();
  if (auto* dust = DustManager::Instance.Get()) dust->play(at);
  // Stays set until DustCooldown clears it, so a bouncing vehicle raises dust at most once per
  // cooldown.
  showdust = true;
  StartSequence(DustCooldown());
}

eng::Sequence VehiclesMovement::DustCooldown() {
  co_await eng::WaitSeconds(kDustCooldown);
  showdust = false;
}

// Adds to the kept countBreak, so call it once per vehicle: two broken parts give 2.
float VehiclesMovement::CountBreakVehicles() {
  for (auto& w : wheelScripts)
    if (auto* part = w.Get(); part && part->breaked) countBreak += 1;
  return countBreak;
}

void VehiclesMovement::ChangeCameraNow() {
  if (intro) return;
  if (auto* pcm = PlayerControlManager::Instance.Get()) pcm->addTargetToCamera(rider.Get());
}

// The vehicle's own object goes last, after the references it holds to the parts and the rider
// have been used.
void VehiclesMovement::RemoveOb() {
  for (auto& w : wheelScripts)
    if (auto* part = w.Get()) world().Destroy(&part->gameObject());
  if (auto* r = rider.Get()) world().Destroy(r);
  world().Destroy(&gameObject());
}
