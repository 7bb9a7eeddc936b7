/*
 * Feeds httplib one request from two sources in order: the bytes gathered before a worker took the
 * connection, then the socket itself. Socket reads go through is_readable, which ties them to the
 * request's deadline and the remaining byte budget; neither limit touches the gathered bytes.
 * Writes ignore both and wait on their own fixed timeout. The descriptor is borrowed: nothing here
 * closes it.
 */
#include "apps/web_services/connection_stream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace web {

ConnectionStream::ConnectionStream(int fd, std::string gathered, std::string address, int port, Deadline readUntil,
                                   std::size_t readBudget)
    : fd_(fd),
      gathered_(std::move(gathered)),
      address_(std::move(address)),
      port_(port),
      readUntil_(readUntil),
      readBudget_(readBudget) {}

// Clamped at 0 because poll takes a negative timeout as "wait without limit"; past the deadline,
// poll returns at once instead.
int ConnectionStream::RemainingMs() const {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(readUntil_ - std::chrono::steady_clock::now());
  return int(std::max<long long>(0, left.count()));
}

// Poll also reports a hangup or socket error as ready, so true means only that recv has something
// to tell, perhaps end of stream.
bool ConnectionStream::is_readable() const {
  if (taken_ < gathered_.size()) return true;
  if (readBudget_ == 0) return false;
  pollfd p{fd_, POLLIN, 0};
  return ::poll(&p, 1, RemainingMs()) > 0;
}

bool ConnectionStream::is_writable() const {
  pollfd p{fd_, POLLOUT, 0};
  return ::poll(&p, 1, kWriteTimeoutMs) > 0 && !(p.revents & (POLLERR | POLLHUP));
}

// With 100 bytes gathered and 60 taken, a read of 4096 returns the 40 left and leaves the socket
// alone; the next call turns to recv. Returns 0 when the client has closed, -1 on timeout, spent
// budget or error.
ssize_t ConnectionStream::read(char* ptr, size_t size) {
  if (taken_ < gathered_.size()) {
    size_t n = std::min(size, gathered_.size() - taken_);
    std::memcpy(ptr, gathered_.data() + taken_, n);
    taken_ += n;
    return ssize_t(n);
  }
  if (!is_readable()) return -1;
  ssize_t n = ::recv(fd_, ptr, std::min(size, readBudget_), MSG_DONTWAIT);
  if (n > 0) readBudget_ -= size_t(n);
  return n;
}

ssize_t ConnectionStream::write(const char* ptr, size_t size) {
  if (!is_writable()) return -1;
  // May send fewer bytes than asked, and the count says how many. MSG_NOSIGNAL turns a write to a
  // closed connection into an error return, where SIGPIPE would by default end the process.
  return ::send(fd_, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  ip = address_;
  port = port_;
}

// On failure the caller gets an empty address and port 0, set before getsockname is tried.
void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage addr{};
  socklen_t len = sizeof addr;
  ip.clear();
  port = 0;
  if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return;
  char text[INET6_ADDRSTRLEN] = {};
  if (addr.ss_family == AF_INET) {
    auto* a = reinterpret_cast<sockaddr_in*>(&addr);
    ::inet_ntop(AF_INET, &a->sin_addr, text, sizeof text);
    port = ntohs(a->sin_port);
  } else if (addr.ss_family == AF_INET6) {
    auto* a = reinterpret_cast<sockaddr_in6*>(&addr);
    ::inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text);
    port = ntohs(a->sin6_port);
  }
  ip = text;
}

}  // namespace web
