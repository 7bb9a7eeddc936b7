#pragma once
// The game's web services: the connectivity probe's page, the date and time,
// the current redeem code, and two world-time answers in JSON. With test
// controls on, loopback clients can also move the clock, change the code,
// script faults per path and read the request log.
#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace web {

class ConnectionFront;
class Router;

struct Settings {
  std::string host = "127.0.0.1";
  int port = 8765;  ///< 0 picks a free port.
  std::string code = "RAGDOLL";
  std::string bonus = "500";
  bool testControls = false;
  int connectionsPerAddress = 16;  ///< Open at once from one client address.
  double requestSeconds = 10;      ///< A request arrives whole within this of connecting.
};

/// Bytes of body any request may bring; longer ones are refused (413).
constexpr std::size_t kMaxBodyBytes = 4096;
/// Requests the test controls' log keeps, the newest.
constexpr std::size_t kMaxLoggedRequests = 1000;

/// A scripted misbehaviour of one path, applied to every request to it.
struct Fault {
  std::optional<int> status;     ///< Answer this status instead.
  std::optional<std::string> body;  ///< Answer this body instead.
  double delaySeconds = 0;       ///< Wait this long before answering.
  bool hang = false;             ///< Never answer (until cleared or stopped).
  bool drop = false;             ///< Close the connection in the middle of the answer.
};

class WebServices {
 public:
  explicit WebServices(Settings settings);
  ~WebServices();
  WebServices(const WebServices&) = delete;
  WebServices& operator=(const WebServices&) = delete;

  /// Binds the address; false (with `error`) when it cannot.
  bool Bind(std::string& error);
  int port() const { return port_; }
  /// Serves until Stop; call after Bind.
  void Run();
  void Stop();

  /// The service clock in UTC seconds since the epoch.
  std::chrono::system_clock::time_point Now() const;
  /// Requests in the log now (none without the test controls).
  std::size_t loggedRequests() const;

 private:
  void Route();
  void RouteControls();
  void RefuseBodies();
  bool ApplyFault(const std::string& path, std::string& body, int& status, bool& drop);
  void Log(const std::string& path);

  Settings settings_;
  std::unique_ptr<Router> router_;
  std::unique_ptr<ConnectionFront> front_;
  int port_ = 0;
  std::atomic<bool> stopping_{false};

  mutable std::mutex mutex_;
  // The clock: the real one shifted by `offset_`, or frozen at `frozen_`.
  std::chrono::system_clock::duration offset_{};
  std::optional<std::chrono::system_clock::time_point> frozen_;
  std::map<std::string, Fault> faults_;
  std::set<std::string> bodyPaths_;  ///< Paths whose POST reads a body.
  struct LogEntry {
    long sequence;
    std::string path;
  };
  std::deque<LogEntry> log_;
  long nextSequence_ = 0;
};

/// "YYYY-MM-DD/HH:MM:SS" for the date-and-time answer.
std::string DateTimeAnswer(std::chrono::system_clock::time_point t);
/// "YYYY-MM-DDTHH:MM:SS.mmm+00:00".
std::string IsoDateTime(std::chrono::system_clock::time_point t);
/// "DD/MM/YYYY HH:MM:SS".
std::string DayMonthYearDateTime(std::chrono::system_clock::time_point t);
/// Reads "YYYY-MM-DDTHH:MM:SS" (UTC) for the clock control; nothing outside
/// the times the service clock holds (1970 to the start of 2262).
std::optional<std::chrono::system_clock::time_point> ParseClockSetting(const std::string& text);
/// The service clock `now` moved by `secondsText` seconds; nothing for a
/// text that is not a finite number or a result outside the clock's times.
std::optional<std::chrono::system_clock::time_point> ShiftedClock(std::chrono::system_clock::time_point now,
                                                                  const std::string& secondsText);
/// True for 127.0.0.0/8 and ::1, also written as IPv4-mapped IPv6.
bool IsLoopbackAddress(const std::string& address);

}  // namespace web
