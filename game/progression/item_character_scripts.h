#pragma once
// One character of a shop: its picture, its price and, while it is locked, the
// unlock button that covers it (a locked character cannot be chosen).
#include <string>

#include "game/play/shop_entry.h"
#include "game/screens/ui_picture.h"

namespace eng {
class KeyValueStore;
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

class itemCharacterScripts : public ShopEntry<UIPicture> {
 public:
  void SetInfo(const ITEM_CHARACTER& record) { Setup(record.sprite, record.price); }
  /// Reads ownership and shows the picture, and the price while locked.
  void _Start() { ShowEntry(); }

 protected:
  const ClipSet* LockClips() const override;
  /// The owned counter, both shops' wallets and badges.
  void Bought() override;
};
