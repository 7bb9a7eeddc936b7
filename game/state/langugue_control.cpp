/*
 * Stores the chosen table language and highlights the button that matches the phrase library's
 * language. The two use different index orders, so the highlight is found by name.
 */
#include "game/state/langugue_control.h"

#include <array>
#include <cstdio>
#include <exception>
#include <string_view>

#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/state/localization_system.h"
#include "game/state/phrase_library.h"

// This order is not that of the stored index: Spanish is 1 in the table but image 10 here.
int LangugueControl::ImageIndexOf(std::string_view languageName) {
  static constexpr std::array<std::string_view, kLanguageCount> kImageOrder = {
      "English", "Arabic", "Chinese", "French", "German", "Italian",
      "Japanese", "Korean", "Portuguese", "Russian", "Spanish"};
  for (size_t i = 0; i < kImageOrder.size(); ++i)
    if (kImageOrder[i] == languageName) return int(i);
  return 0;
}

// The index is stored first because SetCurrentLanguage reads it back from the store. The repaint
// asks the phrase library, so that must have switched already for the new button to light up.
void LangugueControl::ChangeLanguagePrefs(int index) {
  world().store().SetInt(LocalizationSystem::LanguageSave, index);
  LocalizationSystem::SetCurrentLanguage();
  ChangeLanguage();
}

void LangugueControl::ChangeLanguage() {
  for (auto& image : _list)
    if (image) image->color = _default;
  const size_t active = size_t(ImageIndexOf(PhraseLibrary::Language()));
  // A list shorter than eleven or an empty slot just leaves nothing highlighted.
  if (active < _list.size() && _list[active]) _list[active]->color = _active;
}

void LangugueControl::OnStart() {
  // The highlight is cosmetic: a picker that cannot paint must not stop the screen.
  try {
    ChangeLanguage();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "language picker: %s\n", e.what());
  }
}
