#include "game/content/list_height.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_scroll_view.h"

namespace content {

void ListHeight::OnLateUpdate() {
  auto* rect = gameObject().GetComponent<eng::UIRect>();
  if (!rect) return;
  // Rows hang from the content's top: each one's bottom edge, measured down.
  float lowest = 0;
  for (eng::GameObject* child : gameObject().children()) {
    if (!child->activeSelf() || child->IsDestroyPending()) continue;
    const auto* row = child->GetComponent<eng::UIRect>();
    if (!row || row->anchorMin.y != 1 || row->anchorMax.y != 1) continue;
    lowest = std::max(lowest, -(row->anchoredPosition.y - row->pivot.y * row->sizeDelta.y));
  }
  const float height = lowest > 0 ? lowest + bottomMargin : 0;
  if (height == rect->sizeDelta.y) return;
  rect->sizeDelta.y = height;
  if (auto* view = scroll.Get()) view->ClampContent();
}

}  // namespace content
