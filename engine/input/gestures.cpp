/*
 * Feeds each pointer event of the frame to the registered gestures and turns it into state changes
 * reported through their callback. GestureLibrary::BeforeUpdate calls HandleEvent, which updates
 * the tracked touches, focus and delta, then hands over to the gesture's own OnTouchesChanged to
 * choose the state. A lifting touch stays in touches_ until that call returns, so the gestures
 * read "lifted with one touch left" as the last finger going up.
 */
#include "engine/input/gestures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/touch_queries.h"

namespace eng {

// Values kept by the derived gestures need no clearing here, because the next first touch sets
// them again.
void GestureRecognizer::Reset() {
  touches_.clear();
  state_ = GestureState::Possible;
  delta_ = {};
  gained_ = false;
}

// The state is stored before the callback runs, so the callback reads the new one. Setting the
// same state again still reports, which is how a running drag delivers every move.
void GestureRecognizer::SetState(GestureState s) {
  state_ = s;
  Report();
}

void GestureRecognizer::HandleEvent(World& world, const InputEvent& e, float time) {
  if (e.modifier) return;  // a camera drag, not a touch
  using K = InputEvent::Kind;
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == e.pointerId; });
  gained_ = false;
  bool lifted = false;
  if (e.kind == K::PointerDown) {
    // A second down for a tracked id, or one beyond maxTouches, is dropped and leaves the focus as
    // it was.
    if (it != touches_.end() || int(touches_.size()) >= maxTouches) return;
    if (area) {
      GameObject* a = area.Get();
      auto p = TouchQueries::ScreenToWorld(world, e.position);
      if (!a || !a->activeInHierarchy() || !p || !TouchQueries::HitsObject(*a, *p)) return;
    } else if (!touches_.empty() || state_ == GestureState::Possible) {
      // A touch anywhere: any is taken.
    }
    touches_.push_back({e.pointerId, e.position, e.position});
    gained_ = true;
  } else if (e.kind == K::PointerMove) {
    if (it == touches_.end()) return;
    it->position = e.position;
  } else if (e.kind == K::PointerUp || e.kind == K::PointerCancel) {
    if (it == touches_.end()) return;
    it->position = e.position;
    lifted = true;
  } else {
    return;
  }
  // At least one touch is tracked on every path that gets here, so the division below is never by
  // zero.
  Vec2 sum;
  for (const Touch& t : touches_) sum += t.position;
  Vec2 newFocus = sum / float(touches_.size());
  // A touch joining or leaving moves the mean, not the fingers.
  delta_ = gained_ && touches_.size() > 1 ? Vec2{} : (gained_ ? Vec2{} : newFocus - focus_);
  if (gained_ && touches_.size() == 1) lastFocus_ = start_ = newFocus;
  focus_ = newFocus;
  OnTouchesChanged(world, time, lifted);
  if (lifted) {
    // Searched again by id because the callback may have called Reset, which empties touches_ and
    // invalidates the iterator found above.
    std::erase_if(touches_, [&](const Touch& t) { return t.id == e.pointerId; });
    if (touches_.empty()) {
      state_ = GestureState::Possible;
    } else {
      Vec2 rest;
      for (const Touch& t : touches_) rest += t.position;
      // Refocus on the fingers that stay, so the next delta does not jump: with touches at x 100
      // and 200 the focus is 150; once the second lifts it becomes 100, and a move to 105 gives 5,
      // not -45.
      focus_ = rest / float(touches_.size());
    }
  }
}

// --- pan ----------------------------------------------------------------------

void PanGesture::OnTouchesChanged(World&, float time, bool lifted) {
  bool started = state_ == GestureState::Began || state_ == GestureState::Executing;
  if (lifted) {
    if (started && touches_.size() == 1) SetState(GestureState::Ended);
    else if (!started && touches_.size() == 1) state_ = GestureState::Possible;
    return;
  }
  if (gained_ && touches_.size() == 1) {
    anchor_ = focus_;
    waiting_ = true;
    slowSince_ = -1;
    lastTime_ = time;
  }
  if (!started) {
    // With a threshold of 0 this already holds on the down event, so Began is reported before any
    // movement.
    if (thresholdPixels <= 0 || (focus_ - anchor_).Length() >= thresholdPixels) {
      waiting_ = false;
      SetState(GestureState::Began);
    }
    return;
  }
  if (gained_) {
    // A finger joined a running drag: the mover takes its grab again.
    SetState(GestureState::Executing);
    return;
  }
  // Slow for long enough: the threshold applies again.
  float dt = time - lastTime_;
  lastTime_ = time;
  // Events of one frame share the same time, so later ones have dt 0 and skip the speed test,
  // which would divide by it.
  if (restartTime > 0 && dt > 0) {
    float speed = delta_.Length() / dt;
    if (speed < restartSpeed) {
      if (slowSince_ < 0) slowSince_ = time;
      // With restartTime 0.5, a drag slow since 2.0 is held again from the first slow event at 2.5
      // or later. While it stays slow, each measured event moves the anchor along, so distance
      // does not build up.
      if (time - slowSince_ >= restartTime) {
        waiting_ = true;
        anchor_ = focus_;
      }
    } else {
      slowSince_ = -1;
    }
  }
  // Moves held back here are not made up later: the next report's delta covers only its own event.
  if (waiting_) {
    if ((focus_ - anchor_).Length() < thresholdPixels) return;
    waiting_ = false;
  }
  SetState(GestureState::Executing);
}

// --- tap ----------------------------------------------------------------------

void TapGestureRecognizer::OnTouchesChanged(World&, float time, bool lifted) {
  if (gained_) {
    downTime_ = time;
    return;
  }
  if (!lifted || touches_.size() != 1) return;
  const Touch& t = touches_.front();
  // Distance is taken from start to lift, not along the path. Moving 6 and 8 pixels is 10 and
  // passes the default 12; a failed tap reports nothing.
  if ((t.position - t.start).Length() <= maxMovePixels && time - downTime_ <= maxSeconds) SetState(GestureState::Ended);
}

// --- one-finger rotate ---------------------------------------------------------

void OneFingerRotateGesture::OnTouchesChanged(World&, float, bool lifted) {
  Vec2 p = pivot ? pivot() : Vec2{};
  Vec2 d = focus_ - p;
  // Screen y points down: negate it for a counter-clockwise angle.
  float angle = std::atan2(-d.y, d.x) * kRadToDeg;
  if (lifted) {
    if (touches_.size() == 1) {
      angleDelta_ = 0;
      SetState(GestureState::Ended);
    }
    return;
  }
  // A new finger shifts the focus, so the reference angle is taken afresh and the join does not
  // count as a turn.
  if (gained_) {
    lastAngle_ = angle;
    angleDelta_ = 0;
    if (touches_.size() == 1) SetState(GestureState::Began);
    return;
  }
  // Take the short way round where atan2 wraps: from 179 to -179 is -358, which becomes a turn of
  // 2 degrees.
  float a = angle - lastAngle_;
  while (a > 180) a -= 360;
  while (a < -180) a += 360;
  angleDelta_ = a;
  lastAngle_ = angle;
  SetState(GestureState::Executing);
}

// --- library ------------------------------------------------------------------

GestureLibrary& GestureLibrary::Of(World& world) {
  if (auto* lib = world.GetSystem<GestureLibrary>()) return *lib;
  return *world.AddSystem(std::make_unique<GestureLibrary>());
}

GestureLibrary* GestureLibrary::Find(World& world) { return world.GetSystem<GestureLibrary>(); }

void GestureLibrary::Add(const std::shared_ptr<GestureRecognizer>& gesture) {
  if (!gesture || Contains(gesture.get())) return;
  gestures_.push_back(gesture);
}

void GestureLibrary::Remove(const GestureRecognizer* gesture) {
  std::erase_if(gestures_, [gesture](const auto& g) { return g.get() == gesture; });
}

bool GestureLibrary::Contains(const GestureRecognizer* gesture) const {
  return std::any_of(gestures_.begin(), gestures_.end(), [gesture](const auto& g) { return g.get() == gesture; });
}

void GestureLibrary::BeforeUpdate(World& world) {
  // Copied because a callback that reaches Input::TakeKeyDown erases from the live list during
  // this loop.
  const std::vector<InputEvent> events = world.input.frameEvents();
  const float time = float(world.time.unscaledTime);
  for (const InputEvent& e : events) {
    // A snapshot: callbacks may add or remove gestures.
    auto snapshot = gestures_;
    // The snapshot's shared pointers keep a gesture alive while its own callback removes it;
    // Contains skips one that an earlier gesture removed during this event.
    for (auto& g : snapshot)
      if (Contains(g.get())) g->HandleEvent(world, e, time);
  }
}

}  // namespace eng
