#pragma once
// A body part's adjustments for the costume characters (the first one and
// those from 12 on): the part moves to its costume position and its tint and
// bone overlays take the costume's outline; for the knight and the astronaut
// a part with gear (a shield, a helmet) also gets a capsule collider.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/capsule_collider2d.h"
#include "game/play/ragdoll/part_sprite.h"

namespace eng {
class ShapeRenderer;
}

/// Surface of an added collider.
struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0;
};

class NewSkin : public eng::Component {
 public:
  // Configuration (set by the template).
  std::vector<PartSprite> hitVariant, statusVariant;
  eng::Vec2 pos;  ///< local position in the costume; (0, 0) leaves the part where it is
  bool needCollider = false;
  eng::Vec2 offset, size{0.3f, 0.5f};
  PhysicsMaterial2D physicsMaterial2D;
  eng::CapsuleCollider2D::Direction direction2D = eng::CapsuleCollider2D::Direction::Vertical;

  // State.
  int characterIndex = 0;
  eng::Ref<eng::ShapeRenderer> status, hit;

  void OnStart() override;

  /// Which variant a character shows from a list of `count`: the second for
  /// the knight when there are two or more, else the first.
  static size_t VariantIndex(int character, size_t count);

 private:
  bool adjusted_ = false;
};
