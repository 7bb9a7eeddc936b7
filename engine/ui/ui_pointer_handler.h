#pragma once
// A component that takes pointer input from the UI event system. The system
// hit-tests a pointer, then walks up from the element hit to the nearest
// handler that wants that kind of event: presses (down, up, click), drags,
// or wheel scrolls. Only active, enabled handlers are considered.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

struct UIPointerEvent {
  int pointerId = 0;
  Vec2 position;       ///< Screen pixels.
  Vec2 pressPosition;  ///< Where this pointer went down.
  Vec2 delta;          ///< Pixels moved since the previous event of this pointer.
  float wheel = 0;     ///< Scroll amount, positive away from the user.
};

class UIPointerHandler : public Component {
 public:
  virtual bool HandlesPress() const { return false; }
  virtual bool HandlesDrag() const { return false; }
  virtual bool HandlesScroll() const { return false; }

  virtual void OnPointerDown(const UIPointerEvent&) {}
  /// The pointer that went down on this handler went up (anywhere), or the
  /// press was taken over by a drag.
  virtual void OnPointerUp(const UIPointerEvent&) {}
  /// Up over the same handler that the pointer went down on.
  virtual void OnPointerClick(const UIPointerEvent&) {}
  virtual void OnBeginDrag(const UIPointerEvent&) {}
  virtual void OnDrag(const UIPointerEvent&) {}
  virtual void OnEndDrag(const UIPointerEvent&) {}
  virtual void OnScroll(const UIPointerEvent&) {}
};

}  // namespace eng
