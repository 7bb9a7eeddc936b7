#include "game/editor/draw_button.h"

#include "engine/core/game_object.h"
#include "game/editor/custom_items.h"
#include "game/editor/draw_controller.h"

void DrawButton::Bind(DrawController& tool) {
  draw = &tool;
  tool.Switched.Subscribe([this](bool on) { Follow(on); }, this, &tool);
  if (auto* look = onLook.Get()) look->SetActive(tool.enabled());
}

void DrawButton::Toggle() {
  if (auto* d = draw.Get()) SetDrawing(!d->enabled());
}

void DrawButton::SetDrawing(bool on) {
  auto* d = draw.Get();
  if (!d || d->enabled() == on) return;
  d->SetEnabled(on);
  if (auto* h = hint.Get()) h->SetActive(on);
}

void DrawButton::Follow(bool on) {
  // Picking, camera pan and the move tool wait while drawing is on; every
  // way out of drawing brings them back.
  if (auto* i = items.Get()) {
    if (on) i->ReActiveDraw();
    else i->DisActiveDraw();
  }
  if (auto* look = onLook.Get()) look->SetActive(on);
  if (!on)
    if (auto* h = hint.Get()) h->SetActive(false);
}
