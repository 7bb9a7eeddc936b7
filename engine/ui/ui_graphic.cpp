/*
 * Works out a graphic's drawn colour and its screen rectangle, resolving the layout anew on each
 * screenRect call.
 */
#include "engine/ui/ui_graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_selectable.h"
#include "engine/ui/ui_walk.h"

namespace eng {

Color UIGraphic::DrawnColor(const UIWalkState& state) const {
  Color c = MultiplyColors(color, SelectableTintFor(*this, tintSource_.Get()));
  // Alphas multiply: 0.8 after tinting, under a group alpha of 0.5, is drawn at 0.4.
  c.a *= state.alpha;
  return c;
}

Rect UIGraphic::screenRect() const {
  auto frame = ResolveUIFrame(gameObject());
  Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  if (!frame || !canvas) return {};
  return canvas->ScreenRectOf(*frame);
}

}  // namespace eng
