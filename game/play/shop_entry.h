#pragma once
// What the in-level shops' entries share: an item bought once for coins,
// owned when its key name is empty or stored as unlocked, shown with its
// avatar and, while locked, its price on an unlock button that covers it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {
class Animator;
class GameObject;
class UIButton;
class UIImage;
class UIText;
class World;
}  // namespace eng
class ClipSet;

class ShopEntry : public eng::Component {
 public:
  std::string keyName;  ///< empty: free
  eng::Color spAvatar{0, 0, 0, 0};
  eng::Ref<eng::UIImage> imgAvatar;
  int price = 0;
  eng::Ref<eng::UIText> txtPrice;
  eng::Ref<eng::UIButton> btnUnlock;
  bool unlocked = false;

  void ClickUnlock();
  /// Locked and affordable.
  bool CheckStatus() const;

 protected:
  /// Takes the record's picture and price and shows the entry.
  void Setup(eng::Color sprite, int recordPrice);
  /// The refusal (0) and purchase (1) clips.
  virtual const ClipSet* LockClips() const = 0;
  /// After a purchase: the owned counter and the shop's badges.
  virtual void Bought() = 0;
};

/// The lock badges of the first `count` entries: "lockon" while the stored
/// wallet reaches the entry's price (shown badges only).
void UpdateLockBadges(eng::World& world, const std::vector<eng::Ref<eng::Animator>>& badges, int count,
                      const std::function<int(size_t)>& priceOf);
