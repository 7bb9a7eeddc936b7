#pragma once
// A tap recogniser whose touch area is its object's UI rectangle: a pointer
// that goes down on it and comes up again soon, without wandering off, is a
// tap, reported at the point it came up. It takes the press like a button
// does, so what lies under it does not get it too.
#include "engine/core/event.h"
#include "engine/ui/ui_pointer_handler.h"

namespace eng {

class TapGesture : public UIPointerHandler {
 public:
  float maxMove = 24;        ///< pixels between down and up
  float maxDuration = 0.8f;  ///< real seconds between down and up

  /// Raised when a recognised tap ends, with its screen point.
  Event<Vec2> onTapEnded;

  bool HandlesPress() const override { return true; }
  void OnPointerDown(const UIPointerEvent& e) override;
  void OnPointerUp(const UIPointerEvent& e) override;

 private:
  bool down_ = false;
  double downAt_ = 0;
};

}  // namespace eng
