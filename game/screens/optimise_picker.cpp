/*
 * At creation, the stored screen ratio decides whether the rectangle is inset or its offsets are
 * cleared.
 */
#include "game/screens/optimise_picker.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_rect.h"
#include "game/content/screen_fit/screen_ratio_rows.h"

void OptimisePicker::OnCreate() {
  auto* rect = gameObject().GetComponent<eng::UIRect>();
  if (!rect) return;
  if (content::screen_fit::StoredScreenRatio() < 1.5f) {
    // The inset adds to the offsets already there: a bottom of 20 becomes 120 and a top of -20
    // becomes -120.
    rect->SetOffsetMin(rect->offsetMin() + eng::Vec2{0, kNarrowInset});
    rect->SetOffsetMax(rect->offsetMax() - eng::Vec2{0, kNarrowInset});
  } else {
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
  }
}
