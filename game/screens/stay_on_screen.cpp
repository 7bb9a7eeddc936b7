/*
 * Recomputes the element's x on every late update from the x it was built with, not from the last
 * result, so it moves back out when the parent widens again.
 */
#include "game/screens/stay_on_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/ui_rect.h"

// Built at 300 with half width 50 and margin 10, a right edge at 320 gives 260, while one at 400
// allows 340 and leaves 300.
float StayOnScreen::ClampX(float x, float half, float right, float margin) {
  return std::min(x, right - margin - half);
}

void StayOnScreen::OnCreate() {
  if (auto* rect = gameObject().GetComponent<eng::UIRect>()) builtX_ = rect->anchoredPosition.x;
}

void StayOnScreen::OnLateUpdate() {
  auto* rect = gameObject().GetComponent<eng::UIRect>();
  eng::GameObject* parent = gameObject().parent();
  auto* parentRect = parent ? parent->GetComponent<eng::UIRect>() : nullptr;
  auto frame = parentRect ? parentRect->frame() : std::nullopt;
  if (!rect || !frame) return;
  const float half = rect->sizeDelta.x / 2;  // its own pop-in scale aside
  rect->anchoredPosition.x = ClampX(builtX_, half, frame->local.max.x, margin);
}
