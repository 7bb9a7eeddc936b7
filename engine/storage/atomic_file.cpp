/*
 * Reads whole files and replaces them through a temporary neighbour that is renamed over the
 * target. A write runs in a fixed order: create the temporary file, copy the old permissions,
 * write, flush, close, rename, then sync the folder. The temporary name carries the writer's
 * process id, which the cleanup pass later parses to decide whether a leftover still has a living
 * owner. Failures travel through errno, which is turned into text right after the call that set
 * it.
 */
#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace eng {
namespace {

namespace fs = std::filesystem;

std::string ErrnoText() { return std::strerror(errno); }

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// A single write may accept only part of the data, so the view shrinks by what was taken: of 10
// bytes with 4 written, the next call gets the last 6.
bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// CreateTemporaryFile spells this mark out itself; the two must stay equal or leftovers are no
// longer recognised.
constexpr std::string_view kTemporaryMark = ".tmp-";

// The process id in a temporary file's name ".NAME.tmp-PID-N"; 0 for any other name.
long WriterOf(std::string_view name) {
  if (name.size() < 2 || name[0] != '.') return 0;
  // Searches from the end because the target's own name may contain the mark.
  // ".level.json.tmp-812-3" leaves "812-3", which gives 812.
  auto mark = name.rfind(kTemporaryMark);
  if (mark == std::string_view::npos || mark == 0) return 0;
  std::string_view rest = name.substr(mark + kTemporaryMark.size());
  auto dash = rest.find('-');
  // Both numbers must be present, and at most nine digits of process id keep the conversion below
  // from overflowing.
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size() || dash > 9) return 0;
  for (size_t i = 0; i < rest.size(); ++i)
    if (i != dash && (rest[i] < '0' || rest[i] > '9')) return 0;
  return std::stol(std::string(rest.substr(0, dash)));
}

// Signal 0 delivers nothing and only tests for existence. Only ESRCH counts as gone: EPERM means
// the process lives under another user. A reused id counts as alive, so that file stays.
bool ProcessIsGone(long pid) { return pid != ::getpid() && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH; }

// Opens a temporary file next to `target` that no one else uses; -1 on failure.
int CreateTemporaryFile(const fs::path& target, std::string* temp_path) {
  static std::atomic<unsigned> counter{0};
  // The same folder keeps both names on one file system, which rename needs.
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Hidden and unmistakable, so a leftover from a crash is easy to spot.
    *temp_path = (folder / ("." + target.filename().string() + ".tmp-" +
                            std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                     .string();
    // O_EXCL refuses a name that already exists, so a leftover is never overwritten; the loop then
    // tries the next counter value.
    const int fd = ::open(temp_path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string* error) {
  const fs::path target(path);
  // An empty path or one ending in a slash, such as "maps/", has no file name to replace.
  if (target.filename().empty()) {
    SetError(error, "cannot write \"" + path + "\": not a file name");
    return false;
  }
  std::string temp_path;
  const int fd = CreateTemporaryFile(target, &temp_path);
  if (fd < 0) {
    SetError(error, "cannot write \"" + path + "\": cannot create a temporary file: " + ErrnoText());
    return false;
  }
  // A replaced file keeps its permissions.
  struct stat old_file;
  if (::stat(path.c_str(), &old_file) == 0) ::fchmod(fd, old_file.st_mode & 07777);

  std::string failure;
  if (!WriteAll(fd, contents)) {
    failure = "write failed: " + ErrnoText();
  } else if (::fsync(fd) != 0) {
    failure = "flush to disk failed: " + ErrnoText();
  }
  // Closes after a failed write too, but keeps the first failure as the reported one.
  if (::close(fd) != 0 && failure.empty()) failure = "close failed: " + ErrnoText();
  if (failure.empty() && ::rename(temp_path.c_str(), path.c_str()) != 0) {
    failure = "rename into place failed: " + ErrnoText();
  }
  if (!failure.empty()) {
    ::unlink(temp_path.c_str());
    SetError(error, "cannot write \"" + path + "\": " + failure);
    return false;
  }
  // The new contents are in place; syncing the folder makes the rename itself durable.
  // Some file systems cannot sync a folder, and the file is replaced either way.
  SyncFolder(target.has_parent_path() ? target.parent_path().string() : ".");
  return true;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info;
  // Checks the open descriptor rather than the path, so the file examined is the one read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string contents;
  // The size is only a hint for the allocation; the loop reads until end of file.
  contents.reserve(static_cast<size_t>(info.st_size));
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    contents.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  return contents;
}

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  // No link followed, and a pipe or device found at the name does not block the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info;
  // A file of exactly maxBytes is accepted; a larger one is refused before anything is read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || std::size_t(info.st_size) > maxBytes) {
    ::close(fd);
    return std::nullopt;
  }
  std::string contents;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0 && errno == EINTR) continue;
    // A file that grew past the limit since the check is refused too.
    if (got < 0 || contents.size() + static_cast<size_t>(got) > maxBytes) {
      ::close(fd);
      return std::nullopt;
    }
    contents.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  return contents;
}

int RemoveStaleTemporaryFiles(const std::string& folder) {
  int removed = 0;
  std::error_code ec;
  // A folder that cannot be opened sets ec, so the loop never starts and the result is 0.
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const long writer = WriterOf(name);
    // symlink_status looks at the entry itself, so a link with a matching name is skipped.
    if (writer <= 0 || !fs::is_regular_file(it->symlink_status(ec)) || !ProcessIsGone(writer)) continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

bool SyncFolder(const std::string& folder) {
  // A folder can be opened only for reading, which is enough for fsync; O_DIRECTORY makes any
  // other kind of file fail here.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

}  // namespace eng
