#pragma once
// Collects a collider's Box2D shapes in the frame of the body it is attached
// to: colliders give points in their object's local space, the sink maps them
// through the object's transform into the body's frame and checks that each
// piece is one Box2D can use. Internal to the physics layer.
#include <span>
#include <variant>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace eng {

class GameObject;

class ShapeSink {
 public:
  /// `bodyPosition` and `bodyRotation` are the world pose of the body's frame.
  ShapeSink(const GameObject& colliderObject, Vec2 bodyPosition, float bodyRotationDegrees);

  /// A point in the collider object's local space, in the body's frame.
  Vec2 ToBody(Vec2 local) const;
  /// How much a length grows (the larger axis of the object's world scale).
  float LengthScale() const { return lengthScale_; }

  /// A convex polygon in the body frame; any winding. Degenerate pieces
  /// (fewer than 3 distinct points, no area) are dropped.
  void AddPolygon(std::span<const Vec2> bodyPoints);
  void AddCircle(Vec2 bodyCenter, float radius);
  /// A two-sided segment; zero-length ones are dropped.
  void AddEdge(Vec2 a, Vec2 b);

  using Shape = std::variant<b2PolygonShape, b2CircleShape, b2EdgeShape>;
  const std::vector<Shape>& shapes() const { return shapes_; }

 private:
  const GameObject& object_;
  Vec2 bodyPosition_;
  float bodyRotation_;
  float lengthScale_;
  std::vector<Shape> shapes_;
};

}  // namespace eng
