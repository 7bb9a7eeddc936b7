#pragma once
// Fades and gates a whole UI subtree at once: its alpha multiplies every
// colour below it, `interactable` false makes every control below ignore
// input, and `blocksRaycasts` false lets pointers pass through the subtree.
#include "engine/core/component.h"

namespace eng {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

/// Whether every enabled canvas group from `object` up allows interaction.
bool GroupsAllowInteraction(const class GameObject& object);

}  // namespace eng
