#pragma once
// What the shops' entries share: an item bought once for coins, owned when
// its key name is empty or stored as unlocked, shown with its avatar and,
// while locked, its price on an unlock button that covers it. `Picture` is
// what the avatar is drawn from: a flat colour (vehicles, props) or a layered
// picture (characters).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/screens/ui_picture.h"

namespace eng {
class Animator;
class GameObject;
class KeyValueStore;
class UIButton;
class UIImage;
class UIText;
}  // namespace eng
class ClipSet;

template <class Picture>
class ShopEntry : public eng::Component {
 public:
  std::string keyName;  ///< empty: free
  Picture spAvatar{};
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
  void Setup(const Picture& sprite, int recordPrice);
  /// Reads ownership and shows the picture, and the price while locked.
  void ShowEntry();
  /// The refusal (0) and purchase (1) clips.
  virtual const ClipSet* LockClips() const = 0;
  /// After a purchase: the owned counter and the shop's badges.
  virtual void Bought() = 0;
};

extern template class ShopEntry<eng::Color>;
extern template class ShopEntry<UIPicture>;

/// The lock badges of the first `count` entries: "lockon" while the stored
/// wallet (not the one in memory) reaches the entry's price (shown badges only).
void UpdateLockBadges(const eng::KeyValueStore& store, const std::vector<eng::Ref<eng::Animator>>& badges, int count,
                      const std::function<int(size_t)>& priceOf);
