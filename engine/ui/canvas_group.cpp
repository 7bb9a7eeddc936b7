#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace eng {

bool GroupsAllowInteraction(const GameObject& object) {
  bool allow = true;
  for (const GameObject* o = &object; o && allow; o = o->parent())
    o->ForEachComponent<CanvasGroup>([&allow](CanvasGroup* group) {
      if (group->enabled() && !group->interactable) allow = false;
    });
  return allow;
}

}  // namespace eng
