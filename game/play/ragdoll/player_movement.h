#pragma once
// The root of one ragdoll: keeps the bodies still until the launch, applies
// the launch force, watches the flight (tumbling, flips, air time) and ends
// it with the "3", "2", "1" countdown once the body rests.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "game/play/ragdoll/flip_counter.h"

namespace eng {
class GameObject;
class Rigidbody2D;
}  // namespace eng
class CollisionControl;
class DirectionAddForce;
class MovementScript;

class PlayerMovement : public eng::Component {
 public:
  /// The last ragdoll created.
  static inline eng::Ref<PlayerMovement> Instance;

  // Configuration (set by the template).
  std::vector<eng::Ref<eng::Rigidbody2D>> rg2dchils;
  eng::Ref<eng::GameObject> MagnetObj, FanObj;
  bool intro = false;
  bool withVehicles = false;
  bool contactRg = false;
  bool localEject = false;
  float powerLocalEject = 0;

  // State.
  eng::Ref<eng::Rigidbody2D> rg2d;
  std::vector<eng::Ref<CollisionControl>> collisionControl;
  eng::Ref<MovementScript> movement;
  eng::Ref<DirectionAddForce> directionI;
  float power = 0;
  float ratio = 0;
  float powerEject = 0;
  bool checking = false;
  float timer = 3;
  bool dame = true;
  bool jump = false;
  bool setOnSidedown = false;
  bool changeLimit = false;
  FlipCounter flips;  ///< `angleMove` and `addFlipTime`
  float angleMove() const { return float(flips.flips); }
  bool isAir = false;
  float timerAir = 0;
  float countSec = 0;
  int countTimeBone = 0;
  bool isShowBoneall = false;

  void _AddForceAtPosition();
  void _ADDFORCE(float launchRatio);
  void StartWithVehicles();
  void _Eject(float x, float y);
  void showBoneALL();
  void setAllRgToJump();
  void setAllToNormal();
  void setInertia(float inertia);
  void UseMagnet();
  void DisableVaneBamboo();
  void UseJoyStick();
  void UseJoyStickByBuyItem();
  void UseJoyStickByVideoAds();
  void UseJoyStickByPickItem();

  void OnCreate() override;
  void OnFixedUpdate() override;
  void OnUpdate() override;
  void OnTriggerEnter(eng::Collider2D& other) override;
  void OnTriggerStay(eng::Collider2D& other) override;
  void OnTriggerExit(eng::Collider2D& other) override;

 protected:
  // The flight's pieces the duel's ragdoll shares.
  /// Still, unhurt and without flips, as the ragdoll spawns.
  void ResetFlight();
  /// The launch push: twice the arrow's direction by power and ratio, at the
  /// arrow, off the centre of mass so the launch also spins the body.
  void PushAtArrow();
  /// The flight begins: air time from zero, not yet tumbling.
  void StartFlight();
  /// The end watch while `checking`: a slow root counts `timer` down (no
  /// damage below 2.5, true below -0.4); a moving one starts it again.
  bool WatchRest(float speed, float dt);
  /// Fast after the launch, the ragdoll tumbles: low inertia, loose joints.
  void TumbleWhenFast(float speed);
  /// Counts the time in the air; true each 1.5 s of it while `maySound`.
  bool CountAirTime(float dt, bool maySound);
  /// The character's flight sound, unless a sound already plays.
  static void PlayFlightSound(int character);
  /// Waits for `number` on the clock, then shows it with a tick.
  eng::Sequence CountdownStep(int number);
  // The countdown's text, on the level's GUI here.
  virtual void ShowCountdown(const std::string& number);
  virtual void HideCountdown();

 private:
  void ForEachBody(void (*fn)(eng::Rigidbody2D&));
  void EndOfFlight();
  eng::Sequence LaunchAtEndOfFrame();
  eng::Sequence ReleasePad(eng::Ref<class PaddingAnimationBase> pad);
  void FollowFlips();
};
