/*
 * Turns the events queued between frames into one frame's input state. BeginFrame replays them in
 * arrival order, so positions and held flags end at their latest value while presses, releases and
 * wheel movement accumulate. The queries read that result, and the Take methods remove input from
 * both the derived state and the event list, so the two agree.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace eng {

void Input::BeginFrame() {
  frame_.swap(queued_);
  queued_.clear();
  // Only per-frame results reset; held keys, pointer position and quit carry over. A press and
  // release in one frame sets both flags yet leaves pointerHeld_ false.
  downThisFrame_ = upThisFrame_ = false;
  wheel_ = 0;
  downKeys_.clear();
  for (const InputEvent& e : frame_) {
    switch (e.kind) {
      case InputEvent::Kind::PointerDown:
        if (e.modifier) break;
        pointer_ = e.position;
        pointerHeld_ = true;
        downThisFrame_ = true;
        break;
      case InputEvent::Kind::PointerMove:
        if (!e.modifier) pointer_ = e.position;
        break;
      case InputEvent::Kind::PointerUp:
      case InputEvent::Kind::PointerCancel:
        if (e.modifier) break;
        pointer_ = e.position;
        pointerHeld_ = false;
        upThisFrame_ = true;
        break;
      case InputEvent::Kind::Wheel: wheel_ += e.wheel; break;
      case InputEvent::Kind::KeyDown:
        // A repeated KeyDown without a KeyUp between is not a new press.
        if (!held_[e.key]) downKeys_.push_back(e.key);
        held_[e.key] = true;
        break;
      case InputEvent::Kind::KeyUp: held_[e.key] = false; break;
      case InputEvent::Kind::Quit: quit_ = true; break;
      case InputEvent::Kind::Text:
      case InputEvent::Kind::Resize:
      case InputEvent::Kind::FocusGained:
      case InputEvent::Kind::FocusLost: break;
    }
  }
}

bool Input::GetKeyDown(Key key) const { return std::find(downKeys_.begin(), downKeys_.end(), key) != downKeys_.end(); }

// held_ is untouched, so GetKey still reports the key down.
void Input::TakeKeyDown(Key key) {
  downKeys_.erase(std::remove(downKeys_.begin(), downKeys_.end(), key), downKeys_.end());
  std::erase_if(frame_, [key](const InputEvent& e) { return e.kind == InputEvent::Kind::KeyDown && e.key == key; });
}

void Input::TakeWheel(const InputEvent& event) {
  auto it = std::find_if(frame_.begin(), frame_.end(), [&](const InputEvent& e) {
    return e.kind == InputEvent::Kind::Wheel && e.wheel == event.wheel && e.position == event.position;
  });
  // No match, for instance an event already taken, leaves the total unchanged.
  if (it == frame_.end()) return;
  wheel_ -= it->wheel;
  frame_.erase(it);
}

bool Input::GetKey(Key key) const {
  auto it = held_.find(key);
  return it != held_.end() && it->second;
}

float Input::GetAxis(const std::string& name) const {
  auto it = overrides_.find(name);
  // A zero override falls through to the arrow keys.
  if (it != overrides_.end() && it->second != 0) return it->second;
  // Both keys held give 1 - 1 = 0.
  if (name == "Horizontal") return float(GetKey(Key::Right)) - float(GetKey(Key::Left));
  if (name == "Vertical") return float(GetKey(Key::Up)) - float(GetKey(Key::Down));
  return 0;
}

}  // namespace eng
