/*
 * Prints a developer note to stderr once per kind in debug builds, with a mutex guarding the
 * shared set of kinds seen.
 */
#include "engine/core/debug_log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace eng {

void DebugLogOnce([[maybe_unused]] std::string_view kind, [[maybe_unused]] std::string_view message) {
#ifndef NDEBUG
  static std::mutex mutex;
  static std::set<std::string, std::less<>> seen;
  std::lock_guard lock(mutex);
  // A repeated kind is dropped even if its message differs.
  if (!seen.emplace(kind).second) return;
  std::fprintf(stderr, "engine (%.*s): %.*s\n", int(kind.size()), kind.data(), int(message.size()), message.data());
#endif
}

}  // namespace eng
