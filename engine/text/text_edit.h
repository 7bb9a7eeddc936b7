#pragma once
// Editing a line of typed UTF-8 text: what an input field keeps of a key
// press, and the back key. Shared by the UI's input field and the
// immediate-mode panels that edit a string of their own.
#include <string>
#include <string_view>

namespace eng {

/// Number of code points in `text`.
int CodePointCount(std::string_view text);

/// Byte length of the first `limit` code points of `text` (all of it if shorter).
size_t CodePointPrefixBytes(std::string_view text, int limit);

/// Appends `typed` to `text`, dropping control characters and keeping
/// malformed bytes as U+FFFD; `limit` > 0 caps the code points of `text`.
void AppendTyped(std::string& text, std::string_view typed, int limit = 0);

/// Removes the last code point of `text`, if any.
void RemoveLastCodePoint(std::string& text);

}  // namespace eng
