#pragma once
// The editor's DRAW button: switches the drawing tool on and off, and shows
// for as long as the tool is on that a drag draws a block, whichever way the
// tool was switched (the button, a placed item, a save).
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
}  // namespace eng
class CustomItems;
class DrawController;

class DrawButton : public eng::Component {
 public:
  eng::Ref<DrawController> draw;
  eng::Ref<CustomItems> items;
  eng::Ref<eng::GameObject> hint;    ///< "DRAWING: drag to make a block", until the first block
  eng::Ref<eng::GameObject> onLook;  ///< the button's look while drawing is on

  /// Wires the button to its tool; call once both exist.
  void Bind(DrawController& tool);
  void Toggle();
  void SetDrawing(bool on);

 private:
  void Follow(bool on);
};
