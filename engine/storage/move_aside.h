#pragma once
// Keeping a damaged file out of the way without losing it.
#include <optional>
#include <string>

namespace eng {

/// Renames `path` to `<path>.corrupt-<n>`, with the lowest n not yet taken, and moves
/// its SQLite companions (`-wal`, `-shm`) along under the same new name, so the copy
/// can still be opened as it was. Returns the new path, or nothing (with `*error`
/// filled) if the file could not be moved.
std::optional<std::string> MoveFileAside(const std::string& path, std::string* error);

}  // namespace eng
