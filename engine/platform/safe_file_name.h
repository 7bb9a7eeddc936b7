#pragma once
// Names from configuration that become file names (leaderboards, shares)
// must not reach outside their folder.
#include <string>
#include <string_view>

namespace eng {

/// True for 1..100 characters of letters, digits, '-', '_' and '.', not
/// starting with '.': no separators, no "..", nothing hidden.
bool IsSafeFileName(std::string_view name);

}  // namespace eng
