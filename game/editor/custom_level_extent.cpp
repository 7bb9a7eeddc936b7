/*
 * Measures the box around every active, solid "PLATFORM" collider and writes its left, right and
 * bottom, plus spare room, to the scene's LevelExtent. It reads the world as it stands at the
 * call, so the level's items must be in place before it runs.
 */
#include "game/editor/custom_level_extent.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "game/editor/draw_rectangle.h"
#include "game/play/level_extent.h"

LevelExtent& CustomLevelExtent::Fit(eng::World& world) {
  LevelExtent* extent = world.FindObjectOfType<LevelExtent>(true);
  if (!extent) extent = world.CreateObject("LevelExtent")->AddComponent<LevelExtent>();
  constexpr float kInf = std::numeric_limits<float>::max();
  // The limits start inverted, so the first corner replaces all three, and left stays above right
  // when nothing qualifies.
  float left = kInf, right = -kInf, bottom = kInf;
  for (auto& o : world.objects()) {
    if (!o->activeInHierarchy() || o->IsDestroyPending() || o->tag != "PLATFORM") continue;
    auto* box = o->GetComponent<eng::BoxCollider2D>();
    if (!box || box->isTrigger()) continue;
    // A block's box takes its size only as it starts: its saved size counts.
    eng::Vec2 size = box->size();
    if (auto* block = o->GetComponent<DrawRectangle>()) size = block->colliderSize;
    const eng::Vec2 h = size * 0.5f, c = box->offset();
    // All four corners are transformed because items can be turned: an unscaled 4 by 2 box at 90
    // degrees reaches 1 sideways and 2 down.
    for (eng::Vec2 corner : {eng::Vec2{-h.x, -h.y}, eng::Vec2{h.x, -h.y}, eng::Vec2{h.x, h.y}, eng::Vec2{-h.x, h.y}}) {
      eng::Vec2 p = o->TransformPoint(c + corner);
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      bottom = std::min(bottom, p.y);
    }
  }
  if (left > right) return *extent;  // nothing to stand on: no limit
  // Ground from -10 to 30 gives limits of -16 and 36.
  extent->left = left - kSideRoom;
  extent->right = right + kSideRoom;
  extent->bottom = bottom - kDepthRoom;
  return *extent;
}
