/*
 * Each late update recomputes the x of the listed panels from the column's right edge, converted
 * into the units of each panel's parent.
 */
#include "game/screens/column_clearance.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/ui_rect.h"

// With half = 100 and right = 300, left = -150 gives 0 and left = -80 gives 20. With right = 100,
// left = -80 no longer fits and gives the midpoint, 10.
float ColumnClearance::ClearX(float left, float right, float half) {
  if (-half >= left) return 0;
  if (left + 2 * half <= right) return left + half;
  return (left + right) / 2;
}

void ColumnClearance::OnLateUpdate() {
  auto* col = column.Get();
  if (!col || !col->gameObject().activeInHierarchy()) return;
  auto colFrame = col->frame();
  if (!colFrame) return;
  const float columnRight = colFrame->ToCanvas(colFrame->local.max).x;
  for (auto& ref : panels) {
    eng::UIRect* panel = ref.Get();
    eng::GameObject* parent = panel ? panel->gameObject().parent() : nullptr;
    auto* parentRect = parent ? parent->GetComponent<eng::UIRect>() : nullptr;
    auto parentFrame = parentRect ? parentRect->frame() : std::nullopt;
    if (!parentFrame || parentFrame->Collapsed()) continue;
    // In the parent's units, its middle at 0.
    const float mid = parentFrame->ToCanvas({0, 0}).x;
    const float unit = parentFrame->scale.x;
    const float left = (columnRight - mid) / unit + margin;
    const float right = parentFrame->local.max.x - margin;
    // The panel's own scale counts, and abs keeps a mirrored panel's width positive.
    const float half = panel->sizeDelta.x / 2 * std::abs(panel->gameObject().localScale.x);
    panel->anchoredPosition.x = ClearX(left, right, half);
  }
}
