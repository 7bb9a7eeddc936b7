/*
 * Accepts connections on one epoll thread, gathers each request head there without blocking, and
 * gives only complete heads to a pool of worker threads. A connection goes from Gathering to
 * Serving to Lingering; a refused one skips Serving. Run's thread alone keeps the table of
 * connections and the counts per address. Workers meet it only at two queues under `mutex_`:
 * `jobs_` carries work out and `served_` brings descriptors back, with the eventfd `wake_` to
 * rouse the poller. Bind must succeed before Run, and Run returns only after Stop.
 */
#include "apps/web_services/connection_front.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace web {

namespace {

using SteadyClock = std::chrono::steady_clock;

// After its answer a client gets this long to stop sending before the close.
constexpr auto kLinger = std::chrono::seconds(1);
// A lingering client that sends more than this is closed before its second is over.
constexpr std::size_t kLingerBytes = 64 * 1024;
// How long a connection over its address's share waits for a place.
constexpr auto kWaitForPlace = std::chrono::seconds(1);
// A paused accept (out of file descriptors) is tried again after this.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);
// Both the longest sleep in epoll_wait and the least time between sweeps, so a deadline is acted
// on at the first sweep after it passes, not at the exact moment.
constexpr int kSweepMs = 50;

constexpr std::string_view kBusy = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr std::string_view kTooSlow = "HTTP/1.1 408 Request Timeout\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr std::string_view kHeadTooLarge =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// A short answer sent without waiting; a client too slow to take it loses it.
void SayAndClose(int fd, std::string_view answer) {
  (void)!::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  ::close(fd);
}

// The text leaves the port out, so it can serve as the key that all connections of one address
// share. A family other than IPv4 or IPv6 gives an empty text and port 0.
std::string AddressText(const sockaddr_storage& addr, int& port) {
  char text[INET6_ADDRSTRLEN] = {};
  port = 0;
  if (addr.ss_family == AF_INET) {
    auto* a = reinterpret_cast<const sockaddr_in*>(&addr);
    ::inet_ntop(AF_INET, &a->sin_addr, text, sizeof text);
    port = ntohs(a->sin_port);
  } else if (addr.ss_family == AF_INET6) {
    auto* a = reinterpret_cast<const sockaddr_in6*>(&addr);
    ::inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text);
    port = ntohs(a->sin6_port);
  }
  return text;
}

// Where the head ends in `buffer`, looking only at what came after `from`.
bool HeadEnds(const std::string& buffer, std::size_t from) {
  // The blank line may be split between reads, with at most three of its four bytes in the earlier
  // one. With `from` 10 the search begins at 7.
  std::size_t start = from > 3 ? from - 3 : 0;
  std::string_view tail(buffer.data() + start, buffer.size() - start);
  return tail.find("\r\n\r\n") != std::string_view::npos || tail.find("\n\n") != std::string_view::npos;
}

}  // namespace

// What a worker needs to serve one connection, copied or moved out of the Connection so that the
// worker never touches the poller's table.
struct ConnectionFront::Job {
  int fd = -1;
  std::string head;
  std::string address;
  int port = 0;
  SteadyClock::time_point deadline;
};

struct ConnectionFront::Connection {
  enum class State { Gathering, Serving, Lingering };
  State state = State::Gathering;
  std::string address;
  int port = 0;
  // Set at accept for the whole request, time spent waiting for a place included; linger replaces
  // it with the short one.
  SteadyClock::time_point deadline;
  std::string head;
  // The head is complete and the descriptor is out of epoll, though the connection may still be
  // waiting for a place.
  bool headDone = false;
  // Over its address's share when it came: it waits a moment for a place
  // (the client's previous connection may be about to end), then is refused.
  bool waiting = false;
  bool refused = false;  // answered busy: counted against no address
  SteadyClock::time_point waitUntil;
  std::size_t drained = 0;
};

ConnectionFront::ConnectionFront(FrontLimits limits, Serve serve)
    : limits_(limits), serve_(std::move(serve)), wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

// Closes only these two descriptors; Run joins the workers and closes the connections, so it must
// have returned by now.
ConnectionFront::~ConnectionFront() {
  if (listen_ >= 0) ::close(listen_);
  if (wake_ >= 0) ::close(wake_);
}

// Listens on the first resolved address that can be bound and returns the port, or -1 if none can.
// With port 0 the system picks one, which is why the result is read back from the socket.
int ConnectionFront::Bind(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
  for (addrinfo* a = found; a && listen_ < 0; a = a->ai_next) {
    int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (::bind(fd, a->ai_addr, a->ai_addrlen) == 0 && ::listen(fd, SOMAXCONN) == 0) {
      listen_ = fd;
    } else {
      ::close(fd);
    }
  }
  ::freeaddrinfo(found);
  if (listen_ < 0) return -1;
  sockaddr_storage addr{};
  socklen_t len = sizeof addr;
  ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
  int bound = 0;
  AddressText(addr, bound);
  return bound;
}

// Only raises the flag and wakes the poller; it does not wait. Run then rouses the workers itself.
// A Stop that comes before Run makes Run return at once.
void ConnectionFront::Stop() {
  stopping_ = true;
  std::uint64_t one = 1;
  if (wake_ >= 0) (void)!::write(wake_, &one, sizeof one);
}

void ConnectionFront::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      // Stopping wins over queued work: jobs still in the queue are left for Run to delete.
      if (stopping_) return;
      job = std::move(*jobs_.front());
      delete jobs_.front();
      jobs_.pop_front();
    }
    ConnectionStream stream(job.fd, std::move(job.head), job.address, job.port, job.deadline, limits_.bodyBytes);
    serve_(stream);
    {
      std::lock_guard lock(mutex_);
      // The descriptor goes back to the poller to linger and be closed. It is queued before the
      // wake-up below, so the poller finds it when it looks.
      served_.push_back(job.fd);
    }
    std::uint64_t one = 1;
    (void)!::write(wake_, &one, sizeof one);
  }
}

// Blocks until Stop. The lambdas below all run on this thread and so use `open` and `perAddress`
// without a lock.
void ConnectionFront::Run() {
  if (listen_ < 0 || wake_ < 0 || stopping_) return;
  int poller = ::epoll_create1(EPOLL_CLOEXEC);
  auto watch = [&](int fd) {
    epoll_event e{};
    // Level-triggered: unread bytes are reported again on the next wait, so a handler may read
    // just one buffer. It is also why a descriptor nobody reads must be unwatched, or the loop
    // would spin.
    e.events = EPOLLIN;
    e.data.fd = fd;
    ::epoll_ctl(poller, EPOLL_CTL_ADD, fd, &e);
  };
  auto unwatch = [&](int fd) { ::epoll_ctl(poller, EPOLL_CTL_DEL, fd, nullptr); };
  watch(listen_);
  watch(wake_);
  for (int i = 0; i < limits_.workers; ++i) workers_.emplace_back([this] { Work(); });

  std::unordered_map<int, Connection> open;
  struct Share {
    int holding = 0;  // connections counted against the address
    int waiting = 0;
  };
  std::unordered_map<std::string, Share> perAddress;
  auto forget = [&](int fd) {
    auto it = open.find(fd);
    if (it == open.end()) return;
    auto share = perAddress.find(it->second.address);
    // A refused connection has already given its count back.
    if (share != perAddress.end() && !it->second.refused) {
      (it->second.waiting ? share->second.waiting : share->second.holding)--;
      if (share->second.holding <= 0 && share->second.waiting <= 0) perAddress.erase(share);
    }
    open.erase(it);
  };
  auto drop = [&](int fd, std::string_view answer = {}) {
    unwatch(fd);
    if (answer.empty()) ::close(fd);
    else SayAndClose(fd, answer);
    forget(fd);
  };
  // The descriptor must be out of epoll by now, because from here the worker reads it.
  auto dispatch = [&](int fd, Connection& c) {
    c.state = Connection::State::Serving;
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(new Job{fd, std::move(c.head), c.address, c.port, c.deadline});
    }
    ready_.notify_one();
  };
  // A connection whose answer is out only waits for its client to close: its
  // place may go to a new one (the place it holds at `address`, or any place
  // for "").
  auto reclaimLingering = [&](const std::string& address) {
    // A refused connection holds no place at its address, so closing it would free none there; it
    // does take one of the total, so the search for "" may pick it.
    for (auto& [fd, o] : open)
      if (o.state == Connection::State::Lingering && (address.empty() || (o.address == address && !o.refused))) {
        drop(fd);
        // drop has erased the element the loop stands on, so the loop must end here.
        return true;
      }
    return false;
  };

  auto linger = [&](int fd, Connection& c) {
    ::shutdown(fd, SHUT_WR);
    c.state = Connection::State::Lingering;
    c.deadline = SteadyClock::now() + kLinger;
  };
  // Busy, said cleanly: the client reads the answer before the close.
  auto refuse = [&](int fd, Connection& c) {
    (void)!::send(fd, kBusy.data(), kBusy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (!c.refused) {
      Share& share = perAddress[c.address];
      (c.waiting ? share.waiting : share.holding)--;
      c.refused = true;
      c.waiting = false;
    }
    // gather unwatched it when the head was complete; lingering needs its input reported again.
    if (c.headDone) watch(fd);
    linger(fd, c);
  };

  auto lingerServed = [&] {
    // The counter is cleared before the queue is taken. The other way round, a worker that
    // finished in between would have its wake-up wiped while its descriptor stayed in the queue.
    std::uint64_t count = 0;
    (void)!::read(wake_, &count, sizeof count);
    std::vector<int> served;
    {
      std::lock_guard lock(mutex_);
      served.swap(served_);
    }
    for (int fd : served) {
      auto it = open.find(fd);
      if (it == open.end()) continue;
      linger(fd, it->second);
      watch(fd);
    }
  };

  auto acceptAll = [&]() -> bool {
    lingerServed();  // the places of answered connections first
    // A burst of arrivals cannot hold up the other connections for long: what is left in the
    // backlog is reported by the next epoll_wait.
    for (int i = 0; i < 64; ++i) {
      sockaddr_storage addr{};
      socklen_t len = sizeof addr;
      int fd = ::accept4(listen_, reinterpret_cast<sockaddr*>(&addr), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        // False means out of descriptors or memory. The caller then stops watching the listener
        // for a while, since the pending connection would otherwise wake it without pause.
        return !(errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM);
      }
      Connection c;
      c.address = AddressText(addr, c.port);
      Share& share = perAddress[c.address];
      if (int(open.size()) >= limits_.connections && !reclaimLingering("")) {
        if (share.holding + share.waiting == 0) perAddress.erase(c.address);
        SayAndClose(fd, kBusy);
        continue;
      }
      bool overShare = share.holding >= limits_.connectionsPerAddress && !reclaimLingering(c.address);
      // With a share of 8 and none lingering, the 9th to 16th connections wait and the 17th is
      // refused.
      c.waiting = overShare && share.waiting < limits_.connectionsPerAddress;
      c.waitUntil = SteadyClock::now() + kWaitForPlace;
      (c.waiting ? share.waiting : share.holding)++;
      c.deadline = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                            std::chrono::duration<double>(limits_.requestSeconds));
      Connection& added = open.emplace(fd, std::move(c)).first->second;
      watch(fd);
      // It was counted as holding just above, and refuse takes that back. It must be watched
      // already, because refuse only watches those whose head is complete.
      if (overShare && !added.waiting) refuse(fd, added);
    }
    return true;
  };

  auto gather = [&](int fd, Connection& c) {
    char buffer[4096];
    // Stays above zero, as a head that reaches the limit ends the gathering; a recv of zero bytes
    // would look like a closed client.
    std::size_t room = limits_.headBytes - c.head.size();
    ssize_t n = ::recv(fd, buffer, std::min(room, sizeof buffer), MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    if (n <= 0) return drop(fd);
    std::size_t from = c.head.size();
    // May also take in the first bytes of the body; they travel with the head to the worker's
    // stream.
    c.head.append(buffer, std::size_t(n));
    // Tested before the size, so a head that ends exactly at the limit is still served.
    if (HeadEnds(c.head, from)) {
      unwatch(fd);
      c.headDone = true;
      // A waiting connection keeps its finished head until seatWaiting finds it a place.
      if (!c.waiting) dispatch(fd, c);
    } else if (c.head.size() >= limits_.headBytes) {
      drop(fd, kHeadTooLarge);
    }
  };

  auto drain = [&](int fd, Connection& c) {
    char buffer[4096];
    ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    if (n <= 0 || (c.drained += std::size_t(n)) > kLingerBytes) drop(fd);
  };

  // Waiting connections take the places freed since, oldest first; the rest
  // are refused once their wait is over.
  auto seatWaiting = [&](SteadyClock::time_point now) {
    // Collected first, because reclaiming a place erases from `open`. Only lingering connections
    // are erased that way, so those listed here can still be looked up.
    std::vector<std::pair<SteadyClock::time_point, int>> waiting;
    for (auto& [fd, c] : open)
      if (c.waiting) waiting.emplace_back(c.waitUntil, fd);
    std::sort(waiting.begin(), waiting.end());
    for (auto& [until, fd] : waiting) {
      Connection& c = open.at(fd);
      Share& share = perAddress[c.address];
      if (share.holding < limits_.connectionsPerAddress || reclaimLingering(c.address)) {
        c.waiting = false;
        share.waiting--;
        share.holding++;
        // If the head is not complete yet, gather dispatches it later, now that `waiting` is off.
        if (c.headDone) dispatch(fd, c);
      } else if (now >= until) {
        refuse(fd, c);
      }
    }
  };

  bool accepting = true;
  auto acceptAgainAt = SteadyClock::now();
  auto nextSweep = SteadyClock::now();
  epoll_event events[256];
  while (!stopping_) {
    int n = ::epoll_wait(poller, events, 256, kSweepMs);
    for (int i = 0; i < n && !stopping_; ++i) {
      int fd = events[i].data.fd;
      if (fd == listen_) {
        if (!acceptAll()) {
          unwatch(listen_);
          accepting = false;
          acceptAgainAt = SteadyClock::now() + kAcceptPause;
        }
      } else if (fd == wake_) {
        lingerServed();
      } else if (auto it = open.find(fd); it != open.end()) {
        if (it->second.state == Connection::State::Gathering) gather(fd, it->second);
        else if (it->second.state == Connection::State::Lingering) drain(fd, it->second);
      }
    }
    auto now = SteadyClock::now();
    if (now < nextSweep) continue;
    nextSweep = now + std::chrono::milliseconds(kSweepMs);
    if (!accepting && now >= acceptAgainAt) {
      watch(listen_);
      accepting = true;
    }
    seatWaiting(now);
    // Listed first and dropped after, since drop erases from the map being walked.
    std::vector<std::pair<int, std::string_view>> expired;
    for (auto& [fd, c] : open) {
      // A worker is using a serving connection's descriptor, so it is not closed here; the job
      // took the deadline along.
      if (c.state == Connection::State::Serving || now < c.deadline) continue;
      expired.emplace_back(fd, c.state == Connection::State::Gathering ? kTooSlow : std::string_view());
    }
    for (auto& [fd, answer] : expired) drop(fd, answer);
  }

  {
    // With the lock held, a worker either has yet to test `stopping_` or is already asleep and
    // gets the notification; none can fall asleep in between and miss it.
    std::lock_guard lock(mutex_);
    ready_.notify_all();
  }
  // Waits for requests still being served, and must come before the closes below, or a worker
  // could write to a closed descriptor.
  for (std::thread& t : workers_) t.join();
  workers_.clear();
  // The descriptors of these jobs are still in `open` and are closed with the rest.
  for (Job* job : jobs_) delete job;
  jobs_.clear();
  served_.clear();
  for (auto& [fd, c] : open) ::close(fd);
  ::close(poller);
}

}  // namespace web
