#pragma once
// How each character looks: the per-part sprites of the ragdoll, the costume
// adjustments of the costume characters' parts, and the shop avatar, all
// drawn from one description per character so the shops show what the level
// plays.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/capsule_collider2d.h"
#include "game/content/ragdoll_parts.h"
#include "game/play/ragdoll/part_sprite.h"
#include "game/screens/ui_picture.h"

namespace content {

/// One sprite per character for a body part of the template.
std::vector<PartSprite> CharacterPartSprites(const RagdollPartSpec& part);

/// The costume adjustments of a body part (the template's NewSkin), if it has any.
struct CostumeSkin {
  std::vector<PartSprite> variants;  ///< the tint and bone outline; the second is the knight's
  eng::Vec2 lift;                    ///< added to the posed position (none yet: the body keeps its hinges)
  bool needCollider = false;
  eng::Vec2 colliderOffset, colliderSize;
  eng::CapsuleCollider2D::Direction direction = eng::CapsuleCollider2D::Direction::Vertical;
};
std::optional<CostumeSkin> CostumeSkinFor(std::string_view part);

/// A character's shop picture: the standing figure in its colours and costume.
UIPicture CharacterPicture(int character);

}  // namespace content
