#pragma once
// Delivers the frame's pointer input to the UI. Added to the world by the
// app; before the frame updates it hit-tests each pointer event against the
// UI and hands it to the nearest control up the hierarchy from the topmost
// element hit (see UIPointerHandler). A press followed by a move of more
// than dragThreshold pixels becomes a drag when a drag handler is above the
// element; if that is not the pressed control, the press is cancelled (its
// up arrives, no click), so flicking a list does not press its buttons.
// A press belongs to what the player saw under the pointer when pressing: a
// release inside that control's place clicks it, even when something has
// come on top of it meanwhile.
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/ui/ui_pointer_handler.h"
#include "engine/ui/ui_raycast.h"

namespace eng {

class UIEventSystem : public FrameSystem {
 public:
  explicit UIEventSystem(World& world) : world_(world) {}

  float dragThreshold = 10;  ///< Pixels a press must move to start a drag.

  void BeforeUpdate(World& world) override;
  void OnSceneLoaded(World&) override { pointers_.clear(); }

  /// Whether the pointer's current position is over a UI element.
  bool IsPointerOverUI() const;
  bool IsPointerOverUI(Vec2 screenPoint) const;
  /// Every UI element at the point, topmost first, with its object's name.
  std::vector<UIHit> RaycastAll(Vec2 screenPoint) const { return UIRaycastAll(world_, screenPoint); }

  /// Typed text for the focused input field (the window's text input).
  void ReceiveText(std::string_view utf8);

  /// Handles one event at once (BeforeUpdate does this for each of the frame's).
  void Handle(const InputEvent& event);

 private:
  struct PointerState {
    Ref<UIPointerHandler> press;  // got the down; gets the up
    Ref<UIPointerHandler> drag;   // would take a drag
    Vec2 pressPosition, lastPosition;
    Rect pressedRect;  // where the pressed control was, in pixels
    bool dragging = false;
    bool eligibleForClick = false;
  };
  void PointerDown(const InputEvent& e);
  void PointerMove(const InputEvent& e);
  void PointerUp(const InputEvent& e);
  void Wheel(const InputEvent& e);
  void EndEditsExcept(const UIPointerHandler* keep);

  World& world_;
  std::map<int, PointerState> pointers_;
};

enum class UIHandlerKind { Press, Drag, Scroll };

/// The nearest active, enabled handler from `object` up that takes that
/// kind of event; nullptr if none.
UIPointerHandler* FindPointerHandler(GameObject* object, UIHandlerKind kind);

}  // namespace eng
