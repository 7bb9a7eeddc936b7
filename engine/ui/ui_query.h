#pragma once
// Reading the UI from outside: what a person would see written on screen,
// and finding an element by name, for headless scripts and state dumps.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"

namespace eng {

class GameObject;
class World;

struct VisibleText {
  std::string name;  ///< The text object's name.
  std::string path;  ///< Names from the root down, joined by '/'.
  std::string text;  ///< As set, colour tags included.
  Rect screenRect;   ///< Pixels, top-left min.
};

/// Every non-empty text that is drawn this frame (active, enabled, not
/// scaled to zero, not faded out, not scrolled out of view), in drawing order.
std::vector<VisibleText> VisibleTexts(const World& world);
/// The same as JSON: [{"name", "path", "text", "rect": [x, y, w, h]}].
nlohmann::json VisibleTextsJson(const World& world);

/// The first UI object of that name shown on a canvas (in drawing order),
/// or nullptr.
GameObject* FindUIElement(const World& world, std::string_view name);

/// "Root/Child/Grandchild".
std::string ObjectPath(const GameObject& object);

}  // namespace eng
