/*
 * Wraps the UI kit's label and button makers to take a table key in place of the text, and returns
 * the component for further styling.
 */
#pragma once
// Labels and buttons whose captions come from the "Localize" table.
#include <string>

#include "game/content/ui_kit.h"

namespace content {

eng::UIText* MakeLocalizedLabel(eng::World& world, eng::GameObject* parent, const std::string& name, Anchor anchor,
                                eng::Vec2 pos, eng::Vec2 size, const char* key, float fontSize,
                                eng::Color color = eng::Color::White());
// Here the colour comes before the font size, the other way round from the label.
eng::UIButton* MakeLocalizedButton(eng::World& world, eng::GameObject* parent, const std::string& name, Anchor anchor,
                                   eng::Vec2 pos, eng::Vec2 size, const char* key, eng::Color color,
                                   float fontSize = 40);

}  // namespace content
