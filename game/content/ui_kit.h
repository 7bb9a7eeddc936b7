#pragma once
// Small builders for the game's UI: canvases, panels, labels and buttons laid
// out in canvas units (1920×1080 reference, y up from the anchor).
#include <string>

#include "engine/core/math.h"

namespace eng {
class GameObject;
class UIButton;
class UIImage;
class UIText;
class World;
}  // namespace eng

namespace content {

struct Anchor {
  eng::Vec2 min, max;
  static constexpr Anchor At(float x, float y) { return {{x, y}, {x, y}}; }
  static constexpr Anchor Stretch() { return {{0, 0}, {1, 1}}; }
};

/// A screen canvas; unless `fitSafeArea` is false its content is kept inside
/// the safe area and makes room for a banner ad (full-screen covers opt out).
eng::GameObject* MakeCanvas(eng::World& world, const std::string& name, int sortingOrder, bool fitSafeArea = true);
/// A rectangle child placed at `pos` (canvas units from the anchor) with `size`.
eng::GameObject* MakeRect(eng::World& world, eng::GameObject* parent, const std::string& name, Anchor anchor,
                          eng::Vec2 pos, eng::Vec2 size);
eng::UIImage* MakeImage(eng::World& world, eng::GameObject* parent, const std::string& name, Anchor anchor,
                        eng::Vec2 pos, eng::Vec2 size, eng::Color color);
eng::UIText* MakeLabel(eng::World& world, eng::GameObject* parent, const std::string& name, Anchor anchor,
                       eng::Vec2 pos, eng::Vec2 size, const std::string& text, float fontSize,
                       eng::Color color = eng::Color::White());
/// A rounded button with a centred label; the button's object has `name`.
eng::UIButton* MakeButton(eng::World& world, eng::GameObject* parent, const std::string& name, Anchor anchor,
                          eng::Vec2 pos, eng::Vec2 size, const std::string& label, eng::Color color,
                          float fontSize = 40);

namespace palette {
inline constexpr eng::Color kPanel{0.10f, 0.12f, 0.18f, 0.78f};
inline constexpr eng::Color kGreen{0.20f, 0.72f, 0.36f, 1};
inline constexpr eng::Color kOrange{0.98f, 0.58f, 0.12f, 1};
inline constexpr eng::Color kBlue{0.20f, 0.48f, 0.90f, 1};
inline constexpr eng::Color kRed{0.88f, 0.22f, 0.24f, 1};
inline constexpr eng::Color kGold{1.0f, 0.82f, 0.20f, 1};
inline constexpr eng::Color kText{1, 1, 1, 1};
}  // namespace palette

}  // namespace content
