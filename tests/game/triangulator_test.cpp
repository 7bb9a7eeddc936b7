// Ear clipping of simple polygons.
#include <gtest/gtest.h>

#include <cmath>

#include "game/editor/triangulator.h"
#include "game/editor/util_shape.h"

namespace {

using Points = std::vector<eng::Vec2>;
using Indices = std::vector<int>;

// Checks the ear clipper against exact index lists for small polygons and by winding for a larger
// one, then checks the centroid and 3D lift helpers. Each polygon goes through a fresh
// Triangulator, whose result is read three indices at a time as corners in the input points.
// Whichever way the outline runs, the triangles must come out clockwise.
TEST(Triangulator, KnownPolygons) {
  struct Case {
    const char* name;
    Points points;
    Indices triangles;
  };
  // EXPECT_EQ on vectors pins the order of the indices as well as the cover. A simple polygon of n
  // points gives n - 2 triangles: the S has 12 points, so 10 triangles and 30 indices.
  const Case cases[] = {
      {"too few points", {{0, 0}, {1, 1}}, {}},
      {"no area", {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, {}},
      {"rectangle clockwise", {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}, {0, 1, 2, 2, 3, 0}},
      {"rectangle from the top-left", {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}}, {3, 2, 1, 1, 0, 3}},
      {"counter-clockwise triangle", {{0, 0}, {1, 0}, {0, 1}}, {1, 0, 2}},
      {"clockwise triangle", {{0, 0}, {0, 1}, {1, 0}}, {1, 2, 0}},
      {"twelve-point S",
       {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 3}, {3, 3}, {3, 2}, {2, 2}, {2, 1}, {3, 1}, {3, 0}},
       {3, 8, 9, 9, 2, 3, 3, 6, 8, 9, 0, 2, 3, 4, 6, 9, 10, 0, 0, 1, 2, 4, 5, 6, 6, 7, 8, 10, 11, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Triangulator(c.points).Triangulate(), c.triangles);
  }
}

TEST(Triangulator, TrianglesRunClockwise) {
  Points circle;
  int s = int(1 * 5 + 40);
  for (int i = 0; i < s; ++i) {
    float a = 2 * eng::kPi * float(i) / float(s);
    circle.push_back({std::cos(a), std::sin(a)});
  }
  Indices t = Triangulator(circle).Triangulate();
  ASSERT_EQ(t.size(), 43u * 3);  // a circle of radius 1: 45 segments, 43 triangles
  for (size_t i = 0; i < t.size(); i += 3) {
    eng::Vec2 a = circle[t[i]], b = circle[t[i + 1]], c = circle[t[i + 2]];
    // The circle's points run counter-clockwise as the angle grows, so a negative cross product
    // shows that the winding was turned round.
    EXPECT_LT(eng::Vec2::Cross(b - a, c - a), 0);
  }
}

TEST(UtilShape, CentroidAndLift) {
  EXPECT_EQ(UtilShape::Centroid({{-2, 4}, {6, 0}}), (eng::Vec2{2, 2}));
  // An empty list must give the zero vector, not a division by zero.
  EXPECT_EQ(UtilShape::Centroid({}), (eng::Vec2{}));
  EXPECT_EQ(UtilShape::ToVector3({{1, 2}}), (std::vector<Vec3>{{1, 2, 0}}));
}

}  // namespace
