/*
 * Climbs from an object through its parents and stops at the first enabled group that forbids
 * interaction.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace eng {

bool GroupsAllowInteraction(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    for (auto* group : o->GetComponents<CanvasGroup>())
      if (group->enabled() && !group->interactable) return false;
  return true;
}

}  // namespace eng
