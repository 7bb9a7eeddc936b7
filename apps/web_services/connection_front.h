#pragma once
// The listening socket and every connection before and after its request.
// One thread gathers request heads without blocking, so a client that sends
// its head slowly holds a file descriptor, never a worker; a head must be
// whole within a set time, and one address may hold only so many
// connections. A worker gets a connection only once its head is in, serves
// that one request, and the connection is closed after the answer (the
// client's leftover bytes drained for a moment first, so it reads the whole
// answer rather than a reset).
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "apps/web_services/connection_stream.h"

namespace web {

struct FrontLimits {
  double requestSeconds = 10;            ///< A request's head and body arrive within this of connecting.
  int connectionsPerAddress = 16;        ///< Open at once from one client address.
  int connections = 2048;                ///< Open at once in all.
  std::size_t headBytes = 16 * 1024;     ///< Longest request head.
  std::size_t bodyBytes = 64 * 1024;     ///< Most bytes read past the head, framing included.
  int workers = 32;
};

class ConnectionFront {
 public:
  /// Serves the one request on `stream`; runs on a worker.
  using Serve = std::function<void(ConnectionStream& stream)>;

  ConnectionFront(FrontLimits limits, Serve serve);
  ~ConnectionFront();
  ConnectionFront(const ConnectionFront&) = delete;
  ConnectionFront& operator=(const ConnectionFront&) = delete;

  /// Listens on host:port (0 picks a free port); the port, or -1.
  int Bind(const std::string& host, int port);
  int listeningSocket() const { return listen_; }
  /// Accepts and serves until Stop; returns once every worker is done.
  void Run();
  /// Safe from a signal handler.
  void Stop();
  const FrontLimits& limits() const { return limits_; }

 private:
  struct Connection;
  struct Job;
  class Loop;

  void Work();

  FrontLimits limits_;
  Serve serve_;
  int listen_ = -1;
  int wake_ = -1;  // eventfd: Stop, or a worker handing a connection back
  std::atomic<bool> stopping_{false};

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Job*> jobs_;
  std::vector<int> served_;  // connections whose answer is out, for the loop to close
  std::vector<std::thread> workers_;
};

}  // namespace web
