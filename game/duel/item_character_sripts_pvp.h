#pragma once
// The duel lobby's character shop: twelve items sold for coins, owned under
// the same keys as the home shop's, with the lock hints of the home shop.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/progression/item_character_scripts.h"
#include "game/screens/ui_picture.h"

namespace eng {
class Animator;
class GameObject;
class UIButton;
class UIImage;
class UIText;
}  // namespace eng

struct ITEM_CHARACTERPVP {
  UIPicture sprite;
  std::string name;  ///< the character's name, also its ownership stem
  int price = 0;
};

class itemCharacterSriptsPVP : public eng::Component {
 public:
  std::string keyName;
  UIPicture spAvatar;
  int price = 0;
  eng::Ref<eng::UIImage> imgAvatar;
  eng::Ref<eng::UIText> txtName, txtPrice;
  eng::Ref<eng::UIButton> btnUnlock, btnSelect;
  bool unlocked = false;

  void SetInfo(const ITEM_CHARACTERPVP& record);
  void _Start();
  /// The purchase: refused (lock sound) when the wallet cannot pay.
  void ClickUnlock();
  void SelectCharacter() {}
  /// 0 for an owned item, else 1 when the wallet can pay.
  int CheckStatus() const;
};

class CharacterSelectManagerPVP : public eng::Component {
 public:
  static inline eng::Ref<CharacterSelectManagerPVP> Instance;
  eng::Ref<eng::GameObject> content;
  std::vector<ITEM_CHARACTERPVP> _Character;
  std::vector<eng::Ref<eng::Animator>> LockAnimator;
  std::vector<eng::Ref<itemCharacterSriptsPVP>> itemCharacters;

  void NowCheckingBack();
  /// Locked items the wallet can pay.
  int CheckStatus() const;

  void OnCreate() override;
  void OnStart() override;
};
