#pragma once
// A developer's tool: copies skin sprites into the body parts under its
// object, matching each child by name. No game code calls it.
#include <vector>

#include "engine/core/component.h"
#include "game/play/ragdoll/skin_part.h"

class HotFix : public eng::Component {
 public:
  std::vector<SkinPart> skinParts;
  void StartAdding();
};
