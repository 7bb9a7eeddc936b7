/*
 * Shifts the object by half its sprite's world size in one of four directions; the SetScale
 * methods change its position, not its scale.
 */
#include "game/editor/block_resize.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/shape_renderer.h"

void BlockResize::Move(float dx, float dy) {
  auto* s = sprite.Get();
  if (!s) return;
  // A mirrored sprite has a negative scale, so the size is made absolute: width 2 at scale -3
  // gives a step of 3, and right stays right.
  eng::Vec2 scale = s->gameObject().lossyScale();
  // Half the sprite's world bounds.
  float hw = std::fabs(s->size.x * scale.x) * 0.5f, hh = std::fabs(s->size.y * scale.y) * 0.5f;
  eng::GameObject& o = gameObject();
  o.SetPosition(o.position() + eng::Vec2{dx * hw, dy * hh});
}

void BlockResize::SetScaleRight() { Move(1, 0); }
void BlockResize::SetScaleLeft() { Move(-1, 0); }
void BlockResize::SetScaleUp() { Move(0, 1); }
void BlockResize::SetScaleDown() { Move(0, -1); }
