#pragma once
// The in-level vehicle shop: one entry per vehicle (bought once for coins),
// the panel that lists them, and the select actions the entries are bound to.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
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
struct ITEM_VEHICLE {
  eng::Color sprite{0, 0, 0, 0};  ///< clear: no picture
  int price = 0;
};

class ItemVehicleScript : public ShopEntry<eng::Color> {
 public:
  void SetInfo(const ITEM_VEHICLE& record) { Setup(record.sprite, record.price); }
  /// Back to a ragdoll on foot.
  void SelectVehicle00();

 protected:
  const ClipSet* LockClips() const override;
  void Bought() override;
};

class VehicleSelectManager : public eng::Component {
 public:
  eng::Ref<eng::GameObject> panelVehicleSelect, content;
  std::vector<eng::Ref<ItemVehicleScript>> itemVehicles;
  std::vector<ITEM_VEHICLE> _Vehicle;
  eng::Ref<eng::Animator> anim, StartAnimator, BoosterAnimator;
  std::vector<eng::Ref<eng::Animator>> LockAnimator;

  void ShowVehicleSelect();
  void HideVehicleSelect();
  void NowCheckingBack();
  int CheckStatus() const;

  void OnCreate() override;
};

class VehiclesManager : public eng::Component {
 public:
  /// Stores the vehicle, switches the try to vehicles and resets it. Ownership
  /// is not checked here: a locked entry's unlock button covers its select.
  void ChangeVehicle(int n);
  void ChangeVehicle0() { ChangeVehicle(0); }
  void ChangeVehicle1() { ChangeVehicle(1); }
  void ChangeVehicle2() { ChangeVehicle(2); }
  void ChangeVehicle3() { ChangeVehicle(3); }
  void ChangeVehicle4() { ChangeVehicle(4); }
  void ChangeVehicle5() { ChangeVehicle(5); }
  void ChangeVehicle6() { ChangeVehicle(6); }
  void ChangeVehicle7() { ChangeVehicle(7); }
  void ChangeVehicle8() { ChangeVehicle(8); }
  void ChangeVehicle9() { ChangeVehicle(9); }
  void ChangeVehicle10() { ChangeVehicle(10); }
};

/// Holds the shop's scroll view, switched on while the shop shows.
class checkStatusVehicle : public eng::Component {
 public:
  eng::Ref<eng::GameObject> vehiclePanel, characterPanel;
  eng::Ref<eng::UIScrollView> _scroll;
  void EnableScroll();
  void DisableScroll();
};
