/*
 * Renames a file to the first free numbered name and then its companions under the same number,
 * probing first because a POSIX rename silently replaces its target.
 */
#include "engine/storage/move_aside.h"

#include <filesystem>
#include <system_error>

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanions[] = {"-wal", "-shm"};

// A number counts as taken when just a companion of it exists: with `a.corrupt-1-wal` alone on
// disk, n = 1 is skipped. symlink_status also sees a dangling link, which a check that follows
// links would miss.
bool Taken(const std::string& target) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(target, ec))) return true;
  for (const char* suffix : kCompanions) {
    if (fs::exists(fs::symlink_status(target + suffix, ec))) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> MoveFileAside(const std::string& path, std::string* error) {
  for (int n = 1; n <= 10000; ++n) {
    const std::string target = path + ".corrupt-" + std::to_string(n);
    if (Taken(target)) continue;
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
      *error = "cannot rename \"" + path + "\" to \"" + target + "\": " + ec.message();
      return std::nullopt;
    }
    for (const char* suffix : kCompanions) {
      // A log left beside a fresh file would be replayed into it, so it must go too.
      if (!fs::exists(fs::symlink_status(path + suffix, ec))) continue;
      fs::rename(path + suffix, target + suffix, ec);
      if (ec) {
        *error = "moved \"" + path + "\" to \"" + target + "\" but cannot move its \"" + suffix +
                 "\" file: " + ec.message();
        // The main file has already been renamed here and is not put back.
        return std::nullopt;
      }
    }
    return target;
  }
  *error = "too many copies named \"" + path + ".corrupt-<n>\" already";
  return std::nullopt;
}

}  // namespace eng
