#pragma once
// UTF-8 to code points. Malformed bytes become U+FFFD so bad input still
// lays out (as a visible replacement mark) instead of failing.
#include <string>
#include <string_view>

namespace eng {

inline constexpr char32_t kReplacementChar = 0xFFFD;

/// Decodes the code point starting at `text[pos]` and advances `pos` past it.
char32_t DecodeUtf8At(std::string_view text, size_t& pos);

std::u32string DecodeUtf8(std::string_view text);

/// Whether `text` is well-formed UTF-8 (no stray, overlong or surrogate bytes).
bool IsValidUtf8(std::string_view text);

}  // namespace eng
