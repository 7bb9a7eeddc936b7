#include "game/screens/scroll_view_item.h"

#include <algorithm>

#include "engine/ui/ui_rect.h"

void ScrollViewItem::OnUpdate() {
  eng::UIRect* rect = rectContent.Get();
  if (!rect) return;
  eng::Vec2 p = rect->localPosition();
  // std::clamp needs min <= max; scene data with them swapped still clamps.
  float y = std::max(std::min(p.y, std::max(min, max)), std::min(min, max));
  if (y != p.y) rect->SetLocalPosition({p.x, y});
}
