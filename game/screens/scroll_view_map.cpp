#include "game/screens/scroll_view_map.h"

#include <algorithm>

#include "engine/ui/ui_rect.h"

void ScrollViewMap::OnUpdate() {
  eng::UIRect* rect = rectContent.Get();
  if (!rect) return;
  eng::Vec2 p = rect->localPosition();
  // Limits given the wrong way round still clamp (std::clamp would not).
  float x = std::max(std::min(p.x, std::max(minX, maxX)), std::min(minX, maxX));
  if (x != p.x) rect->SetLocalPosition({x, p.y});
}
