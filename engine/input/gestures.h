#pragma once
// Touch gestures recognised from the frame's pointer events: a drag (pan), a
// tap and a one-finger rotate. Each reports its state changes through one
// callback. A gesture may be limited to a touch area (an object: a touch
// must start on it) and tracks at most `maxTouches` touches. Gestures run
// in the order they were added, all of them at once.
//
// An ended event still counts the touch that lifted; a cancelled touch ends
// its gesture the same way. Adding or removing gestures inside a callback is
// safe: the change takes effect from the next event.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/input/input_event.h"

namespace eng {

class GameObject;

enum class GestureState { Possible, Began, Executing, Ended };

class GestureRecognizer {
 public:
  virtual ~GestureRecognizer() = default;

  std::function<void(GestureRecognizer&)> StateUpdated;
  /// A touch must start on this object (see TouchQueries::HitsObject); none:
  /// anywhere on the screen.
  Ref<GameObject> area;
  int maxTouches = 1;

  GestureState state() const { return state_; }
  /// Touches the gesture follows now (still counting one lifting in Ended).
  int trackedTouches() const { return int(touches_.size()); }
  /// Screen pixels (top-left origin): the mean of the tracked touches.
  Vec2 focus() const { return focus_; }
  /// Movement of the focus since the previous update, in screen pixels.
  Vec2 delta() const { return delta_; }
  /// Where the first touch of the gesture went down.
  Vec2 startFocus() const { return start_; }
  /// A touch was added in this update (the start counts).
  bool justGainedTouches() const { return gained_; }
  /// Drops the tracked touches and goes back to Possible without an event.
  void Reset();

  /// Called by the library for each pointer event of the frame.
  void HandleEvent(World& world, const InputEvent& event, float time);

 protected:
  struct Touch {
    int id;
    Vec2 position, start;
  };
  virtual void OnTouchesChanged(World& world, float time, bool lifted) = 0;
  void SetState(GestureState s);
  void Report() {
    if (StateUpdated) StateUpdated(*this);
  }

  std::vector<Touch> touches_;
  GestureState state_ = GestureState::Possible;
  Vec2 focus_, lastFocus_, delta_, start_;
  bool gained_ = false;
};

/// A drag of one or more fingers. It begins once the focus has moved
/// `thresholdPixels` from where it went down (at once for 0). After moving
/// slower than `restartSpeed` pixels a second for `restartTime` seconds the
/// threshold applies again before it moves on.
class PanGesture : public GestureRecognizer {
 public:
  float thresholdPixels = 0;
  float restartSpeed = 0, restartTime = 0;

 protected:
  void OnTouchesChanged(World& world, float time, bool lifted) override;

 private:
  Vec2 anchor_;
  bool waiting_ = true;
  float slowSince_ = -1, lastTime_ = 0;
};

/// One tap: down and up on the area within `maxMovePixels` and `maxSeconds`.
/// Reports Ended when recognised.
class TapGestureRecognizer : public GestureRecognizer {
 public:
  float maxMovePixels = 12;
  float maxSeconds = 0.6f;

 protected:
  void OnTouchesChanged(World& world, float time, bool lifted) override;

 private:
  float downTime_ = 0;
};

/// A one-finger turn about a pivot: `angleDelta` is the turn since the last
/// update in degrees, counter-clockwise as seen on the screen.
class OneFingerRotateGesture : public GestureRecognizer {
 public:
  /// The pivot's screen position, asked at every update.
  std::function<Vec2()> pivot;
  float angleDelta() const { return angleDelta_; }

 protected:
  void OnTouchesChanged(World& world, float time, bool lifted) override;

 private:
  float lastAngle_ = 0;
  float angleDelta_ = 0;
};

/// The world's gesture library: a frame system that feeds the registered
/// gestures before the frame updates.
class GestureLibrary : public FrameSystem {
 public:
  /// The world's library; created on first use.
  static GestureLibrary& Of(World& world);
  /// The world's library if it has one.
  static GestureLibrary* Find(World& world);

  /// Registers a gesture; again is harmless.
  void Add(const std::shared_ptr<GestureRecognizer>& gesture);
  void Remove(const GestureRecognizer* gesture);
  bool Contains(const GestureRecognizer* gesture) const;

  /// Gestures outlive scene loads: their owners remove them when switched
  /// off or destroyed.
  void BeforeUpdate(World& world) override;

 private:
  std::vector<std::shared_ptr<GestureRecognizer>> gestures_;
};

}  // namespace eng
