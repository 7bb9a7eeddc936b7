/*
 * Holds the entry in text_ and has Refresh copy it to the optional components after each change.
 * Focus comes from Focus() or from a click whose press found the field interactable; EndEdit
 * clears it and reports the text.
 */
#include "engine/ui/ui_input_field.h"

#include "engine/text/text_edit.h"
#include "engine/ui/ui_text.h"

namespace eng {

void UIInputField::SetText(std::string_view text) {
  // The limit counts code points, so it is converted to a byte length that does not split a
  // character.
  if (characterLimit > 0) text = text.substr(0, CodePointPrefixBytes(text, characterLimit));
  text_.assign(text);
  Refresh();
}

void UIInputField::SetTextComponent(UIText* text) {
  textComponent_ = Ref<UIText>(text);
  Refresh();
}

void UIInputField::SetPlaceholder(UIText* placeholder) {
  placeholder_ = Ref<UIText>(placeholder);
  Refresh();
}

void UIInputField::Focus() {
  if (IsInteractable()) focused_ = true;
}

void UIInputField::EndEdit() {
  if (!focused_) return;
  // Cleared before the event, so a handler calling EndEdit again does not raise it twice.
  focused_ = false;
  std::string copy = text_;  // a handler may change the text
  onEndEdit.Invoke(copy);
}

void UIInputField::ReceiveText(std::string_view typed) {
  if (!focused_ || !IsInteractable()) return;
  AppendTyped(text_, typed, characterLimit);
  Refresh();
}

void UIInputField::Backspace() {
  if (!focused_ || text_.empty()) return;
  RemoveLastCodePoint(text_);
  Refresh();
}

void UIInputField::OnPointerClick(const UIPointerEvent&) {
  if (armed_) Focus();
  armed_ = false;
}

void UIInputField::OnDisable() {
  UISelectable::OnDisable();
  // A field disabled while focused still reports its text.
  EndEdit();
}

void UIInputField::Refresh() {
  if (UIText* shown = textComponent_.Get()) shown->text = text_;
  if (UIText* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

}  // namespace eng
