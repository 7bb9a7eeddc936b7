#pragma once
// Ear-clipping triangulation of a simple polygon given as ordered points.
// The result indexes the given points, three per triangle; every triangle of
// a complete result runs clockwise (y up), whatever the input winding.
#include <vector>

#include "engine/core/math.h"

class Triangulator {
 public:
  explicit Triangulator(std::vector<eng::Vec2> points) : _mPoints(std::move(points)) {}

  std::vector<int> Triangulate() const;
  /// Shoelace area: positive for counter-clockwise points (y up).
  float Area() const;

 private:
  bool Snip(int u, int v, int w, int n, const std::vector<int>& V) const;
  static bool InsideTriangle(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, eng::Vec2 p);

  std::vector<eng::Vec2> _mPoints;
};
