/*
 * Keeps a due time one period ahead and sleeps off whatever is left of it when Wait is called.
 */
#include "engine/render/frame_pacer.h"

#include <thread>

namespace eng {

FramePacer::FramePacer(double framesPerSecond)
    : sleep([](Clock::duration d) { std::this_thread::sleep_for(d); }),
      period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))) {}

void FramePacer::Wait() {
  Clock::time_point t = now();
  if (!started_ || t >= next_) {
    started_ = true;
    next_ = t + period_;
    return;
  }
  sleep(next_ - t);
  // Counted from the due time, not the wake-up, so sleep overshoot does not add up.
  next_ += period_;
}

}  // namespace eng
