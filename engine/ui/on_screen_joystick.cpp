/*
 * Turns pointer positions into a stick amount. Presses and drags go through Track, which measures
 * the point from the rectangle's centre in units of radius; SetAmount then updates the stored
 * amount, both axes, the knob and the event together.
 */
#include "engine/ui/on_screen_joystick.h"

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect.h"

namespace eng {

void OnScreenJoystick::OnPointerDown(const UIPointerEvent& e) {
  held_ = true;
  Track(e.position);
}

void OnScreenJoystick::OnDrag(const UIPointerEvent& e) {
  if (held_) Track(e.position);
}

void OnScreenJoystick::OnPointerUp(const UIPointerEvent&) {
  held_ = false;
  SetAmount({});
}

void OnScreenJoystick::OnDisable() {
  // A stick switched off mid-drag lets go, so no axis stays pushed.
  held_ = false;
  if (amount_.x != 0 || amount_.y != 0) SetAmount({});
}

void OnScreenJoystick::Track(Vec2 screenPoint) {
  auto* rect = gameObject().GetComponent<UIRect>();
  std::optional<Vec2> local = rect ? rect->ScreenPointToLocal(screenPoint) : std::nullopt;
  if (!local || radius <= 0) return;
  SetAmount((*local - rect->rect().Center()) / radius);
}

void OnScreenJoystick::SetAmount(Vec2 amount) {
  float length = amount.Length();
  // Shortens an over-long pull but keeps its direction: with radius 120, an offset of (144, 192)
  // gives (1.2, 1.6), length 2, stored as (0.6, 0.8).
  if (length > 1) amount = amount / length;
  amount_ = amount;
  world().input.SetAxisOverride("Horizontal", amount.x);
  world().input.SetAxisOverride("Vertical", amount.y);
  if (auto* k = knob.Get()) k->anchoredPosition = amount * radius;
  onMoved.Invoke(*this, amount);
}

}  // namespace eng
