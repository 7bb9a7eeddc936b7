/*
 * Answers pointer queries by testing points against object shapes in each object's local space.
 * ScreenToWorld turns a pixel into a world point, or gives nothing without a main camera;
 * ObjectUnderPoint runs such a point through HitsObject and ranks the hits with SortingOrderOf.
 * IsOverUI works apart from these and takes the screen pixel, not the world point.
 */
#include "engine/input/touch_queries.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/ui_raycast.h"

namespace eng {

namespace {

bool InBox(Vec2 local, Vec2 center, Vec2 size) {
  Vec2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
  return std::fabs(local.x - center.x) <= h.x && std::fabs(local.y - center.y) <= h.y;
}

// Takes the highest order among the enabled renderers. With none, -1000000 remains, so an object
// hit by its collider alone still counts but ranks below drawn ones of ordinary order.
int SortingOrderOf(const GameObject& o) {
  int best = -1000000;
  for (auto& c : o.components())
    if (auto* r = dynamic_cast<const Renderer*>(c.get()); r && r->enabled()) best = std::max(best, r->sortingOrder);
  return best;
}

}  // namespace

std::optional<Vec2> TouchQueries::ScreenToWorld(const World& world, Vec2 screen) {
  Camera* cam = world.mainCamera();
  if (!cam) return std::nullopt;
  return cam->ScreenToWorld(screen, world.screenWidth(), world.screenHeight());
}

std::optional<Vec2> TouchQueries::WorldToScreen(const World& world, Vec2 point) {
  Camera* cam = world.mainCamera();
  if (!cam) return std::nullopt;
  return cam->View(world.screenWidth(), world.screenHeight()).ToScreen(point);
}

bool TouchQueries::HitsObject(const GameObject& object, Vec2 worldPoint) {
  Vec2 s = object.lossyScale();
  // A scale near zero on either axis has no useful inverse, so the object is not hit.
  if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) return false;
  Vec2 local = object.InverseTransformPoint(worldPoint);
  // The box decides alone: a miss returns false without trying the circle or a renderer.
  if (auto* box = object.GetComponent<BoxCollider2D>()) return InBox(local, box->offset(), box->size());
  if (auto* circle = object.GetComponent<CircleCollider2D>())
    return (local - circle->offset()).Length() <= circle->radius();
  // Renderers count only while they draw.
  if (auto* shape = object.GetComponent<ShapeRenderer>(); shape && shape->enabled()) {
    // size.x is the diameter, so 3 gives a radius of 1.5; size.y plays no part here.
    if (shape->shape == ShapeRenderer::Shape::Circle) return (local - shape->offset).Length() <= shape->size.x * 0.5f;
    return InBox(local, shape->offset, shape->size);
  }
  if (auto* filter = object.GetComponent<MeshFilter>(); filter && filter->mesh) {
    auto* mesh = object.GetComponent<MeshRenderer>();
    if (!mesh || mesh->enabled()) return filter->mesh->bounds.Contains(local);
  }
  if (auto* line = object.GetComponent<LineRenderer>(); line && line->enabled() && !line->points.empty()) {
    // Starts from the first point, not from zero, so the origin is not pulled into the bounds.
    // Points (1,2) and (4,0) give (1,0) to (4,2).
    Rect r{line->points[0], line->points[0]};
    for (Vec2 p : line->points) {
      r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
      r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
    }
    return r.Contains(local);
  }
  return false;
}

GameObject* TouchQueries::ObjectUnderPoint(const World& world, Vec2 worldPoint,
                                           const std::function<bool(const GameObject&)>& accept) {
  GameObject* best = nullptr;
  int bestOrder = 0;
  for (auto& o : world.objects()) {
    if (!o->activeInHierarchy() || o->IsDestroyPending()) continue;
    if (accept && !accept(*o)) continue;
    if (!HitsObject(*o, worldPoint)) continue;
    int order = SortingOrderOf(*o);
    // Equal orders go to the later object in the list: hits with orders 5, 2, 5 end on the third.
    if (!best || order >= bestOrder) {
      best = o.get();
      bestOrder = order;
    }
  }
  return best;
}

bool TouchQueries::IsOverUI(const World& world, Vec2 screen) { return !UIRaycastAll(world, screen).empty(); }

}  // namespace eng
