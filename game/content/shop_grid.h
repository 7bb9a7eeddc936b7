#pragma once
// The shops' scrolling grid: a view that shows a few rows of equal cells and
// a content grid that scrolls up and down in it. The screen's shape sets the
// columns (three on screens narrower than 3:2, else four) and the scroll
// limit that brings the last row up.
#include <string>

#include "engine/core/math.h"
#include "game/content/ui_kit.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

struct ShopGrid {
  eng::GameObject* view = nullptr;     ///< the scroll view (its clamp and scroll input)
  eng::GameObject* content = nullptr;  ///< the grid: add the tiles as its children
  eng::Vec2 size;                      ///< the view's size
};

/// A grid of `cell`-sized tiles under `parent`, its view's top centre at
/// `top` from the `at` anchor, `visibleRows` rows high. Tiles fill their
/// cell; inset their contents for a gap.
ShopGrid MakeShopGrid(eng::World& world, eng::GameObject* parent, const std::string& name, Anchor at, eng::Vec2 top,
                      eng::Vec2 cell, float visibleRows);

}  // namespace content
