/*
 * Hit-testing runs on the same walk as drawing, so the rank of a hit follows paint order. Canvases
 * are taken from the lowest sortingOrder up, hits pile up as they would be painted, and one
 * reversal at the end puts the topmost first.
 */
#include "engine/ui/ui_raycast.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_walk.h"

namespace eng {

std::vector<UIHit> UIRaycastAll(const World& world, Vec2 point) {
  std::vector<UIHit> hits;  // in drawing order first
  for (Canvas* canvas : CanvasesInDrawOrder(world)) {
    WalkCanvas(*canvas, [&](GameObject& object, const UIWalkState& state) {
      // Skips this object alone, but its descendants inherit the false flag and drop out too.
      if (!state.blocksRaycasts) return;
      if (!state.screenRect.Contains(point)) return;
      if (state.clip && !state.clip->Contains(point)) return;
      if (state.screenRect.Width() <= 0 || state.screenRect.Height() <= 0) return;
      // A list takes drags and the wheel over its whole viewport, the gaps
      // between its entries included, under the entries themselves.
      if (auto* scroll = object.GetComponent<UIScrollView>(); scroll && scroll->IsActiveAndEnabled() &&
                                                               scroll->ViewportScreenRect().Contains(point))
        hits.push_back({&object, object.name, nullptr, canvas, state.screenRect});
      for (auto* graphic : object.GetComponents<UIGraphic>()) {
        if (!graphic->enabled() || !graphic->raycastTarget) continue;
        hits.push_back({&object, object.name, graphic, canvas, state.screenRect});
      }
    });
  }
  // Panel then button on a lower canvas and an icon on a higher one come out as icon, button,
  // panel.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

}  // namespace eng
