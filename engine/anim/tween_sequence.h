#pragma once
// A timeline of tweens, pauses and callbacks that plays as one. Append places
// the next piece after everything so far; Join runs a tween alongside the
// piece placed last. Pieces are placed before the sequence first runs (the
// frame after it is made); later additions are refused.
//
//   auto seq = eng::Tweens::Sequence();
//   seq.Append(eng::Tweens::To(&x, 1, 0.5f))
//      .Join(eng::Tweens::To(&y, 1, 0.25f))   // with the x tween
//      .AppendInterval(0.1f)
//      .AppendCallback([] { Done(); });        // at 0.6 s
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/time_mode.h"
#include "engine/anim/tween.h"
#include "engine/anim/tween_owner.h"
#include "engine/core/ref.h"

namespace eng {

class GameObject;

struct TweenSequenceCore {
  struct Item {
    std::shared_ptr<TweenCore> tween;  // empty for a callback
    std::function<void()> callback;
    double at = 0;  // place on the timeline (a tween's own delay comes on top)
    bool fired = false;
  };
  std::vector<Item> items;
  double duration = 0;
  double lastPlaced = 0;  // where Join puts the next tween
  TimeMode timeMode = TimeMode::Scaled;
  TweenOwner owner;
  long sceneLoad = 0;
  long madeInFrame = 0;

  double elapsed = 0;
  bool started = false;
  bool completed = false;
  bool killed = false;

  bool OwnerGone() const { return owner.Gone(); }
  bool Finished() const { return killed || completed; }
  /// Moves the timeline on by `dt`: starts, completions and callbacks that
  /// fall due run in time order (ties: in the order placed), then the running
  /// tweens take their values.
  void Step(double dt);
};

class TweenSequence {
 public:
  TweenSequence() = default;
  explicit TweenSequence(std::shared_ptr<TweenSequenceCore> core) : core_(std::move(core)) {}

  /// Places `tween` at the current end; it stops running on its own.
  TweenSequence& Append(const Tween& tween);
  /// Places `tween` where the previous piece starts, so they run together.
  TweenSequence& Join(const Tween& tween);
  TweenSequence& AppendInterval(float seconds);
  TweenSequence& AppendCallback(std::function<void()> fn);
  TweenSequence& SetTimeMode(TimeMode mode);
  /// As Tween::SetOwner: ends without callbacks once `owner` is destroyed.
  TweenSequence& SetOwner(TweenOwner owner);

  void Kill();
  bool IsActive() const { return core_ && !core_->Finished(); }
  bool IsComplete() const { return core_ && core_->completed; }
  /// Total length: the end of the last piece.
  float duration() const { return core_ ? float(core_->duration) : 0; }
  explicit operator bool() const { return core_ != nullptr; }
  const std::shared_ptr<TweenSequenceCore>& core() const { return core_; }

 private:
  bool Place(const Tween& tween, double at);
  std::shared_ptr<TweenSequenceCore> core_;
};

}  // namespace eng
