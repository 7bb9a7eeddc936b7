#pragma once
// The home screen's map panel: the map buttons (children of `btnMaps`, in map
// order) with their pictures and prices, the panel's balance, the coupon
// offer's two buttons and the lock animations that show which maps the
// wallet can buy.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/screens/ui_sprite.h"

namespace eng {
class Animator;
class GameObject;
class UIText;
}  // namespace eng
class ButtonChooseMap;

class SelectMapManager : public eng::Component {
 public:
  static inline eng::Ref<SelectMapManager> Instance;

  eng::Ref<eng::GameObject> btnMaps;
  std::vector<eng::Ref<ButtonChooseMap>> btnsChooseMap;
  int count = 0;
  eng::Ref<eng::UIText> txtCoin;
  std::vector<UISprite> imgMaps;
  std::vector<int> prices;
  std::vector<eng::Ref<eng::Animator>> LockAnimator;  ///< bool "lockon": the map is affordable

  void SetTextCoin();
  /// Refreshes every button with the map of the coupon offer at half price.
  void RePriceMap();
  /// Refreshes every button at full prices, then the lock animations.
  void NowCheckingBack();
  void ClickDiscount();
  void ClickLater();

  void OnStart() override;

 private:
  /// Rebuilds the button list from the children and refreshes each one;
  /// `halfPriceMap` (or −1) costs half.
  void Refresh(int halfPriceMap);
  ButtonChooseMap* FirstButton() const;
};
