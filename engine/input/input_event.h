#pragma once
// Raw input from the window (or from a headless script), in screen pixels with
// the origin at the top-left. Mouse buttons stand in for touches.
#include <string>

#include "engine/core/math.h"

namespace eng {

enum class Key { None, Back, Escape, Space, Enter, Left, Right, Up, Down, Other };

struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, KeyDown, KeyUp, Text, Quit, Resize, FocusGained, FocusLost };
  Kind kind = Kind::PointerMove;
  Vec2 position;       ///< Pointer position (PointerDown/Move/Up).
  int pointerId = 0;   ///< 0 for the mouse.
  /// A secondary drag (the right mouse button) that stands in for two
  /// fingers moving together: it pans the camera and is no touch of its own.
  bool modifier = false;
  float wheel = 0;     ///< Scroll amount, positive away from the user.
  Key key = Key::None;
  int width = 0, height = 0;  ///< New size for Resize.
  std::string text;           ///< Typed UTF-8 text (Text).
};

}  // namespace eng
