#pragma once
// The props shop of the level scenes: one entry per prop (bought once for
// coins), the panel that lists them, and the scroll holder of the list.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "game/play/shop_entry.h"

namespace eng {
class Animator;
class GameObject;
class UIButton;
class UIImage;
class UIScrollView;
class UIText;
}  // namespace eng

/// An entry's picture (its colour) and price.
struct ITEM_PROPS {
  eng::Color sprite{0, 0, 0, 0};  ///< clear: no picture
  int price = 0;
};

class itemPropsScripts : public ShopEntry<eng::Color> {
 public:
  void SetInfo(const ITEM_PROPS& record) { Setup(record.sprite, record.price); }

 protected:
  const ClipSet* LockClips() const override;
  void Bought() override;
};

class PropsSelectManager : public eng::Component {
 public:
  static constexpr float kReActiveDelay = 0.5f;  ///< scaled seconds

  eng::Ref<eng::Animator> Done;  ///< the preview's done button
  eng::Ref<eng::GameObject> panelPropsSelect, content;
  std::vector<eng::Ref<itemPropsScripts>> itemProps;
  std::vector<ITEM_PROPS> _Props;
  eng::Ref<eng::Animator> anim;
  std::vector<eng::Ref<eng::Animator>> LockAnimator;

  void ShowPropsSelect();
  void HidePropsSelect();
  /// The markers come back half a second later.
  void ReActive();
  void ReActive1();
  void DisableAnim() {}
  void NowCheckingBack();
  int CheckStatus() const;

  void OnCreate() override;

 private:
  eng::Sequence ReActiveLater();
};

/// Holds the shop's scroll view, switched on while the shop shows.
class eanprop : public eng::Component {
 public:
  eng::Ref<eng::UIScrollView> _scroll;
  void EnableScroll();
  void DisableScroll();
};
