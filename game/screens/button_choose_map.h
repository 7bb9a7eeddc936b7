#pragma once
// One map button of the home screen's map panel: the map picture, the lock
// cover with its price, buying the map for coins (or offering the half-price
// coupon) and choosing an owned map.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/screens/ui_sprite.h"
#include "game/state/stored_keys.h"

namespace eng {
class Animator;
class GameObject;
class UIImage;
class UIText;
}  // namespace eng
class HomeScripts;

class ButtonChooseMap : public eng::Component {
 public:
  /// Set when the coupon offer opens; cleared by every button refresh.
  static inline bool DiscountCoupon = false;
  /// The map the coupon offer is about.
  static inline int isMap = 0;
  /// Whether the coupon offer is open now; the only state in which its "use"
  /// button may spend a coupon.
  static inline bool isDiscountOfferOpen = false;

  std::string key;  ///< the map is owned when stored int key + "unlocked" is not 0
  int price = 0;
  eng::Ref<eng::GameObject> panelBlock;  ///< the lock cover
  eng::Ref<eng::UIText> txtPrice;
  bool unlocked = false;
  eng::Ref<eng::UIImage> imgMap;
  int indexMap = 0;
  eng::Ref<eng::Animator> DiscountAnimator;  ///< the coupon offer, shared by every button
  eng::Ref<HomeScripts> _HomeScripts;

  std::string UnlockedKey() const { return stored_keys::UnlockedKey(key); }

  void _Start();
  void clickUnlock();
  void clickChooseMap();
  void DiscountClicked();
  void LaterClicked();
  /// True when the map is locked and the wallet covers its price now.
  bool CheckStatus() const;
  void SetImageMap(const UISprite& sprite);
};
