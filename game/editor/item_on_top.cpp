/*
 * Finds the item a touch at a world point is for: At asks each live item's RotateScaleControl
 * whether it picks the point, then lets DrawOrderOf rank the ones that do.
 */
#include "game/editor/item_on_top.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/touch_queries.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "game/editor/rotate_scale_control.h"

int ItemOnTop::DrawOrderOf(const eng::GameObject& item) {
  int best = std::numeric_limits<int>::min();
  std::vector<const eng::GameObject*> stack{&item};
  while (!stack.empty()) {
    const eng::GameObject* o = stack.back();
    stack.pop_back();
    // Skipping a node here also skips its children, so a handle's whole subtree stays out of the
    // order.
    if (o->tag == "ToolUI" || !o->activeInHierarchy()) continue;
    for (auto& c : o->components())
      if (auto* r = dynamic_cast<const eng::Renderer*>(c.get()); r && r->enabled() && !dynamic_cast<const eng::LineRenderer*>(r))
        best = std::max(best, r->sortingOrder);
    for (const eng::GameObject* child : o->children()) stack.push_back(child);
  }
  return best;
}

eng::GameObject* ItemOnTop::At(const eng::World& world, eng::Vec2 p) {
  eng::GameObject* top = nullptr;
  int topOrder = 0;
  for (auto& o : world.objects()) {
    if (!o->activeInHierarchy() || o->IsDestroyPending()) continue;
    auto* control = o->GetComponent<RotateScaleControl>();
    if (!control || !control->enabled() || !control->Picks(p)) continue;
    int order = DrawOrderOf(*o);
    // With >=, a later object wins a tie: orders 3, 5, 5 pick the third.
    if (!top || order >= topOrder) {
      top = o.get();
      topOrder = order;
    }
  }
  return top;
}

