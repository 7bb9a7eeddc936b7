#pragma once
// The layout rectangle of a UI element, placed relative to its parent's
// rectangle (or the canvas). Anchors are fractions of the parent rectangle;
// where they coincide the element has a fixed size (sizeDelta), where they
// differ it stretches with the parent and sizeDelta is added to the stretch.
// The object's localScale scales the element and its subtree about the
// pivot (a zero scale hides them); its localPosition and rotation are not
// used by UI.
#include <optional>

#include "engine/core/component.h"
#include "engine/ui/ui_frame.h"

namespace eng {

class Canvas;
class GameObject;

class UIRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  /// The point of the rectangle that anchoredPosition places, as a fraction of its size.
  Vec2 pivot{0.5f, 0.5f};
  /// Pivot position relative to the anchor reference point, in parent units.
  Vec2 anchoredPosition;
  /// Size beyond the distance between the anchors.
  Vec2 sizeDelta{100, 100};

  /// Lower-left corner relative to the lower-left anchor.
  Vec2 offsetMin() const;
  void SetOffsetMin(Vec2 value);
  /// Upper-right corner relative to the upper-right anchor.
  Vec2 offsetMax() const;
  void SetOffsetMax(Vec2 value);
  /// Anchors at the parent's corners and no offsets: fills the parent.
  void FillParent();

  /// The pivot's position in the parent's local space (relative to the
  /// parent's pivot), derived from the anchors and anchoredPosition.
  Vec2 localPosition() const;
  void SetLocalPosition(Vec2 value);

  /// The rectangle in the element's own space (pivot at the origin).
  Rect rect() const;
  Vec2 size() const;

  /// The canvas this element belongs to, or nullptr.
  Canvas* canvas() const;
  /// This element's frame given its parent's (its own scale included).
  UIFrame ComputeFrame(const UIFrame& parent, Vec2 scale) const;
  /// The resolved frame through the parents; nullopt outside a canvas.
  std::optional<UIFrame> frame() const;
  /// The rectangle in screen pixels (top-left min); empty outside a canvas.
  Rect screenRect() const;
  /// A screen pixel in this element's own space (pivot origin, y up);
  /// nullopt outside a canvas or when scaled to zero.
  std::optional<Vec2> ScreenPointToLocal(Vec2 screenPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;

 private:
  std::optional<UIFrame> ParentFrame() const;
};

/// The frame of any object under a canvas: a UIRect lays out against its
/// parent; an object without one shares its parent's rectangle (its scale
/// still applies). Lays out a parent grid first so the answer is current.
std::optional<UIFrame> ResolveUIFrame(const GameObject& object);

}  // namespace eng
