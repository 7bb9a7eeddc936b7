#include "engine/ui/ui_input_field.h"

#include "engine/text/utf8.h"
#include "engine/ui/ui_text.h"

namespace eng {
namespace {

// Byte length of the first `limit` code points (all of it if shorter).
size_t PrefixBytes(std::string_view text, int limit) {
  size_t pos = 0;
  for (int i = 0; i < limit && pos < text.size(); ++i) DecodeUtf8At(text, pos);
  return pos;
}

int CodePoints(std::string_view text) {
  int n = 0;
  for (size_t pos = 0; pos < text.size(); ++n) DecodeUtf8At(text, pos);
  return n;
}

}  // namespace

void UIInputField::SetText(std::string_view text) {
  if (characterLimit > 0) text = text.substr(0, PrefixBytes(text, characterLimit));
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
  focused_ = false;
  std::string copy = text_;  // a handler may change the text
  onEndEdit.Invoke(copy);
}

void UIInputField::ReceiveText(std::string_view typed) {
  if (!focused_ || !IsInteractable()) return;
  std::string accepted;
  for (size_t pos = 0; pos < typed.size();) {
    size_t start = pos;
    char32_t c = DecodeUtf8At(typed, pos);
    if (c < 0x20 || c == 0x7F) continue;
    if (c == kReplacementChar) {
      accepted += "\xEF\xBF\xBD";  // keep malformed input visible, but well-formed
      continue;
    }
    accepted.append(typed.substr(start, pos - start));
  }
  if (characterLimit > 0) {
    int room = characterLimit - CodePoints(text_);
    if (room <= 0) return;
    accepted.resize(PrefixBytes(accepted, room));
  }
  text_ += accepted;
  Refresh();
}

void UIInputField::Backspace() {
  if (!focused_ || text_.empty()) return;
  size_t last = 0;
  for (size_t pos = 0; pos < text_.size();) {
    last = pos;
    DecodeUtf8At(text_, pos);
  }
  text_.resize(last);
  Refresh();
}

void UIInputField::OnPointerClick(const UIPointerEvent&) {
  if (armed_) Focus();
  armed_ = false;
}

void UIInputField::OnDisable() {
  UISelectable::OnDisable();
  EndEdit();
}

void UIInputField::Refresh() {
  if (UIText* shown = textComponent_.Get()) shown->text = text_;
  if (UIText* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

}  // namespace eng
