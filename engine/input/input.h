#pragma once
// Per-frame input state, fed by the window or by a headless script. Events
// pushed between frames take effect at the start of the next frame.
#include <map>
#include <string>
#include <vector>

#include "engine/input/input_event.h"

namespace eng {

class Input {
 public:
  /// Queues an event for the next frame.
  void Push(const InputEvent& event) { queued_.push_back(event); }
  /// Moves the queued events into this frame's state (called by the frame loop).
  void BeginFrame();

  const std::vector<InputEvent>& frameEvents() const { return frame_; }
  bool pointerHeld() const { return pointerHeld_; }
  Vec2 pointerPosition() const { return pointer_; }
  bool pointerDownThisFrame() const { return downThisFrame_; }
  bool pointerUpThisFrame() const { return upThisFrame_; }
  float wheel() const { return wheel_; }
  bool GetKeyDown(Key key) const;
  bool GetKey(Key key) const;
  /// Something in front of the game (a platform screen) took this frame's
  /// press of `key`: the game's components no longer see it as pressed.
  void TakeKeyDown(Key key);
  /// The UI took this wheel event (it was over a list or a panel): the
  /// scene behind no longer sees it, neither in wheel() nor in the events.
  void TakeWheel(const InputEvent& event);
  bool quitRequested() const { return quit_; }

  /// Axes such as "Horizontal" and "Vertical" in -1..1: the arrow keys, or a
  /// value set by an on-screen joystick (which wins while non-zero).
  float GetAxis(const std::string& name) const;
  void SetAxisOverride(const std::string& name, float value) { overrides_[name] = value; }

 private:
  std::vector<InputEvent> queued_;
  std::vector<InputEvent> frame_;
  std::map<Key, bool> held_;
  std::vector<Key> downKeys_;
  std::map<std::string, float> overrides_;
  Vec2 pointer_;
  bool pointerHeld_ = false, downThisFrame_ = false, upThisFrame_ = false, quit_ = false;
  float wheel_ = 0;
};

}  // namespace eng
