#pragma once
// One walk of a canvas's subtree in drawing order, shared by drawing,
// hit-testing and the text listing so the three always agree on what is
// visible, where, and on top of what.
#include <functional>
#include <optional>

#include "engine/ui/ui_frame.h"

namespace eng {

class Canvas;
class GameObject;

/// What the walk knows about one visible object.
struct UIWalkState {
  const Canvas* canvas = nullptr;
  UIFrame frame;
  Rect screenRect;                 ///< Pixels, top-left min.
  float pixelsPerUnit = 1;         ///< Pixels per local unit (the smaller axis).
  float alpha = 1;                 ///< Product of the canvas groups above.
  bool interactable = true;        ///< No canvas group above forbids interaction.
  bool blocksRaycasts = true;      ///< No canvas group above lets pointers through.
  std::optional<Rect> clip;        ///< Pixels a scroll view above lets show.
};

/// Visits every active object of the canvas's subtree, parents before
/// children and siblings in order, skipping subtrees that are inactive,
/// pending destruction, scaled to zero, or that belong to a nested canvas
/// (which draws itself).
void WalkCanvas(const Canvas& canvas, const std::function<void(GameObject&, const UIWalkState&)>& visit);

/// Every active, enabled canvas in drawing order (sortingOrder, then creation).
std::vector<Canvas*> CanvasesInDrawOrder(const class World& world);

}  // namespace eng
