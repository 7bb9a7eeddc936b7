#pragma once
// Turns its object between two local rotations, as a component that can be
// switched on and off and whose loop style can change while it runs. With a
// body on the object it moves the body by angular velocity each physics step,
// so a kinematic body pushes what it strikes (a set rotation would pass
// through); without one it writes the local rotation each frame.
//
// Styles: Once plays one swing from `from` to `to` and stops there; Loop
// restarts each swing from `from`; PingPong swings back and forth. Switching
// to Once lets the current swing end, then stops; switching back to a looping
// style (or on again) goes on from where it stopped.
#include "engine/anim/easing.h"
#include "engine/core/component.h"

namespace eng {

enum class TweenStyle { Once = 0, Loop = 1, PingPong = 2 };

class RotationTween : public Component {
 public:
  float from = 0;      ///< local rotation (degrees) at the start of a forward swing
  float to = 90;       ///< local rotation at its end
  float duration = 1;  ///< seconds of scaled time per swing
  Ease ease = Ease::Linear;
  TweenStyle style = TweenStyle::Once;

  /// Sets the style by its number (0 once, 1 loop, 2 ping-pong); any other
  /// number means once.
  void SetStyle(int value);
  /// Seconds per swing; a duration that is not a positive number becomes the
  /// shortest tween.
  void SetDuration(float seconds);
  /// Back to the start of a forward swing.
  void Restart();

  /// The local rotation the tween wants now.
  float CurrentAngle() const;
  /// A Once tween that played its swing to the end.
  bool finished() const { return finished_; }
  /// Swinging from `from` towards `to` (false on the way back).
  bool forward() const { return forward_; }

  void OnStart() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;

 private:
  void Advance(float dt);
  void Apply(bool byPhysics);
  bool HasBody() const;

  float elapsed_ = 0;
  bool forward_ = true;
  bool finished_ = false;
};

}  // namespace eng
