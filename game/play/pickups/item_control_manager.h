#pragma once
// Per map: which item group and whether the coin groups show this level.
// Coins and items only show while a rewarded ad is ready to pay for them.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
}

class ItemControlManager : public eng::Component {
 public:
  /// Four are handled; the last one is the first-play group.
  std::vector<eng::Ref<eng::GameObject>> itemGroup;
  std::vector<eng::Ref<eng::GameObject>> itemCoins;

  void OnStart() override;
};
