#pragma once
// Point helpers of the editor's drawn shapes.
#include <array>
#include <vector>

#include "engine/core/math.h"

struct Vec3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vec3&) const = default;
};

struct UtilShape {
  static std::vector<Vec3> ToVector3(const std::vector<eng::Vec2>& points);
  /// The mean of the points; the zero vector for none.
  static eng::Vec2 Centroid(const std::vector<eng::Vec2>& points);
};
