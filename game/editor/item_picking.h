#pragma once
// Whether taps reach the placed items: switched off while a block is drawn.
#include "engine/core/component.h"
#include "engine/core/world.h"

class ItemPicking : public eng::Component {
 public:
  /// True unless the scene has an item picker that is switched off.
  static bool On(const eng::World& world) {
    auto* p = world.FindObjectOfType<ItemPicking>(true);
    return !p || p->IsActiveAndEnabled();
  }
};
