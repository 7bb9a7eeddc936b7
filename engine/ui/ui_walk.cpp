/*
 * Walks a canvas depth first, handing each object a state built from its parent's. The state is
 * copied at every level, so what one branch changes in scale, alpha or clip never reaches its
 * siblings. An object is visited before its children are read, so children that the visitor adds
 * to it are walked too.
 */
#include "engine/ui/ui_walk.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_grid_layout.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_scroll_view.h"

namespace eng {
namespace {

struct Walker {
  const Canvas& canvas;
  const std::function<void(GameObject&, const UIWalkState&)>& visit;

  void Visit(GameObject& object, const UIWalkState& parent, bool isRoot) {
    if (!object.activeSelf() || object.IsDestroyPending()) return;
    UIWalkState state = parent;
    if (!isRoot) {
      // A nested canvas ends the branch here even when it is disabled.
      if (auto* nested = object.GetComponent<Canvas>(); nested && nested != &canvas) return;
      if (auto* rect = object.GetComponent<UIRect>()) {
        state.frame = rect->ComputeFrame(parent.frame, object.localScale);
      } else {
        state.frame.scale = {parent.frame.scale.x * object.localScale.x, parent.frame.scale.y * object.localScale.y};
      }
    }
    if (state.frame.Collapsed()) return;
    state.screenRect = canvas.ScreenRectOf(state.frame);
    // Absolute values keep the factor positive for mirrored elements.
    state.pixelsPerUnit =
        canvas.scaleFactor() * std::fmin(std::fabs(state.frame.scale.x), std::fabs(state.frame.scale.y));
    // Groups on the object itself count for it as well as for its subtree; two nested alphas of
    // 0.5 give 0.25.
    object.ForEachComponent<CanvasGroup>([&state](CanvasGroup* group) {
      if (!group->enabled()) return;
      state.alpha *= Clamp01(group->alpha);
      state.interactable = state.interactable && group->interactable;
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    });
    visit(object, state);

    UIWalkState childState = state;
    // The clip goes to the children only, so the scroll view's own graphics are not cut by it.
    // Nested views narrow it to their overlap.
    if (auto* scroll = object.GetComponent<UIScrollView>(); scroll && scroll->enabled() && scroll->clipsContent) {
      Rect viewport = scroll->ViewportScreenRect();
      childState.clip = state.clip ? IntersectRects(*state.clip, viewport) : viewport;
    }
    // Must precede the child visits, whose frames are computed from the positions the grid sets.
    if (auto* grid = object.GetComponent<UIGridLayout>(); grid && grid->enabled()) grid->Layout();
    // A copy: a visitor may re-parent or create objects.
    std::vector<GameObject*> children = object.children();
    for (GameObject* child : children) Visit(*child, childState, false);
  }
};

}  // namespace

void WalkCanvas(const Canvas& canvas, const std::function<void(GameObject&, const UIWalkState&)>& visit) {
  GameObject& root = canvas.gameObject();
  // Visit checks only activeSelf, so inactive ancestors above the canvas have to be caught here.
  if (!root.activeInHierarchy()) return;
  UIWalkState start;
  start.canvas = &canvas;
  start.frame = canvas.rootFrame();
  Walker{canvas, visit}.Visit(root, start, true);
}

std::vector<Canvas*> CanvasesInDrawOrder(const World& world) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : world.FindObjectsOfType<Canvas>())
    if (c->enabled() && !c->gameObject().IsDestroyPending()) canvases.push_back(c);
  // Stable, so canvases with equal sortingOrder keep the order the world lists them in.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

}  // namespace eng
