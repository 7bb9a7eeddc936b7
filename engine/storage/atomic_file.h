#pragma once
// Whole-file reads and crash-safe whole-file writes (level files and the like).
#include <cstddef>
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

/// The whole contents of `path` when it is itself a regular file of at most
/// `maxBytes`: a symbolic link is not followed and nothing else (a device, a
/// pipe) is ever opened for reading.
std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes);

/// Removes the temporary files that writes left in `folder` when their
/// process died before the rename; those of a live process (a write that may
/// still be going on) stay. Returns how many were removed.
int RemoveStaleTemporaryFiles(const std::string& folder);

/// Flushes the folder itself to disk, so a file just created or renamed in it keeps
/// its name after a power loss. Returns false if the folder could not be synced.
bool SyncFolder(const std::string& folder);

}  // namespace eng
