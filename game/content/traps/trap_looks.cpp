/*
 * Adds ink-outlined shapes to an object for the trap builders. Box, Circle and Polygon go through
 * one helper for the common fields, then set their own geometry and return the renderer. Each call
 * adds another renderer, so one object can stack several shapes, layered by their sorting order.
 */
#include "game/content/traps/trap_looks.h"

#include "engine/core/game_object.h"

namespace content::trap_look {

namespace {
eng::ShapeRenderer* Shape(eng::GameObject& o, eng::ShapeRenderer::Shape shape, eng::Color fill, int order,
                          float outline) {
  auto* r = o.AddComponent<eng::ShapeRenderer>();
  r->shape = shape;
  r->color = fill;
  r->outlineColor = kInk;
  r->outlineWidth = outline;
  r->sortingOrder = order;
  return r;
}
}  // namespace

eng::ShapeRenderer* Box(eng::GameObject& o, eng::Vec2 size, eng::Vec2 offset, eng::Color fill, int order,
                        float outline) {
  auto* r = Shape(o, eng::ShapeRenderer::Shape::Box, fill, order, outline);
  r->size = size;
  r->offset = offset;
  return r;
}

eng::ShapeRenderer* Circle(eng::GameObject& o, float diameter, eng::Vec2 offset, eng::Color fill, int order,
                           float outline) {
  auto* r = Shape(o, eng::ShapeRenderer::Shape::Circle, fill, order, outline);
  // The size is the full width, so callers that hold a radius pass twice it.
  r->size = {diameter, diameter};
  r->offset = offset;
  return r;
}

eng::ShapeRenderer* Polygon(eng::GameObject& o, std::vector<eng::Vec2> points, eng::Color fill, int order,
                            float outline) {
  auto* r = Shape(o, eng::ShapeRenderer::Shape::Polygon, fill, order, outline);
  // No offset is taken here: the points themselves must be placed around the object's origin.
  r->points = std::move(points);
  return r;
}

}  // namespace content::trap_look
