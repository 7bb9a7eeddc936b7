#pragma once
// Labels whose text comes from the "Localize" table: just before their first
// frame they set their label once to the key's text in the current language.
// (Screens that change the language reload, so there is no live update.)
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_text.h"
#include "game/state/localized_string.h"

class LocalizedLabel : public eng::Component {
 public:
  /// The label to fill; the UIText on the same object when left empty.
  eng::Ref<eng::UIText> textField;
  LocalizedString localizedString;

  void OnStart() override;
};

/// A plain text label.
class TextLocalizedUI : public LocalizedLabel {};
/// A rich text label (colour tags in the table's texts are drawn).
class TextMeshLocalizedUI : public LocalizedLabel {};
