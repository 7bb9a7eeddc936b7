/*
 * Projects worldPoint through the main camera to the screen, then into the parent's space, or into
 * the canvas's when the parent has no UIRect or the conversion gives no point.
 */
#include "engine/ui/ui_world_anchor.h"

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace eng {

void UIWorldAnchor::Place() {
  auto* rect = gameObject().GetComponent<UIRect>();
  Camera* cam = world().mainCamera();
  Canvas* canvas = rect ? rect->canvas() : nullptr;
  // Without a camera, a UIRect or a canvas the element stays where it was.
  if (!cam || !canvas) return;
  Vec2 screen = cam->View(world().screenWidth(), world().screenHeight()).ToScreen(worldPoint);
  // Into the parent's space, measured from its centre (the element's anchor).
  GameObject* parent = gameObject().parent();
  auto* parentRect = parent ? parent->GetComponent<UIRect>() : nullptr;
  std::optional<Vec2> local = parentRect ? parentRect->ScreenPointToLocal(screen) : std::nullopt;
  if (local) rect->anchoredPosition = *local - parentRect->rect().Center() + offset;
  else rect->anchoredPosition = canvas->ScreenToCanvas(screen) + offset;
}

}  // namespace eng
