/*
 * Builds a timeline of tweens and callbacks, then plays it. The building calls fix each piece's
 * time while nothing has run yet. Step gathers what falls due, runs it in time order and then
 * applies values to the tweens still running. Place marks its tweens as nested, which makes the
 * tween system leave them to the sequence's clock.
 */
#include "engine/anim/tween_sequence.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/game_object.h"

namespace eng {

void TweenSequenceCore::Step(double dt) {
  started = true;
  elapsed += dt;
  // The tolerance lets a sum of frame times that lands just short of a mark still reach it.
  const double now = elapsed + kTimeEpsilon;

  struct Mark {
    double at;
    size_t item;
    bool end;
  };
  // One long step can pass several marks. With a tween from 0 to 0.5 and a callback at 0.6, a step
  // of 1 s runs the start, the completion and the callback in that order.
  std::vector<Mark> due;
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& it = items[i];
    if (!it.tween) {
      if (!it.fired && it.at <= now) due.push_back({it.at, i, false});
      continue;
    }
    const double start = it.at + it.tween->delay;
    const double end = start + it.tween->duration;
    if (!it.tween->started && start <= now) due.push_back({start, i, false});
    if (!it.tween->completed && end <= now) due.push_back({end, i, true});
  }
  std::stable_sort(due.begin(), due.end(), [](const Mark& a, const Mark& b) {
    if (a.at != b.at) return a.at < b.at;
    // At equal times the earlier piece goes first, so a tween ending at 0.5 completes before the
    // next one starts at 0.5 and reads its start value.
    if (a.item != b.item) return a.item < b.item;
    return !a.end && b.end;
  });

  for (const Mark& m : due) {
    if (killed) return;
    Item& it = items[m.item];
    if (!it.tween) {
      // Set before the call, so a callback that steps the sequence again does not run twice.
      it.fired = true;
      if (it.callback) {
        auto fn = it.callback;
        fn();
      }
      continue;
    }
    TweenCore& t = *it.tween;
    if (t.killed || t.OwnerGone()) continue;
    if (!m.end) {
      if (!t.started) t.Start();
    } else if (!t.completed) {
      if (!t.started) t.Start();
      if (!t.killed) t.Complete();
    }
  }
  if (killed) return;

  for (const Item& it : items) {
    if (!it.tween) continue;
    TweenCore& t = *it.tween;
    // A piece placed at 0.5 with a delay of 0.1 is at local time 0.15 when the timeline is at
    // 0.75.
    if (t.started && !t.Finished() && !t.OwnerGone()) t.ApplyAt(elapsed - it.at - t.delay);
  }
  if (now >= duration) completed = true;
}

bool TweenSequence::Place(const Tween& tween, double at) {
  if (!core_ || !tween) return false;
  TweenCore& t = *tween.core();
  if (core_->started || t.started || t.elapsed > 0 || t.nested || t.Finished()) {
    // A piece must be placed before anything runs, or the timeline would be rewritten under way.
    std::fprintf(stderr, "TweenSequence: a tween can be placed only before it or the sequence has run\n");
    return false;
  }
  t.nested = true;
  core_->items.push_back({tween.core(), {}, at, false});
  core_->lastPlaced = at;
  // The maximum keeps a short joined tween from pulling the end back: 0.25 s beside 0.5 s leaves
  // 0.5.
  core_->duration = std::max(core_->duration, at + t.delay + t.duration);
  return true;
}

TweenSequence& TweenSequence::Append(const Tween& tween) {
  if (core_) Place(tween, core_->duration);
  return *this;
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
  if (core_) Place(tween, core_->lastPlaced);
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  if (!core_ || core_->started) return *this;
  // The pause counts as a piece: after 0.1 s added at 0.5, Join places at 0.5 and Append at 0.6.
  core_->lastPlaced = core_->duration;
  core_->duration += seconds > 0 ? seconds : 0;
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> fn) {
  if (!core_ || core_->started) return *this;
  core_->items.push_back({nullptr, std::move(fn), core_->duration, false});
  core_->lastPlaced = core_->duration;
  return *this;
}

TweenSequence& TweenSequence::SetTimeMode(TimeMode mode) {
  if (core_) core_->timeMode = mode;
  return *this;
}

TweenSequence& TweenSequence::SetOwner(TweenOwner owner) {
  if (core_) core_->owner = std::move(owner);
  return *this;
}

void TweenSequence::Kill() {
  if (core_) core_->killed = true;
}

}  // namespace eng
