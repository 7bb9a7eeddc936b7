#pragma once
// Runs every tween and tween sequence of a world, once per frame.
//
// Registration: nothing to do. The first use of Tweens (or TweenSystem::Of)
// adds the system to the world; an app may also add it at boot with
// `world.AddSystem(std::make_unique<eng::TweenSystem>(world))`. It advances in
// FrameSystem::BeforeUpdate, after the physics steps and before the frame
// updates, so components see this frame's tweened values in OnUpdate and the
// render draws them. A tween made during a frame first moves in the next
// frame, by that frame's time: a 0.5 s tween made at any point of frame k
// completes in frame k + 32 at a frame time of 1/64 s.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/anim/tween.h"
#include "engine/anim/tween_sequence.h"
#include "engine/core/world.h"

namespace eng {

class TweenSystem : public FrameSystem {
 public:
  explicit TweenSystem(World& world) : world_(world) {}

  /// The world's tween system, added on first use.
  static TweenSystem& Of(World& world);

  /// Tweens the value read by `getter` and written by `setter` to `target`.
  /// `owner` is the object or component they reach: once it is destroyed the
  /// tween ends without touching them. The start value is read when the tween
  /// starts (after its delay), so tweens placed one after another on the same
  /// value chain.
  Tween To(TweenOwner owner, std::function<float()> getter, std::function<void(float)> setter, float target,
           float duration, Ease ease = Ease::Linear);
  /// Tweens `*value`, which `owner` (an object or component) holds.
  Tween To(TweenOwner owner, float* value, float target, float duration, Ease ease = Ease::Linear);
  /// Tweens a value that outlives every scene (a static, the world's own
  /// state); the tween is not ended by scene loads.
  Tween ToForWholeRun(float* value, float target, float duration, Ease ease = Ease::Linear);
  /// A timer: `onComplete` runs `seconds` from now (at least kMinTweenDuration).
  Tween Delay(float seconds, std::function<void()> onComplete = {});
  TweenSequence Sequence();

  /// Ends every tween and sequence tied to `owner` or one of its components,
  /// without callbacks.
  void KillOwnedBy(const GameObject* owner);
  void KillAll();
  /// Tweens and sequences that have not ended (pieces of a sequence not counted).
  size_t ActiveCount() const;

  void BeforeUpdate(World& world) override;

 private:
  struct Entry {
    std::shared_ptr<TweenCore> tween;
    std::shared_ptr<TweenSequenceCore> sequence;
  };
  std::shared_ptr<TweenCore> Make(float duration);
  void StepTween(TweenCore& t, double dt);

  World& world_;
  std::vector<Entry> entries_;  // in the order made, so callbacks run in a repeatable order
};

/// Tweens in the current world (World::Current()); see TweenSystem.
namespace Tweens {
Tween To(TweenOwner owner, std::function<float()> getter, std::function<void(float)> setter, float target,
         float duration, Ease ease = Ease::Linear);
Tween To(TweenOwner owner, float* value, float target, float duration, Ease ease = Ease::Linear);
Tween ToForWholeRun(float* value, float target, float duration, Ease ease = Ease::Linear);
Tween Delay(float seconds, std::function<void()> onComplete = {});
TweenSequence Sequence();
void KillOwnedBy(const GameObject* owner);
}  // namespace Tweens

}  // namespace eng
