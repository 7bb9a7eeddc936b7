#pragma once
// A vehicle: its body, the wheels on motorised wheel joints, the breakable
// parts and the rider (child 0). It rolls at the launch, throws the rider on
// eject, keeps the rider and itself apart while seated, and counts the parts
// that broke off for the score.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/physics/joint_types.h"

namespace eng {
class GameObject;
class Rigidbody2D;
class WheelJoint2D;
}  // namespace eng
class PlayerMovement;
class RigidbodyContact;
class WheelScript;

class VehiclesMovement : public eng::Component {
 public:
  // Configuration (the template sets these).
  std::vector<eng::Ref<eng::WheelJoint2D>> wheelJonit2D;
  eng::Ref<eng::Rigidbody2D> rg2d;
  float speedMotor = 0;  ///< degrees/s, counter-clockwise positive (negative drives to the right)
  eng::Ref<eng::GameObject> from_, _to;
  std::vector<eng::Ref<WheelScript>> wheelScripts;
  std::vector<eng::Ref<eng::GameObject>> directionEject;  ///< two markers: from the first to the second
  eng::Ref<eng::Rigidbody2D> ShopcartContact;
  bool isChair = false;
  bool intro = false;

  // State.
  eng::Ref<PlayerMovement> playerMovenent;
  eng::Ref<eng::GameObject> rider;  ///< the rider's object (child 0)
  eng::JointMotor2D motor;
  float duration = 0;
  int maskPlayer = 0, maskVehicles = 0;
  bool ignorePlayer = false, ignore_ = false, playerExit = false;
  float countBreak = 0;
  bool contactARM = false;
  eng::Ref<RigidbodyContact> rgTemp;
  bool showdust = false;

  void _MoveVehicles(float ratio);
  void _Eject();
  void OutVehicle() { ignore_ = false; }
  void RemoveOb();
  float CountBreakVehicles();
  void ChangeCameraNow();

  void OnCreate() override;
  void OnUpdate() override;
  void OnCollisionEnter(const eng::Collision2D& collision) override;

 private:
  void SetMotors(bool on);
  void TrackRider();
  eng::Sequence StopMotorsAfter(float realSeconds);
  eng::Sequence DustCooldown();
};
