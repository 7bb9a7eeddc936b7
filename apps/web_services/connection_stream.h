#pragma once
// One accepted connection as httplib reads and writes it: the request head
// already gathered, then the socket, with every read bounded by the
// request's deadline and by a byte budget, so a slow or endless body can
// neither hold a worker for long nor fill memory.
#include <httplib.h>

#include <chrono>
#include <string>

namespace web {

class ConnectionStream : public httplib::Stream {
 public:
  using Deadline = std::chrono::steady_clock::time_point;

  ConnectionStream(int fd, std::string gathered, std::string address, int port, Deadline readUntil,
                   std::size_t readBudget);

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  int socket() const override { return fd_; }

  /// How long one write may wait for the client to take bytes.
  static constexpr int kWriteTimeoutMs = 5000;

 private:
  int RemainingMs() const;

  int fd_;
  std::string gathered_;
  std::size_t taken_ = 0;
  std::string address_;
  int port_;
  Deadline readUntil_;
  std::size_t readBudget_;  ///< Bytes still allowed from the socket past the gathered ones.
};

}  // namespace web
