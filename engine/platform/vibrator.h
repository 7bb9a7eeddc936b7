#pragma once
// The device's vibration motor. A desktop has none, so Vibrate does nothing
// but note the call: tests and state dumps read the count, the last duration
// and the full log. Never fails, whatever the device has.
#include <cstdint>
#include <vector>

namespace eng {

class Vibrator {
 public:
  /// Asks for a buzz of `milliseconds`. Without a motor (always, on desktop)
  /// the call is only recorded.
  void Vibrate(std::int64_t milliseconds);

  /// False on desktop: there is no motor to drive.
  bool hasVibrator() const { return false; }
  int callCount() const { return int(log_.size()); }
  /// Duration of the latest call; 0 before any.
  std::int64_t lastDuration() const { return log_.empty() ? 0 : log_.back(); }
  /// Every requested duration, oldest first.
  const std::vector<std::int64_t>& log() const { return log_; }
  void ClearLog() { log_.clear(); }

 private:
  std::vector<std::int64_t> log_;
};

}  // namespace eng
