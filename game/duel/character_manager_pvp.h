#pragma once
// The duel lobby's character choice: a character is chosen by its name and
// stored as "GetCharacterNumber", which the duel ragdoll wears.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class CharacterManagerPVP : public eng::Component {
 public:
  static inline eng::Ref<CharacterManagerPVP> Instance;
  int indexCharacter = 0;

  /// The character index of a shop name; any other text gives 0. Names match
  /// exactly, case and blanks included.
  static int _GetIndex(std::string_view name);
  /// Stores the named character, when the player owns it (else nothing).
  void ChangeCharacter(const std::string& name);

  void OnCreate() override;
};
