/*
 * Turns a shape's local geometry into draw-list commands in screen pixels. Points go through
 * offset, flip, the object's transform and then the view, while radii and line widths are scaled
 * by one shared factor. Outlines are added after the fill, except for the capsule, whose larger
 * outline silhouette has to go underneath.
 */
#include "engine/render/shape_renderer.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/draw_list.h"

namespace eng {

void ShapeRenderer::Draw(DrawList& list, const ViewTransform& view) {
  const GameObject& o = gameObject();
  Vec2 flip{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
  auto toScreen = [&](Vec2 local) {
    // The flip comes after the offset and so mirrors it too: offset.x 2 and local.x 1 give -3
    // under flipX.
    Vec2 p{(local.x + offset.x) * flip.x, (local.y + offset.y) * flip.y};
    return view.ToScreen(o.TransformPoint(p));
  };
  Vec2 scale = o.lossyScale();
  // Geometric mean of the axis scales, so a circle stays round under uneven scale: (4, 1) gives 2.
  float worldScale = std::sqrt(std::fabs(scale.x * scale.y));
  float outlinePx = outlineWidth * view.pixelsPerUnit * worldScale;

  switch (shape) {
    case Shape::Box: {
      Vec2 h = size * 0.5f;
      Vec2 pts[4] = {toScreen({-h.x, -h.y}), toScreen({h.x, -h.y}), toScreen({h.x, h.y}), toScreen({-h.x, h.y})};
      if (color.a > 0) list.FillPolygon(pts, color);
      if (outlinePx > 0) list.Polyline(pts, outlinePx, outlineColor, true);
      break;
    }
    case Shape::Circle: {
      Vec2 c = toScreen({0, 0});
      float r = size.x * 0.5f * view.pixelsPerUnit * worldScale;
      if (color.a > 0) list.FillCircle(c, r, color);
      if (outlinePx > 0) list.StrokeCircle(c, r, outlinePx, outlineColor);
      break;
    }
    case Shape::Capsule: {
      float radius = size.x * 0.5f;
      // Size (1, 3) gives radius 0.5 and half 1. A capsule no taller than it is wide gets half 0,
      // so both caps share one centre.
      float half = std::max(0.0f, size.y * 0.5f - radius);
      Vec2 a = toScreen({0, -half}), b = toScreen({0, half});
      float widthPx = size.x * view.pixelsPerUnit * worldScale;
      if (outlinePx > 0) {
        list.Line(a, b, widthPx + 2 * outlinePx, outlineColor);
        list.FillCircle(a, widthPx * 0.5f + outlinePx, outlineColor);
        list.FillCircle(b, widthPx * 0.5f + outlinePx, outlineColor);
      }
      list.Line(a, b, widthPx, color);
      list.FillCircle(a, widthPx * 0.5f, color);
      list.FillCircle(b, widthPx * 0.5f, color);
      break;
    }
    case Shape::Polygon:
    case Shape::Line: {
      std::vector<Vec2> pts;
      pts.reserve(points.size());
      for (Vec2 p : points) pts.push_back(toScreen(p));
      if (pts.size() < 2) break;
      if (shape == Shape::Polygon && color.a > 0 && pts.size() >= 3) list.FillPolygon(pts, color);
      // At least 1 px wide, so a line still shows with outlineWidth 0.
      if (shape == Shape::Line) list.Polyline(pts, std::max(1.0f, outlinePx), color, false);
      else if (outlinePx > 0) list.Polyline(pts, outlinePx, outlineColor, true);
      break;
    }
  }
}

}  // namespace eng
