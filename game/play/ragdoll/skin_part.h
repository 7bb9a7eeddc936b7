#pragma once
// One body part's looks in a skin: the skin code finds the part by name and
// hands it these sprites in place of its own.
#include <string>
#include <vector>

#include "game/play/ragdoll/part_sprite.h"

struct SkinPart {
  std::string name;  ///< the body-part object's name
  std::vector<PartSprite> sprites;  ///< one per character index
};
