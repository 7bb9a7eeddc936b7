#include "engine/ui/ui_image.h"

#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_shapes.h"
#include "engine/ui/ui_walk.h"

namespace eng {
namespace {

// NaN counts as empty so a bad ratio cannot draw a full bar.
float ClampFill(float amount) { return std::isnan(amount) ? 0 : Clamp01(amount); }

bool IsRound(const Rect& r) { return std::fabs(r.Width() - r.Height()) < 0.5f; }

// An origin that does not belong to the method falls back to the method's first.
FillOrigin EffectiveOrigin(FillMethod method, FillOrigin origin) {
  if (method == FillMethod::Horizontal) return origin == FillOrigin::Right ? FillOrigin::Right : FillOrigin::Left;
  return origin == FillOrigin::Top ? FillOrigin::Top : FillOrigin::Bottom;
}

}  // namespace

void UIImage::DrawUI(DrawList& list, const UIWalkState& state) const {
  const Rect r = state.screenRect;
  if (r.Width() <= 0 || r.Height() <= 0) return;
  // The draw list cuts what crosses a viewport's edge; what lies wholly
  // outside is not recorded at all.
  if (state.clip && !RectsOverlap(r, *state.clip)) return;

  std::vector<Vec2> outline;
  switch (shape) {
    case ImageShape::Rectangle: outline = RectPolygon(r); break;
    case ImageShape::RoundedRectangle:
      outline = RoundedRectPolygon(r, cornerRadius * state.pixelsPerUnit);
      break;
    case ImageShape::Circle: outline = EllipsePolygon(r); break;
  }

  const Color fillColor = DrawnColor(state);
  const float fill = ClampFill(fillAmount);
  if (fill > 0 && fillColor.a > 0) {
    if (fill >= 1) {
      if (shape == ImageShape::Rectangle) list.FillRect(r.min, r.max, fillColor);
      else if (shape == ImageShape::Circle && IsRound(r)) list.FillCircle(r.Center(), r.Width() * 0.5f, fillColor);
      else list.FillPolygon(outline, fillColor);
    } else {
      std::vector<Vec2> part = outline;
      if (fill < 1) {
        // Screen y grows downwards, so "bottom" is the larger y.
        switch (EffectiveOrigin(fillMethod, fillOrigin)) {
          case FillOrigin::Left: part = ClipConvex(part, 0, r.min.x + fill * r.Width(), false); break;
          case FillOrigin::Right: part = ClipConvex(part, 0, r.max.x - fill * r.Width(), true); break;
          case FillOrigin::Bottom: part = ClipConvex(part, 1, r.max.y - fill * r.Height(), true); break;
          case FillOrigin::Top: part = ClipConvex(part, 1, r.min.y + fill * r.Height(), false); break;
        }
      }
      list.FillPolygon(part, fillColor);
    }
  }

  if (outlineWidth > 0) {
    Color c = outlineColor;
    c.a *= state.alpha;
    if (c.a <= 0) return;
    const float width = outlineWidth * state.pixelsPerUnit;
    if (shape == ImageShape::Rectangle) list.StrokeRect(r.min, r.max, width, c);
    else if (shape == ImageShape::Circle && IsRound(r)) list.StrokeCircle(r.Center(), r.Width() * 0.5f, width, c);
    else list.Polyline(outline, width, c, true);
  }
}

}  // namespace eng
