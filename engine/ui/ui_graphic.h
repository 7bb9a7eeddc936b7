#pragma once
// Something a canvas draws for a UI element: an image or a text. Graphics
// are also what pointers hit; `raycastTarget` says whether this one can be.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {

class DrawList;
class UISelectable;
struct UIWalkState;

class UIGraphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  /// Draws into `list` where the canvas walk placed this element.
  virtual void DrawUI(DrawList& list, const UIWalkState& state) const = 0;

  /// The colour as drawn: `color`, tinted by the control that uses this
  /// graphic (pressed, disabled), with the canvas groups' alpha applied.
  Color DrawnColor(const UIWalkState& state) const;
  /// The element's rectangle in screen pixels; empty outside a canvas.
  Rect screenRect() const;

 private:
  friend class UISelectable;
  Ref<UISelectable> tintSource_;  // a control that chose this graphic as its target
};

inline Color MultiplyColors(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace eng
