/*
 * Makes the UI kit's plain label or button with an empty caption, then adds a TextLocalizedUI
 * holding the table key to the text object.
 */
#include "game/content/localized_ui_kit.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/state/text_localized_ui.h"

namespace content {

eng::UIText* MakeLocalizedLabel(eng::World& world, eng::GameObject* parent, const std::string& name, Anchor anchor,
                                eng::Vec2 pos, eng::Vec2 size, const char* key, float fontSize, eng::Color color) {
  eng::UIText* label = MakeLabel(world, parent, name, anchor, pos, size, "", fontSize, color);
  label->gameObject().AddComponent<TextLocalizedUI>()->localizedString = key;
  return label;
}

eng::UIButton* MakeLocalizedButton(eng::World& world, eng::GameObject* parent, const std::string& name, Anchor anchor,
                                   eng::Vec2 pos, eng::Vec2 size, const char* key, eng::Color color, float fontSize) {
  eng::UIButton* button = MakeButton(world, parent, name, anchor, pos, size, "", color, fontSize);
  // Relies on MakeButton naming its caption after the button, as "btnResume" gives
  // "btnResumeLabel". With no such child the button is still returned, but no key is set.
  if (eng::GameObject* label = button->gameObject().FindChild(name + "Label"))
    label->AddComponent<TextLocalizedUI>()->localizedString = key;
  return button;
}

}  // namespace content
