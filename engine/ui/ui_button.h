#pragma once
// A push button. A click is a pointer going down and then up on the same
// button; a button that is not interactable takes the pointer (nothing
// behind it reacts) but raises nothing.
#include "engine/core/event.h"
#include "engine/ui/ui_selectable.h"

namespace eng {

class UIButton : public UISelectable {
 public:
  Event<> onClick;
  Event<> onPointerDown;
  Event<> onPointerUp;

  /// What a pointer going down on the button does.
  void Press();
  /// What the pointer lifting over the button does: up, then a click if it
  /// was pressed.
  void Release();
  /// A whole tap: Press() then Release().
  void Click();

  void OnPointerDown(const UIPointerEvent&) override { Down(); }
  void OnPointerUp(const UIPointerEvent&) override { Up(); }
  void OnPointerClick(const UIPointerEvent&) override { FireClick(); }

 private:
  void Down();
  // A press always gets its up, even if the button stopped being
  // interactable meanwhile, so hold-to-act controls cannot stick.
  void Up();
  void FireClick();
  bool armed_ = false;  // went down while interactable; a click may follow
};

}  // namespace eng
