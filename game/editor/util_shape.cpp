#include "game/editor/util_shape.h"

std::vector<Vec3> UtilShape::ToVector3(const std::vector<eng::Vec2>& points) {
  std::vector<Vec3> out;
  out.reserve(points.size());
  for (eng::Vec2 p : points) out.push_back({p.x, p.y, 0});
  return out;
}

eng::Vec2 UtilShape::Centroid(const std::vector<eng::Vec2>& points) {
  // An empty list has no centre; the origin keeps a caller's shape in place.
  if (points.empty()) return {};
  eng::Vec2 sum;
  for (eng::Vec2 p : points) sum += p;
  return sum / float(points.size());
}
