/*
 * Notes the unscaled time of the down and, at the matching up, raises onTapEnded if distance and
 * duration are both within their limits, inclusive.
 */
#include "engine/ui/tap_gesture.h"

#include "engine/core/world.h"

namespace eng {

void TapGesture::OnPointerDown(const UIPointerEvent&) {
  down_ = true;
  downAt_ = world().time.unscaledTime;
}

void TapGesture::OnPointerUp(const UIPointerEvent& e) {
  if (!down_) return;
  down_ = false;
  bool still = (e.position - e.pressPosition).Length() <= maxMove;
  bool quick = world().time.unscaledTime - downAt_ <= maxDuration;
  if (still && quick) onTapEnded.Invoke(e.position);
}

}  // namespace eng
