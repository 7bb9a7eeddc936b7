#pragma once
// Whole-file reads and crash-safe whole-file writes (level files and the like).
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// Replaces the file at `path` with `contents` so that a crash or power loss at any
/// moment leaves either the old file or the new one, never a mix: the contents go to
/// a temporary file in the same folder, are flushed to disk, and are renamed into place.
/// The folder must exist. On failure returns false, fills `*error` (when given) and
/// leaves the old file and no temporary file behind.
bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string* error);

/// The whole contents of the regular file at `path`, or nothing if it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

/// Flushes the folder itself to disk, so a file just created or renamed in it keeps
/// its name after a power loss. Returns false if the folder could not be synced.
bool SyncFolder(const std::string& folder);

}  // namespace eng
