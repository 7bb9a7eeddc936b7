#pragma once
// One item object of an item spot: taken by the ragdoll, it records which item
// the level gave (for the end panel and its offer) and counts it.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/play/pickups/item_type.h"

namespace eng {
class Collider2D;
class GameObject;
}  // namespace eng
class TweenSprite;

struct ItemColors {
  eng::Color first, second;
};

class ItemManager : public eng::Component {
 public:
  static constexpr int kEffectCopies = 10;

  ItemType _itemType = ItemType::Diamond1;
  int isTypeItem = 0;
  bool isCollect = false;
  struct {
    struct {
      eng::Ref<TweenSprite> tsWinSpecial, tsWinMoreDetail;
    } tweens;
  } assets;
  std::string EF_TakeItem;
  std::vector<eng::Ref<eng::GameObject>> Effects;

  /// The banner backdrop's colours for a stored item name.
  static ItemColors ColorsOf(const std::string& itemName);
  /// The "isItem" value a taken item writes; 0 for the kinds that record nothing.
  static int ItemValueOf(ItemType type);

  void OnCreate() override;
  void OnStart() override;
  void OnTriggerEnter(eng::Collider2D& other) override;

 private:
  void PlayTakeEffect();
};
