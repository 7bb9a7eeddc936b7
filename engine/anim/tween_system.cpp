/*
 * Makes tweens and sequences for a world and steps them once per frame. The making calls store a
 * new core in `entries_` and return a handle built on it. BeforeUpdate walks the entries in order,
 * ends those whose owner or scene is gone, advances the others and finally drops what has
 * finished. Killing just sets a flag, so a callback may do it in the middle of that walk. The
 * functions in the Tweens namespace forward to the system of the current world.
 */
#include "engine/anim/tween_system.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/game_object.h"

namespace eng {

TweenSystem& TweenSystem::Of(World& world) {
  if (auto* system = world.GetSystem<TweenSystem>()) return *system;
  return *world.AddSystem(std::make_unique<TweenSystem>(world));
}

std::shared_ptr<TweenCore> TweenSystem::Make(float duration) {
  auto core = std::make_shared<TweenCore>();
  // Even a Delay of 0 gets a positive length and completes through an ordinary step, not inside
  // the call that made it.
  core->duration = std::max(duration, kMinTweenDuration);
  core->sceneLoad = world_.sceneLoadCount();
  core->madeInFrame = world_.time.frameCount;
  entries_.push_back({core, nullptr});
  return core;
}

Tween TweenSystem::To(TweenOwner owner, std::function<float()> getter, std::function<void(float)> setter,
                      float target, float duration, Ease ease) {
  // The getter and setter reach into something that can be destroyed; the owner is what tells the
  // system to stop calling them.
  if (!owner.IsSet()) throw std::invalid_argument("TweenSystem::To: a tween on a value needs its owner");
  auto core = Make(duration);
  core->owner = std::move(owner);
  core->getter = std::move(getter);
  core->setter = std::move(setter);
  core->to = target;
  core->ease = ease;
  return Tween(core);
}

Tween TweenSystem::To(TweenOwner owner, float* value, float target, float duration, Ease ease) {
  if (!value) throw std::invalid_argument("TweenSystem::To: no value to tween");
  // The lambdas keep the bare pointer, so `value` has to stay valid for as long as `owner` lives.
  return To(std::move(owner), [value] { return *value; }, [value](float v) { *value = v; }, target, duration, ease);
}

// There is no owner to check here, so `value` must stay valid until the tween has ended or been
// killed.
Tween TweenSystem::ToForWholeRun(float* value, float target, float duration, Ease ease) {
  if (!value) throw std::invalid_argument("TweenSystem::ToForWholeRun: no value to tween");
  auto core = Make(duration);
  core->getter = [value] { return *value; };
  core->setter = [value](float v) { *value = v; };
  core->to = target;
  core->ease = ease;
  core->wholeRun = true;
  return Tween(core);
}

Tween TweenSystem::Delay(float seconds, std::function<void()> onComplete) {
  // With no getter or setter this is a plain entry that goes through the same steps and exists for
  // its completion.
  auto core = Make(seconds);
  core->onComplete = std::move(onComplete);
  return Tween(core);
}

TweenSequence TweenSystem::Sequence() {
  auto core = std::make_shared<TweenSequenceCore>();
  core->sceneLoad = world_.sceneLoadCount();
  core->madeInFrame = world_.time.frameCount;
  entries_.push_back({nullptr, core});
  return TweenSequence(core);
}

void TweenSystem::KillOwnedBy(const GameObject* owner) {
  if (!owner) return;
  for (auto& e : entries_) {
    if (e.tween && e.tween->owner.BelongsTo(owner)) e.tween->killed = true;
    if (e.sequence) {
      if (e.sequence->owner.BelongsTo(owner)) e.sequence->killed = true;
      // Pieces may have other owners than their sequence. They are searched here because their own
      // entries are dropped at the end of a pass. A killed piece is skipped while the rest of the
      // timeline plays on at its set times.
      for (auto& item : e.sequence->items)
        if (item.tween && item.tween->owner.BelongsTo(owner)) item.tween->killed = true;
    }
  }
}

void TweenSystem::KillAll() {
  for (auto& e : entries_) {
    if (e.tween) e.tween->killed = true;
    if (e.sequence) e.sequence->killed = true;
  }
}

size_t TweenSystem::ActiveCount() const {
  return size_t(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
    // An entry holds either a tween or a sequence, so a missing tween means the sequence is there.
    return e.tween ? !e.tween->nested && !e.tween->Finished() : !e.sequence->Finished();
  }));
}

// `elapsed` counts the delay too. With a delay of 0.2, a duration of 0.5 and steps of 0.25, the
// first step starts the tween and applies local time 0.05, the second applies 0.3, and the third
// reaches 0.55 and completes it.
void TweenSystem::StepTween(TweenCore& t, double dt) {
  t.elapsed += dt;
  if (!t.started) {
    if (t.elapsed + kTimeEpsilon < t.delay) return;
    t.Start();
    // If the tween was killed during Start, no value may be written after it.
    if (t.killed) return;
  }
  const double local = t.elapsed - t.delay;
  if (local + kTimeEpsilon >= t.duration) {
    t.Complete();
  } else {
    t.ApplyAt(local);
  }
}

void TweenSystem::BeforeUpdate(World& world) {
  const Time& time = world.time;
  const long scene = world.sceneLoadCount();
  // Index loop over the entries present at the start: callbacks may add
  // tweens. Those made this frame wait for the next, whichever system made them.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    // The copied pointers also keep the core alive while its callbacks run.
    Entry e = entries_[i];  // copy: the vector may grow during the callbacks
    if (e.tween) {
      TweenCore& t = *e.tween;
      if (t.nested || t.Finished()) continue;
      if (t.OwnerGone() || (t.EndsWithScene() && t.sceneLoad != scene)) {
        t.killed = true;
        continue;
      }
      if (t.madeInFrame == time.frameCount) continue;
      StepTween(t, t.timeMode == TimeMode::Scaled ? time.deltaTime : time.unscaledDeltaTime);
    } else {
      TweenSequenceCore& s = *e.sequence;
      if (s.Finished()) continue;
      // A sequence with an owner lives across scene loads and ends with that owner; one without
      // ends when the scene count changes.
      if (s.OwnerGone() || (!s.owner.IsSet() && s.sceneLoad != scene)) {
        s.killed = true;
        continue;
      }
      if (s.madeInFrame == time.frameCount) continue;
      s.Step(s.timeMode == TimeMode::Scaled ? time.deltaTime : time.unscaledDeltaTime);
    }
  }
  // Removal waits until the walk is over because it shifts the indexes. Nested tweens lose their
  // entry here too, but the sequence's items keep them alive.
  std::erase_if(entries_, [](const Entry& e) {
    return e.tween ? e.tween->nested || e.tween->Finished() : e.sequence->Finished();
  });
}

namespace Tweens {
namespace {
TweenSystem& Current() {
  World* world = World::Current();
  if (!world) throw std::logic_error("Tweens: no world is running");
  return TweenSystem::Of(*world);
}
}  // namespace

Tween To(TweenOwner owner, std::function<float()> getter, std::function<void(float)> setter, float target,
         float duration, Ease ease) {
  return Current().To(std::move(owner), std::move(getter), std::move(setter), target, duration, ease);
}
Tween To(TweenOwner owner, float* value, float target, float duration, Ease ease) {
  return Current().To(std::move(owner), value, target, duration, ease);
}
Tween ToForWholeRun(float* value, float target, float duration, Ease ease) {
  return Current().ToForWholeRun(value, target, duration, ease);
}
Tween Delay(float seconds, std::function<void()> onComplete) {
  return Current().Delay(seconds, std::move(onComplete));
}
TweenSequence Sequence() { return Current().Sequence(); }
void KillOwnedBy(const GameObject* owner) { Current().KillOwnedBy(owner); }
}  // namespace Tweens

}  // namespace eng
