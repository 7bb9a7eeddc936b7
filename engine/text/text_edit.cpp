/*
 * Edits a UTF-8 string in steps of code points by walking it from the front with the shared
 * decoder, so limits count characters rather than bytes.
 */
#include "engine/text/text_edit.h"

#include "engine/text/utf8.h"

namespace eng {

size_t CodePointPrefixBytes(std::string_view text, int limit) {
  size_t pos = 0;
  for (int i = 0; i < limit && pos < text.size(); ++i) DecodeUtf8At(text, pos);
  return pos;
}

int CodePointCount(std::string_view text) {
  int n = 0;
  for (size_t pos = 0; pos < text.size(); ++n) DecodeUtf8At(text, pos);
  return n;
}

void AppendTyped(std::string& text, std::string_view typed, int limit) {
  std::string accepted;
  for (size_t pos = 0; pos < typed.size();) {
    size_t start = pos;
    char32_t c = DecodeUtf8At(typed, pos);
    if (c < 0x20 || c == 0x7F) continue;
    // A properly typed U+FFFD lands here too and yields the same three bytes.
    if (c == kReplacementChar) {
      accepted += "\xEF\xBF\xBD";  // keep malformed input visible, but well-formed
      continue;
    }
    accepted.append(typed.substr(start, pos - start));
  }
  if (limit > 0) {
    // With 3 code points and a limit of 5, two more fit. Text already at the limit is left alone,
    // not cut.
    int room = limit - CodePointCount(text);
    if (room <= 0) return;
    accepted.resize(CodePointPrefixBytes(accepted, room));
  }
  text += accepted;
}

void RemoveLastCodePoint(std::string& text) {
  // Ends up as the start of the last code point; for empty text it stays 0.
  size_t last = 0;
  for (size_t pos = 0; pos < text.size();) {
    last = pos;
    DecodeUtf8At(text, pos);
  }
  text.resize(last);
}

}  // namespace eng
