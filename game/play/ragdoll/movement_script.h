#pragma once
// Fan (vane) flight: while switched on, the root body is pushed and turned by
// the joystick's two axes and the ragdoll floats with a tenth of gravity.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class Rigidbody2D;
}

class MovementScript : public eng::Component {
 public:
  static inline eng::Ref<MovementScript> Instance;

  // Configuration.
  float moveSpeed = 0.35f;      ///< velocity added per unit of input per physics step
  float smooth = 25.0f;         ///< largest turn (degrees) accepted in one step
  float power = 1500.0f;        ///< push strength of add_force
  float timeLockControl = 0.3f; ///< input lock after a push, scaled seconds

  // State.
  float h = 0, v = 0;
  float angleTemp = 0;
  float distance = 0, distanceLate = 0;
  eng::Ref<eng::Rigidbody2D> rigi2d;
  std::vector<eng::Ref<eng::Rigidbody2D>> rigi2dAll;  ///< the root first
  bool isUp = false;
  bool isAdded = false;
  bool blocked = false;
  bool delayBlock = false;

  void TurnOnScript() { SetEnabled(true); }
  void TurnOffScript();
  void setHV(float horizontal, float vertical) { h = horizontal, v = vertical; }
  void SetGravity(float g);
  void add_force(float x, float y);
  /// An angle difference in degrees as the turn in (−180, 180].
  static float WrappedDifference(float degrees);

  void OnCreate() override;
  void OnFixedUpdate() override;
  void OnCollisionEnter(const eng::Collision2D& collision) override;

 private:
  eng::Sequence PlatformPause();
  eng::Sequence PushLock();
};
