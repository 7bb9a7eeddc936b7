#pragma once
// The colour markup of labels: <color=#RRGGBB>, <color=#RRGGBBAA> or
// <color=name> ... </color>, nestable. Tags are removed from the text and
// become a colour per character. Anything that is not a well-formed tag,
// including a </color> with nothing open, stays as literal text so that a
// typo is visible rather than silently eaten.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct RichText {
  std::u32string text;                      ///< The characters to draw, tags removed.
  std::vector<std::optional<Color>> color;  ///< Per character: the innermost open tag's colour, if any.
};

RichText ParseRichText(std::string_view utf8);

/// The markup with only its first `visibleCount` characters left (the tags
/// before and among them kept), for text that is revealed as it types.
std::string RichTextPrefix(std::string_view utf8, size_t visibleCount);

/// `utf8` made safe to show as typed: every '<' is followed by an invisible
/// word joiner, so no part of it can form a tag. For texts from other players.
std::string EscapeMarkup(std::string_view utf8);

/// Parses a tag value: "#RRGGBB", "#RRGGBBAA" or a colour name ("black", "red", ...).
std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace eng
