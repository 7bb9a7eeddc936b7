#pragma once
// A tween: moves one float from its value at the start to a target over a
// duration, along an easing curve; with no value it is a plain timer. Made
// through Tweens (tween_system.h); a Tween is a handle that stays safe to
// keep after the tween has ended or its world is gone.
//
//   eng::Tweens::To(this, &alpha, 1.0f, 0.3f, eng::Ease::OutQuad)  // ends, without callbacks,
//       .OnComplete([this] { Hide(); });                           // once `this` is destroyed
#include <functional>
#include <memory>

#include "engine/anim/easing.h"
#include "engine/anim/time_mode.h"
#include "engine/anim/tween_owner.h"
#include "engine/core/ref.h"

namespace eng {

class GameObject;

/// Shortest tween: a zero or negative duration still lasts this long.
inline constexpr float kMinTweenDuration = 0.01f;

/// The shared state of one tween; game code uses the Tween handle.
struct TweenCore {
  std::function<float()> getter;  // empty for a timer
  std::function<void(float)> setter;
  float from = 0;
  float to = 1;
  double duration = kMinTweenDuration;
  double delay = 0;
  Ease ease = Ease::Linear;
  TimeMode timeMode = TimeMode::Scaled;
  TweenOwner owner;
  bool wholeRun = false;  // survives scene loads without an owner
  long sceneLoad = 0;     // the world's scene load count when made
  long madeInFrame = 0;   // first moves in the frame after
  std::function<void()> onStart;
  std::function<void()> onComplete;

  double elapsed = 0;
  bool started = false;
  bool completed = false;
  bool killed = false;
  bool nested = false;  // driven by a sequence, not on its own

  bool OwnerGone() const { return owner.Gone(); }
  /// Ends at a scene load: neither owned nor made for the whole run.
  bool EndsWithScene() const { return !owner.IsSet() && !wholeRun; }
  bool Finished() const { return killed || completed; }
  /// Takes the start value and runs onStart.
  void Start();
  /// Sets the value `seconds` into the tween (after its delay).
  void ApplyAt(double seconds);
  /// Sets the exact target and runs onComplete.
  void Complete();
};

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  Tween& SetEase(Ease ease);
  /// Seconds to wait before starting. Inside a sequence it shifts the tween's
  /// place; set it before placing the tween.
  Tween& SetDelay(float seconds);
  /// Scaled (default) or real time. A tween inside a sequence follows the sequence's.
  Tween& SetTimeMode(TimeMode mode);
  /// Ties the tween to `owner` (an object or a component): once it is
  /// destroyed the tween ends without calling anything. A tween on a value
  /// always has one. An unowned timer ends at the next scene load, so its
  /// callbacks never reach a scene that is gone; tie timers that must outlive
  /// a load to a persistent object.
  Tween& SetOwner(TweenOwner owner);
  Tween& OnStart(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);

  /// Stops at once, without completing and without callbacks.
  void Kill();
  /// Not yet complete and not killed.
  bool IsActive() const { return core_ && !core_->Finished(); }
  bool IsComplete() const { return core_ && core_->completed; }
  float duration() const { return core_ ? float(core_->duration) : 0; }
  explicit operator bool() const { return core_ != nullptr; }
  const std::shared_ptr<TweenCore>& core() const { return core_; }

 private:
  std::shared_ptr<TweenCore> core_;
};

}  // namespace eng
