/*
 * Parses integers with a fallback; the nullable form gives no value for missing or empty text, but
 * 0 for "abc".
 */
#include "game/screens/integer_extensions.h"

#include "engine/core/format.h"

int IntegerExtensions::ParseInt(std::string_view text, int fallback) {
  int v = 0;
  return eng::TryParseInt(text, v) ? v : fallback;
}

std::optional<int> IntegerExtensions::ParseNullableInt(const std::optional<std::string_view>& text) {
  if (!text || text->empty()) return std::nullopt;
  return ParseInt(*text, 0);
}
