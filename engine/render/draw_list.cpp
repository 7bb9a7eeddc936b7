/*
 * Records drawing calls as commands in a list and paints nothing itself. Shape helpers reduce to a
 * few command kinds: rectangles become polygons or closed polylines, and a line is a two-point
 * polyline. Calls with nothing to draw return before a command is added, so they leave no trace in
 * the list.
 */
#include "engine/render/draw_list.h"

#include <cmath>

namespace eng {

// Stamps the current clip into the command, so a later SetClip leaves it unchanged. The returned
// reference lasts only until the next Add, which may reallocate the list.
DrawCommand& DrawList::Add(DrawCommand::Kind kind, Color color) {
  DrawCommand& c = commands_.emplace_back();
  c.kind = kind;
  c.color = color;
  c.clip = clip_;
  return c;
}

void DrawList::FillPolygon(std::span<const Vec2> points, Color color) {
  if (points.size() < 3) return;  // nothing with area to fill
  DrawCommand& c = Add(DrawCommand::Kind::Polygon, color);
  c.points.assign(points.begin(), points.end());
}

void DrawList::FillTriangles(std::span<const Vec2> corners, Color color) {
  if (corners.size() < 3) return;
  DrawCommand& c = Add(DrawCommand::Kind::Polygon, color);
  c.cornersPerPiece = 3;
  // Leftover corners are dropped: 7 corners give 6 points, two triangles.
  c.points.reserve(corners.size() - corners.size() % 3);
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    const Vec2 a = corners[i], b = corners[i + 1], d = corners[i + 2];
    // One winding for all: a shared edge then cancels out of the coverage.
    const bool clockwise = (b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x) < 0;
    // Swapping the last two corners flips the winding: (0,0), (0,1), (1,0) gives a cross product
    // of -1 and is stored as (0,0), (1,0), (0,1).
    c.points.insert(c.points.end(), {a, clockwise ? d : b, clockwise ? b : d});
  }
}

void DrawList::FillRect(Vec2 min, Vec2 max, Color color) {
  const Vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  FillPolygon(corners, color);
}

void DrawList::StrokeRect(Vec2 min, Vec2 max, float width, Color color) {
  const Vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  Polyline(corners, width, color, true);
}

void DrawList::Line(Vec2 a, Vec2 b, float width, Color color) {
  const Vec2 ends[2] = {a, b};
  Polyline(ends, width, color, false);
}

void DrawList::Polyline(std::span<const Vec2> points, float width, Color color, bool closed) {
  if (points.size() < 2 || width <= 0) return;
  DrawCommand& c = Add(DrawCommand::Kind::Polyline, color);
  c.points.assign(points.begin(), points.end());
  c.width = width;
  c.closed = closed;
}

void DrawList::FillCircle(Vec2 center, float radius, Color color) {
  if (radius <= 0) return;
  DrawCommand& c = Add(DrawCommand::Kind::Circle, color);
  c.center = center;
  c.radius = radius;
  // The default width of 1 would turn the filled disc into an outline.
  c.width = 0;
}

void DrawList::StrokeCircle(Vec2 center, float radius, float width, Color color) {
  if (radius <= 0 || width <= 0) return;
  DrawCommand& c = Add(DrawCommand::Kind::Circle, color);
  c.center = center;
  c.radius = radius;
  c.width = width;
}

void DrawList::Text(std::string_view utf8, Vec2 anchor, float pixelSize, Color color, TextAlign align,
                    TextVAlign valign, float maxWidth, std::string_view fitText) {
  if (utf8.empty() || pixelSize <= 0) return;
  DrawCommand& c = Add(DrawCommand::Kind::Text, color);
  c.center = anchor;
  c.text.assign(utf8);
  c.fontSize = pixelSize;
  c.align = align;
  c.valign = valign;
  // Zero, negative, infinite and NaN limits are all stored as 0, meaning no limit; fitText matters
  // only with a limit, so it is dropped otherwise.
  c.maxWidth = maxWidth > 0 && std::isfinite(maxWidth) ? maxWidth : 0;
  if (c.maxWidth > 0) c.fitText.assign(fitText);
}

}  // namespace eng
