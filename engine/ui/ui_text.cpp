#include "engine/ui/ui_text.h"

#include <algorithm>

#include "engine/text/rich_text.h"
#include "engine/ui/ui_walk.h"

namespace eng {

Vec2 UIText::AnchorIn(const Rect& r) const {
  float x = alignment == TextAlign::Left ? r.min.x : alignment == TextAlign::Right ? r.max.x : r.Center().x;
  float y = verticalAlignment == TextVAlign::Top      ? r.min.y
            : verticalAlignment == TextVAlign::Bottom ? r.max.y
                                                      : r.Center().y;
  return {x, y};
}

void UIText::DrawUI(DrawList& list, const UIWalkState& state) const {
  if (text.empty()) return;
  // A label scrolled out of its viewport is not recorded; one half-out is
  // cut at the viewport's edge by the draw list's clip.
  if (state.clip && !RectsOverlap(state.screenRect, *state.clip)) return;
  Color c = DrawnColor(state);
  if (c.a <= 0) return;
  // A label wider than its rectangle is drawn smaller (a longer translation);
  // one shown in part is sized for its whole text, so it keeps its size while
  // it types.
  const float width = std::max(0.0f, state.screenRect.max.x - state.screenRect.min.x);
  const float size = fontSize * state.pixelsPerUnit;
  if (maxVisibleCharacters >= 0) {
    const std::string shown = RichTextPrefix(text, size_t(maxVisibleCharacters));
    list.Text(shown, AnchorIn(state.screenRect), size, c, alignment, verticalAlignment, width, text);
    return;
  }
  list.Text(text, AnchorIn(state.screenRect), size, c, alignment, verticalAlignment, width);
}

}  // namespace eng
