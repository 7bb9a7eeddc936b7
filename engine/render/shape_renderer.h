#pragma once
// Draws its object as a simple shape in world space: the game has no art, so
// bodies, platforms and props are boxes, circles, capsules and polygons.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace eng {

class ShapeRenderer : public Renderer {
 public:
  enum class Shape { Box, Circle, Capsule, Polygon, Line };
  Shape shape = Shape::Box;
  Vec2 size{1, 1};           ///< Box and capsule extent (capsule runs along y), circle diameter in x.
  Vec2 offset;               ///< In the object's local space.
  std::vector<Vec2> points;  ///< Polygon or line points, local.
  Color color = Color::White();
  Color outlineColor = Color::Black();
  float outlineWidth = 0;  ///< World units; 0 draws no outline.
  bool flipX = false, flipY = false;

  void Draw(DrawList& list, const ViewTransform& view) override;
};

}  // namespace eng
