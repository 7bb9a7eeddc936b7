#pragma once
// Where a level's flights happen: from `left` to `right` and down to
// `bottom` (world units; the sky is open). A ragdoll whose root leaves it
// can never land again, so its flight comes to an end as one at rest does.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class LevelExtent : public eng::Component {
 public:
  /// The scene's extent while it is switched on.
  static inline eng::Ref<LevelExtent> Instance;

  float left = -1e9f, right = 1e9f, bottom = -1e9f;

  bool Holds(eng::Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom; }

  void OnEnable() override { Instance = this; }
  void OnDisable() override {
    if (Instance.Get() == this) Instance = nullptr;
  }
};
