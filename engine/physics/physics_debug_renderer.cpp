/*
 * Walks the world's colliders and their fixtures, carries each shape's local geometry through the
 * body's transform and the view to the screen, and adds outlines to the draw list. The poses come
 * from the Box2D bodies and not from the game objects, so an object moved by code is drawn at its
 * old place until its body is synced.
 */
#include "engine/physics/physics_debug_renderer.h"

#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/draw_list.h"

namespace eng {

namespace {

Color ColorOf(const b2Fixture& f) {
  // Tested before the body type, so a trigger has the same colour on any body.
  if (f.IsSensor()) return {1.0f, 0.85f, 0.2f, 1};
  const b2Body& b = *f.GetBody();
  switch (b.GetType()) {
    case b2_staticBody: return {0.55f, 0.55f, 0.55f, 1};
    case b2_kinematicBody: return {0.3f, 0.5f, 1.0f, 1};
    case b2_dynamicBody: break;
  }
  return b.IsAwake() ? Color{0.2f, 0.9f, 0.3f, 1} : Color{0.2f, 0.5f, 0.25f, 1};
}

}  // namespace

void PhysicsDebugRenderer::Draw(DrawList& list, const ViewTransform& view) {
  // Shared by all polygons of the call; clearing it keeps its capacity, which saves an allocation
  // per shape.
  std::vector<Vec2> points;
  for (const Collider2D* collider : world().physics().colliders()) {
    for (const b2Fixture* f : collider->fixtures()) {
      const b2Transform& xf = f->GetBody()->GetTransform();
      Color color = ColorOf(*f);
      auto toScreen = [&](const b2Vec2& local) { return view.ToScreen(FromB2(b2Mul(xf, local))); };
      const b2Shape* shape = f->GetShape();
      switch (shape->GetType()) {
        case b2Shape::e_polygon: {
          auto* poly = static_cast<const b2PolygonShape*>(shape);
          points.clear();
          for (int i = 0; i < poly->m_count; ++i) points.push_back(toScreen(poly->m_vertices[i]));
          list.Polyline(points, lineWidth, color, true);
          break;
        }
        case b2Shape::e_circle: {
          auto* circle = static_cast<const b2CircleShape*>(shape);
          Vec2 c = toScreen(circle->m_p);
          // The centre is already in screen space but the radius is still in world units: 0.5 at
          // 100 pixels per unit becomes 50 pixels. The line width is in pixels and is not scaled.
          list.StrokeCircle(c, circle->m_radius * view.pixelsPerUnit, lineWidth, color);
          // A radius line shows the body's rotation.
          list.Line(c, toScreen(circle->m_p + b2Vec2(circle->m_radius, 0)), lineWidth, color);
          break;
        }
        case b2Shape::e_edge: {
          auto* edge = static_cast<const b2EdgeShape*>(shape);
          list.Line(toScreen(edge->m_vertex1), toScreen(edge->m_vertex2), lineWidth, color);
          break;
        }
        // Chain shapes are not drawn.
        case b2Shape::e_chain:
        case b2Shape::e_typeCount: break;
      }
    }
  }
}

}  // namespace eng
