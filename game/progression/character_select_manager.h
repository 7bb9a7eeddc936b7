#pragma once
// The level's character shop: the panel of 18 items over the launch menu, the
// selection that starts a new try with the chosen character, and the list's
// scroll switch. Also the lock hints both character shops share.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/progression/item_character_scripts.h"

namespace eng {
class Animator;
class GameObject;
class KeyValueStore;
class UIScrollView;
}  // namespace eng

/// Lock hints: for each item i whose lock animation is live, "lockon" is on
/// (the animation restarted) when the stored wallet reaches record i's price.
void CharacterLockHints(const eng::KeyValueStore& store, const eng::GameObject* content,
                        const std::vector<ITEM_CHARACTER>& records,
                        const std::vector<eng::Ref<eng::Animator>>& locks);
/// The items under `content`, record i given to child i.
std::vector<eng::Ref<itemCharacterScripts>> BuildCharacterItems(eng::GameObject* content,
                                                                const std::vector<ITEM_CHARACTER>& records);

class CharacterSelectManager : public eng::Component {
 public:
  eng::Ref<eng::GameObject> panelCharacterSelect, content;
  std::vector<ITEM_CHARACTER> _Character;  ///< index = child index of `content`
  eng::Ref<eng::Animator> anim;
  std::vector<eng::Ref<eng::Animator>> LockAnimator;
  eng::Ref<eng::Animator> StartAnimator, BoosterAnimator;  ///< either may be absent
  std::vector<eng::Ref<itemCharacterScripts>> itemCharacters;

  void ShowCharacterSelect();
  void HideCharacterSelect();
  void NowCheckingBack();
  /// Locked items the wallet can pay.
  int CheckStatus() const;
  void DisableAnim() {}

  void OnCreate() override;
};

class CharacterManager : public eng::Component {
 public:
  static inline eng::Ref<CharacterManager> Instance;

  /// Stores character `n` and starts a new try with it. A character that is
  /// not owned (or not in the table) is ignored.
  void ChangeCharacter(int n);
  void ChangeCharacter0() { ChangeCharacter(0); }
  void ChangeCharacter1() { ChangeCharacter(1); }
  void ChangeCharacter2() { ChangeCharacter(2); }
  void ChangeCharacter3() { ChangeCharacter(3); }
  void ChangeCharacter4() { ChangeCharacter(4); }
  void ChangeCharacter5() { ChangeCharacter(5); }
  void ChangeCharacter6() { ChangeCharacter(6); }
  void ChangeCharacter7() { ChangeCharacter(7); }
  void ChangeCharacter8() { ChangeCharacter(8); }
  void ChangeCharacter9() { ChangeCharacter(9); }
  void ChangeCharacter10() { ChangeCharacter(10); }
  void ChangeCharacter11() { ChangeCharacter(11); }
  void ChangeCharacter12() { ChangeCharacter(12); }
  void ChangeCharacter13() { ChangeCharacter(13); }
  void ChangeCharacter14() { ChangeCharacter(14); }
  void ChangeCharacter15() { ChangeCharacter(15); }
  void ChangeCharacter16() { ChangeCharacter(16); }
  void ChangeCharacter17() { ChangeCharacter(17); }

  void OnCreate() override;
};

/// The character list's scroll, switched by the panel's clips.
class checkStatusCharacters : public eng::Component {
 public:
  eng::Ref<eng::UIScrollView> _scroll;
  void EnableThisScript();
  void DisableThisScript();
  bool HandleMessage(const std::string& name) override;
};
