#include "engine/platform/vibrator.h"

namespace eng {

void Vibrator::Vibrate(std::int64_t milliseconds) {
  // Recorded as asked, even a non-positive length, so a caller's bad value
  // shows in the log rather than vanishing.
  log_.push_back(milliseconds);
}

}  // namespace eng
