#pragma once
// Holds a window's frame loop to a steady rate when the display's refresh
// does not (no vsync, a software renderer, a virtual display), so an idle
// window does not spin a core. With vsync the present already waits and the
// pacer finds nothing left to wait for.
#include <chrono>
#include <functional>

namespace eng {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(double framesPerSecond = 60);

  /// Sleeps until the next frame is due. A frame that ran late restarts the
  /// schedule from now instead of hurrying to catch up.
  void Wait();

  /// For tests: where time comes from and how sleeping is done.
  std::function<Clock::time_point()> now = [] { return Clock::now(); };
  std::function<void(Clock::duration)> sleep;

 private:
  Clock::duration period_;
  Clock::time_point next_{};
  bool started_ = false;
};

}  // namespace eng
