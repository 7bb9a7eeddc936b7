#pragma once
// Texts that come from another player (nicknames, room names) before they
// are stored or shown: valid UTF-8 only, no control characters, cut to a
// byte limit on a character boundary.
#include <string>
#include <string_view>

namespace eng::rooms {

std::string SanitizePeerText(std::string_view text, size_t maxBytes);

}  // namespace eng::rooms
