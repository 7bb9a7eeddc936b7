/*
 * Stores the layer matrix as one 32-bit row per layer and passes the static queries on to the
 * physics of the current world. A change writes both mirrored bits and then has the live worlds
 * refilter their fixtures, whose contact filter reads the matrix back through LayersCollide.
 */
#include "engine/physics/physics2d.h"

#include <cstdint>

#include "engine/core/world.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"

namespace eng {

namespace {

// Bit b of row a set: layers a and b collide. Symmetric by construction.
uint32_t g_collides[LayerMask::kLayerCount] = {
    ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u,
    ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};

bool InRange(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

}  // namespace

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!InRange(layerA) || !InRange(layerB)) return;
  // Leaving early when nothing changes spares a walk over the colliders of every live world.
  if (GetIgnoreLayerCollision(layerA, layerB) == ignore) return;
  if (ignore) {
    // Both rows change together to keep the matrix symmetric: ignoring layers 2 and 5 clears bit 5
    // of row 2 and bit 2 of row 5.
    g_collides[layerA] &= ~(1u << layerB);
    g_collides[layerB] &= ~(1u << layerA);
  } else {
    g_collides[layerA] |= 1u << layerB;
    g_collides[layerB] |= 1u << layerA;
  }
  PhysicsWorld::RefilterLayersInAllWorlds(layerA, layerB);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return !LayersCollide(layerA, layerB); }

bool Physics2D::LayersCollide(int layerA, int layerB) {
  // A layer outside the table collides with everything, and the shift below never sees an invalid
  // count.
  if (!InRange(layerA) || !InRange(layerB)) return true;
  return (g_collides[layerA] >> layerB) & 1u;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  World* w = World::Current();
  return w ? w->physics().Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, int layerMask) {
  World* w = World::Current();
  return w ? w->physics().Linecast(start, end, layerMask) : RaycastHit2D{};
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, int layerMask) {
  World* w = World::Current();
  return w ? w->physics().OverlapCircleAll(center, radius, layerMask) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
  World* w = World::Current();
  return w ? w->physics().OverlapPoint(point, layerMask) : nullptr;
}

}  // namespace eng
