#pragma once
// A label. The text is UTF-8 and may carry <color=...> tags, which the text
// renderer applies; here it is placed within the element's rectangle.
#include <string>

#include "engine/render/draw_list.h"
#include "engine/ui/ui_graphic.h"

namespace eng {

class UIText : public UIGraphic {
 public:
  UIText() {
    raycastTarget = false;  // labels on buttons must not steal the button's taps
    color = Color::FromRgb8(50, 50, 50);
  }

  std::string text;
  float fontSize = 36;  ///< Canvas units (line height).
  TextAlign alignment = TextAlign::Center;
  TextVAlign verticalAlignment = TextVAlign::Middle;
  /// How many characters (tags not counted) are drawn; -1 draws them all.
  int maxVisibleCharacters = -1;

  /// Where the text is anchored in screen pixels for a given rectangle.
  Vec2 AnchorIn(const Rect& screenRect) const;
  void DrawUI(DrawList& list, const UIWalkState& state) const override;
};

}  // namespace eng
