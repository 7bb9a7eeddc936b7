#pragma once
// A polyline through points in the object's own space, optionally closed,
// coloured along its length by a two-stop gradient.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace eng {

struct Gradient {
  Color start = Color::White();
  Color end = Color::White();
  bool operator==(const Gradient&) const = default;
  Color Evaluate(float t) const;
};

class LineRenderer : public Renderer {
 public:
  std::vector<Vec2> points;  ///< Local to the object.
  bool loop = false;         ///< Joins the last point back to the first.
  float width = 0.05f;       ///< World units.
  Gradient colorGradient;

  int positionCount() const { return int(points.size()); }
  /// Resizes the point list, keeping the points that stay.
  void SetPositionCount(int count) { points.resize(size_t(count < 0 ? 0 : count)); }

  void Draw(DrawList& list, const ViewTransform& view) override;
};

}  // namespace eng
