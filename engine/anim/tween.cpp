/*
 * Carries out the steps of one tween and the chained setters that configure it. Start comes before
 * ApplyAt because it reads the value to move from. The setters write to the shared core, so copies
 * of a handle change the same tween; an empty handle ignores them.
 */
#include "engine/anim/tween.h"

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace eng {

void TweenCore::Start() {
  started = true;
  if (getter) from = getter();
  if (onStart) {
    auto fn = onStart;  // copy: the callback may replace itself
    fn();
  }
}

void TweenCore::ApplyAt(double seconds) {
  if (!setter) return;
  // A zero duration counts as fully played, which also avoids dividing by zero.
  float t = duration > 0 ? float(seconds / duration) : 1.0f;
  setter(Lerp(from, to, Evaluate(ease, t)));
}

void TweenCore::Complete() {
  // Set before the callback, so a handle queried inside it already reads as complete.
  completed = true;
  if (setter) setter(to);  // exactly the target, whatever the curve rounds to
  if (onComplete) {
    auto fn = onComplete;
    fn();
  }
}

Tween& Tween::SetEase(Ease ease) {
  if (core_) core_->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (core_) core_->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetTimeMode(TimeMode mode) {
  if (core_) core_->timeMode = mode;
  return *this;
}

Tween& Tween::SetOwner(TweenOwner owner) {
  if (core_) core_->owner = std::move(owner);
  return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
  if (core_) core_->onStart = std::move(fn);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (core_) core_->onComplete = std::move(fn);
  return *this;
}

void Tween::Kill() {
  if (core_) core_->killed = true;
}

}  // namespace eng
