#pragma once
// Notes for developers about engine decisions that change what game code sees
// (a handler dropped, a creation refused). Debug builds print each kind once
// per run; release builds print nothing.
#include <string_view>

namespace eng {

/// Prints `message` to stderr the first time `kind` is reported (debug builds only).
void DebugLogOnce(std::string_view kind, std::string_view message);

}  // namespace eng
