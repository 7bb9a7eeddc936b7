/*
 * Draws a point list as separate straight segments, each recorded as its own line in one flat
 * colour taken from the gradient.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/draw_list.h"

namespace eng {

Color Gradient::Evaluate(float t) const {
  t = Clamp01(t);
  return {Lerp(start.r, end.r, t), Lerp(start.g, end.g, t), Lerp(start.b, end.b, t), Lerp(start.a, end.a, t)};
}

void LineRenderer::Draw(DrawList& list, const ViewTransform& view) {
  const size_t n = points.size();
  if (n < 2) return;
  const GameObject& o = gameObject();
  // Thin or far-away lines stay at least one pixel wide.
  const float px = std::max(1.0f, width * view.pixelsPerUnit);
  const size_t segments = loop ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    Vec2 a = view.ToScreen(o.TransformPoint(points[i]));
    // The modulo matters for the closing segment of a loop, which ends at point 0.
    Vec2 b = view.ToScreen(o.TransformPoint(points[(i + 1) % n]));
    // Three segments get t = 0, 0.5 and 1; a lone segment takes the start colour.
    float t = segments > 1 ? float(i) / float(segments - 1) : 0;
    list.Line(a, b, px, colorGradient.Evaluate(t));
  }
}

}  // namespace eng
