#pragma once
// A plain TCP connection to a loopback server, from a chosen loopback source
// address, for tests that must send what an HTTP library never would.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <string_view>

namespace webtest {

class RawConnection {
 public:
  /// Connects to 127.0.0.1:`port` from `source` (any 127.x.y.z); check ok().
  RawConnection(int port, const char* source = "127.0.0.1") {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    ::inet_pton(AF_INET, source, &from.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(uint16_t(port));
    ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
      Close();
    }
  }
  ~RawConnection() { Close(); }
  RawConnection(RawConnection&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool ok() const { return fd_ >= 0; }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  /// Sends all of `bytes` (waiting up to `seconds` for room); false once the peer is gone.
  bool Send(std::string_view bytes, double seconds = 3) {
    auto until = Clock::now() + ToDuration(seconds);
    while (!bytes.empty() && fd_ >= 0) {
      pollfd p{fd_, POLLOUT, 0};
      if (::poll(&p, 1, MsUntil(until)) <= 0) return false;
      ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n < 0 && errno == EAGAIN) continue;
      if (n <= 0) return false;
      bytes.remove_prefix(size_t(n));
    }
    return fd_ >= 0;
  }

  /// What arrives until the peer closes, or until `seconds` pass (then
  /// `closed` is false).
  std::string ReadUntilClosed(double seconds, bool* closed = nullptr) {
    auto until = Clock::now() + ToDuration(seconds);
    std::string out;
    if (closed) *closed = false;
    while (fd_ >= 0) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, MsUntil(until)) <= 0) break;
      char buffer[4096];
      ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
      if (n < 0 && errno == EAGAIN) continue;
      if (n <= 0) {
        if (closed) *closed = true;
        break;
      }
      out.append(buffer, size_t(n));
    }
    return out;
  }

  /// True when the peer has closed within `seconds` (what it sent is read and dropped).
  bool ClosedWithin(double seconds) {
    bool closed = false;
    ReadUntilClosed(seconds, &closed);
    return closed;
  }

 private:
  using Clock = std::chrono::steady_clock;
  static Clock::duration ToDuration(double s) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
  }
  static int MsUntil(Clock::time_point t) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t - Clock::now()).count();
    return ms > 0 ? int(ms) : 0;
  }
  int fd_ = -1;
};

/// Room for `count` more open files in this process, as far as the hard limit allows.
inline void AllowOpenFiles(rlim_t count) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= count) return;
  limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? count : std::min(count, limit.rlim_max);
  ::setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace webtest
