/*
 * Overwrites the sprites of each direct child that has a body part and a matching name; if two
 * skin entries share a name, the later one wins.
 */
#include "game/play/ragdoll/hot_fix.h"

#include "engine/core/game_object.h"
#include "game/play/ragdoll/collision_control.h"

void HotFix::StartAdding() {
  for (auto& child : gameObject().children()) {
    auto* part = child->GetComponent<CollisionControl>();
    if (!part) continue;
    for (const SkinPart& skin : skinParts)
      if (skin.name == child->name) part->sprites = skin.sprites;
  }
}
