#pragma once
// Tolerant integer parsing for texts typed or stored by the game.
#include <optional>
#include <string_view>

class IntegerExtensions {
 public:
  /// The text as a whole number, or `fallback` when it is not one.
  static int ParseInt(std::string_view text, int fallback);
  /// No value for an absent or empty text; otherwise the number, or 0 when
  /// the text is not one.
  static std::optional<int> ParseNullableInt(const std::optional<std::string_view>& text);
};
