/*
 * Turns a pan gesture into the movement of one item. OnEnable registers the gesture, and
 * PanGestureUpdated then follows its states: Began picks the object and stores it with its grab
 * offset and draw order, Executing moves it, and Ended restores the order and lets it go. What was
 * stored at the start holds for the whole drag.
 */
#include "game/editor/customize_control_items.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/gestures.h"
#include "engine/input/touch_queries.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/shape_renderer.h"
#include "game/editor/item_on_top.h"
#include "game/editor/rotate_scale_control.h"

void CustomizeControlItems::OnEnable() {
  if (Cameras.empty())
    if (auto* cam = world().mainCamera()) Cameras.push_back(cam);
  PanGesture = std::make_shared<eng::PanGesture>();
  PanGesture->maxTouches = 2;
  PanGesture->thresholdPixels = 1;  // 0.01 units of 100 pixels
  PanGesture->StateUpdated = [this](eng::GestureRecognizer& g) { PanGestureUpdated(g); };
  // In mode 0 the object is taken here, once, so whether it can move depends on its outline at
  // this moment. Force is needed because SetStartState otherwise ignores mode 0.
  if (Mode == 0) {
    SetStartState(*PanGesture, &gameObject(), true);
    PanGesture->area = &gameObject();
  }
  eng::GestureLibrary::Of(world()).Add(PanGesture);
}

// The gesture's callback holds a pointer to this component, so it must leave the library when the
// component is switched off.
void CustomizeControlItems::OnDisable() {
  if (auto* lib = eng::GestureLibrary::Find(world()); lib && PanGesture) lib->Remove(PanGesture.get());
  dragging_ = false;
}

void CustomizeControlItems::PanGestureUpdated(eng::GestureRecognizer& g) {
  if (!AllowPan) {
    g.Reset();
    return;
  }
  if (Cameras.empty() || !Cameras.front()) {
    g.Reset();
    return;
  }
  const eng::World& w = world();
  auto point = eng::TouchQueries::ScreenToWorld(w, g.focus());
  if (!point) return;
  eng::GameObject* found = nullptr;
  if (g.state() == eng::GestureState::Began) {
    // What lies where the touch went down: of items over each other the one
    // drawn on top, as a tap picks it (it moves only once it is selected).
    const eng::Vec2 at = eng::TouchQueries::ScreenToWorld(w, g.startFocus()).value_or(*point);
    found = ItemOnTop::At(w, at);
    if (!found) found = eng::TouchQueries::ObjectUnderPoint(w, at);
    dragging_ = true;
    SetStartState(g, found, false);
    if (auto* held = _transform.Get(); held && isMovable) {
      // An item at (5, 3) grabbed at (4, 3) keeps the offset (1, 0); with the touch at (7, 4) it
      // goes to (8, 4).
      panOffset = held->position() - at;
      if (BringToFront)
        if (auto* s = spriteRenderer.Get()) s->sortingOrder = startSortOrder + 1000;
    }
    return;
  }
  if (g.state() == eng::GestureState::Executing) {
    eng::GameObject* held = _transform.Get();
    if (!held || !isMovable) return;
    // A drag on one of the item's handles turns or sizes it; it does not move it.
    if (auto* control = held->GetComponent<RotateScaleControl>(); control && control->HandleDragRunning()) return;
    // A joining finger shifts the focus, so the offset is taken anew and the item does not jump.
    if (g.justGainedTouches()) panOffset = held->position() - *point;
    eng::Vec2 target = *point + panOffset;
    // A dynamic body is moved through the physics; anything else is placed directly.
    if (auto* rb = rigidBody2D.Get(); rb && rb->bodyType() == eng::RigidbodyType2D::Dynamic) rb->MovePosition(target);
    else held->SetPosition(target);
    return;
  }
  if (g.state() == eng::GestureState::Ended) {
    dragging_ = false;
    // The draw order goes back before ClearStartState, which drops the sprite it belongs to.
    if (BringToFront)
      if (auto* s = spriteRenderer.Get()) s->sortingOrder = startSortOrder;
    ClearStartState();
  }
}

// Takes an object only while none is held. Meeting a different one resets the gesture instead of
// switching items in mid-drag.
void CustomizeControlItems::SetStartState(eng::GestureRecognizer& g, eng::GameObject* obj, bool force) {
  if (!force && Mode == 0) return;
  if (!obj) {
    if (Mode == 1 && !dragging_) ClearStartState();
    return;
  }
  if (!_transform) {
    rigidBody2D = obj->GetComponent<eng::Rigidbody2D>();
    spriteRenderer = obj->GetComponent<eng::ShapeRenderer>();
    // Only an object whose outline shows (the selected item) moves.
    auto* line = obj->GetComponent<eng::LineRenderer>();
    isMovable = line && line->enabled();
    startSortOrder = spriteRenderer ? spriteRenderer->sortingOrder : 0;
    _transform = obj;
  } else if (_transform.Get() != obj) {
    g.Reset();
  }
}

// Mode 0 keeps its object, since it was taken only on enable and no later touch would set it
// again.
void CustomizeControlItems::ClearStartState() {
  if (Mode != 1) return;
  rigidBody2D = nullptr;
  spriteRenderer = nullptr;
  _transform = nullptr;
}
