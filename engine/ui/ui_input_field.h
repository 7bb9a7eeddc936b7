#pragma once
// A one-line text entry. A click focuses it; while focused, typed text (fed
// by the window's text input through the UI event system, or directly)
// is appended; Enter, a press elsewhere or EndEdit() finishes and raises
// onEndEdit. The text component shows the text, the placeholder shows
// while the text is empty.
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_selectable.h"

namespace eng {

class UIText;

class UIInputField : public UISelectable {
 public:
  /// Most characters (code points) the text may hold; 0 for no limit.
  int characterLimit = 0;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  /// Replaces the text (cut to the limit) without raising onEndEdit.
  void SetText(std::string_view text);
  void SetTextComponent(UIText* text);
  void SetPlaceholder(UIText* placeholder);

  bool isFocused() const { return focused_; }
  void Focus();
  /// Ends editing if focused: loses focus and raises onEndEdit with the text.
  void EndEdit();
  /// Appends typed UTF-8 text while focused; control characters are dropped.
  void ReceiveText(std::string_view typed);
  /// Removes the last character while focused.
  void Backspace();

  void OnPointerDown(const UIPointerEvent&) override { pressed_ = armed_ = IsInteractable(); }
  void OnPointerUp(const UIPointerEvent&) override { pressed_ = false; }
  void OnPointerClick(const UIPointerEvent&) override;
  void OnDisable() override;

 private:
  void Refresh();
  std::string text_;
  bool focused_ = false;
  bool armed_ = false;
  Ref<UIText> textComponent_;
  Ref<UIText> placeholder_;
};

}  // namespace eng
