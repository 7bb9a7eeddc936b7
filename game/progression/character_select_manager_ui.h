#pragma once
// The home screen's character shop: the same items as the level's, the chosen
// character's picture on the home screen, and a choice that reloads home.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/progression/item_character_scripts.h"

namespace eng {
class Animator;
class GameObject;
class UIImage;
class UIText;
}  // namespace eng

class CharacterSelectManagerUI : public eng::Component {
 public:
  static inline eng::Ref<CharacterSelectManagerUI> Instance;  ///< only while home is loaded

  eng::Ref<eng::GameObject> panelCharacterSelect, content;
  std::vector<ITEM_CHARACTER> character;  ///< index = child index of `content`
  eng::Ref<eng::Animator> anim;
  std::vector<eng::Ref<eng::Animator>> lockAnimator;
  eng::Ref<eng::UIImage> currentSkin;        ///< the chosen character
  eng::Ref<eng::GameObject> _loadingScript;  ///< the loading overlay
  eng::Ref<eng::UIText> txtCoinmain;
  std::vector<eng::Ref<itemCharacterScripts>> _itemCharacters;

  void ShowCharacterSelect();
  void HideCharacterSelect();
  /// Stores the character and reloads home with it. A character that is not
  /// owned (or not in the table) is ignored.
  void ChangeCharacter(int chr);
  void UpdateTextCoin();
  void NowCheckingBack();

  void OnCreate() override;
  void OnDestroy() override;
};
