#pragma once
// The language picker's highlight: paints the button of the phrase library's
// current language, and stores the "Localize" table's language when a language
// button is pressed (each button also switches the phrase library itself).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"

class LangugueControl : public eng::Component {
 public:
  /// One image per language button, in the order English, Arabic, Chinese,
  /// French, German, Italian, Japanese, Korean, Portuguese, Russian, Spanish.
  std::vector<eng::Ref<eng::UIImage>> _list;
  eng::Color _active = eng::Color::FromRgb8(255, 196, 0);
  eng::Color _default = eng::Color::White();

  /// Bound to each language button with its table index: stores "LanguageSave"
  /// (no flush), makes it the table's language and repaints the highlight.
  void ChangeLanguagePrefs(int index);
  /// Paints every image with `_default`, then the current language's with `_active`.
  void ChangeLanguage();

  /// The image index for a phrase-library language name; 0 for any other name.
  static int ImageIndexOf(std::string_view languageName);

  void OnStart() override;
};
