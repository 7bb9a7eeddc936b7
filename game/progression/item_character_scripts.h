#pragma once
// One character of a shop: its picture, its price and, while it is locked, the
// unlock button that covers it (a locked character cannot be chosen).
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/screens/ui_picture.h"

namespace eng {
class KeyValueStore;
class UIButton;
class UIImage;
class UIText;
}  // namespace eng

/// A shop record: the avatar and the price.
struct ITEM_CHARACTER {
  UIPicture sprite;  ///< empty: no picture
  int price = 0;
};

/// Whether the character with this stem is owned (an empty stem always is).
bool CharacterKeyOwned(const eng::KeyValueStore& store, const std::string& keyName);
/// Whether character `index` of the game's table is owned; false outside it.
bool CharacterOwned(const eng::KeyValueStore& store, int index);

class itemCharacterScripts : public eng::Component {
 public:
  std::string keyName;  ///< ownership stem; empty: always owned
  UIPicture spAvatar;
  eng::Ref<eng::UIImage> imgAvatar;
  int price = 0;
  eng::Ref<eng::UIText> txtPrice;
  eng::Ref<eng::UIButton> btnUnlock;
  bool unlocked = false;

  void SetInfo(const ITEM_CHARACTER& record);
  /// Reads ownership and shows the picture, and the price while locked.
  void _Start();
  /// The purchase: refused (lock sound) when the wallet cannot pay.
  void ClickUnlock();
  /// 0 when owned, else 1 when the wallet can pay the price.
  int CheckStatus() const;
};
