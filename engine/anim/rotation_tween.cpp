#include "engine/anim/rotation_tween.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {

void RotationTween::SetStyle(int value) {
  style = value == 1 ? TweenStyle::Loop : value == 2 ? TweenStyle::PingPong : TweenStyle::Once;
}

void RotationTween::SetDuration(float seconds) {
  duration = std::isfinite(seconds) && seconds > kMinTweenDuration ? seconds : kMinTweenDuration;
}

void RotationTween::Restart() {
  elapsed_ = 0;
  forward_ = true;
  finished_ = false;
}

float RotationTween::CurrentAngle() const {
  float d = duration > kMinTweenDuration ? duration : kMinTweenDuration;
  float k = Evaluate(ease, elapsed_ / d);
  return forward_ ? from + (to - from) * k : to + (from - to) * k;
}

bool RotationTween::HasBody() const { return gameObject().GetComponent<Rigidbody2D>() != nullptr; }

void RotationTween::OnStart() { SetDuration(duration); }

void RotationTween::OnUpdate() {
  if (HasBody()) return;  // the physics steps drive it
  Advance(world().time.deltaTime);
  Apply(false);
}

void RotationTween::OnFixedUpdate() {
  if (!HasBody()) return;
  Advance(world().time.fixedDeltaTime);  // the length of the coming step
  Apply(true);
}

void RotationTween::Advance(float dt) {
  SetDuration(duration);
  if (finished_) {
    if (style == TweenStyle::Once) return;
    // A looping style again after a finished swing: go on from this end.
    finished_ = false;
    elapsed_ = 0;
    if (style == TweenStyle::PingPong) forward_ = !forward_;
    else if (!forward_) forward_ = true;
  }
  elapsed_ += dt > 0 ? dt : 0;
  while (elapsed_ >= duration) {
    if (style == TweenStyle::Once) {
      elapsed_ = duration;
      finished_ = true;
      return;
    }
    elapsed_ -= duration;
    if (style == TweenStyle::PingPong) forward_ = !forward_;
    else forward_ = true;
  }
}

void RotationTween::Apply(bool byPhysics) {
  GameObject& o = gameObject();
  float angle = CurrentAngle();
  if (!byPhysics) {
    o.localRotation = angle;
    return;
  }
  // The world rotation the local angle gives (under a mirrored parent it
  // turns the other way); the body goes there in the coming step.
  float local = o.localRotation;
  o.localRotation = angle;
  float target = o.rotation();
  o.localRotation = local;
  o.GetComponent<Rigidbody2D>()->MoveRotation(target);
}

}  // namespace eng
