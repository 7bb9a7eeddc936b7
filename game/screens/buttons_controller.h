#pragma once
// A tab button: the active tab takes the active colour, shows its content
// and hands its content and clamp range to the item list's scroll view; the
// others grey out and hide theirs.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
class UIImage;
class UIText;
}  // namespace eng
class ScrollViewItem;

class ButtonsController : public eng::Component {
 public:
  eng::Color activeColor = eng::Color::White();
  eng::Color disabledColor{0.6f, 0.6f, 0.6f, 1};
  eng::Ref<ScrollViewItem> scrollViewItem;
  eng::Vec2 minMax;  ///< x: min, y: max of the content's clamp
  eng::Ref<eng::UIText> text;
  eng::Ref<eng::UIImage> image;
  eng::Ref<eng::GameObject> label;  ///< the tab's content

  void ChangeColor(bool active);
};
