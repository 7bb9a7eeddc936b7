/*
 * Allows only listed ASCII characters, so slashes, colons and spaces fail, as do the bytes of
 * accented letters.
 */
#include "engine/platform/safe_file_name.h"

namespace eng {

bool IsSafeFileName(std::string_view name) {
  if (name.empty() || name.size() > 100 || name.front() == '.') return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
              c == '.';
    if (!ok) return false;
  }
  return true;
}

}  // namespace eng
