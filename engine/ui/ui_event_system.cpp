#include "engine/ui/ui_event_system.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_input_field.h"

namespace eng {
namespace {

bool Wants(const UIPointerHandler& h, UIHandlerKind kind) {
  switch (kind) {
    case UIHandlerKind::Press: return h.HandlesPress();
    case UIHandlerKind::Drag: return h.HandlesDrag();
    case UIHandlerKind::Scroll: return h.HandlesScroll();
  }
  return false;
}

bool Live(UIPointerHandler* h) { return h && h->IsActiveAndEnabled(); }

// Searches upwards from the topmost hit only, so an element on top hides the controls behind it
// even when nothing in its own parent chain wants this kind of event.
UIPointerHandler* TopHandler(const World& world, Vec2 point, UIHandlerKind kind) {
  auto hits = UIRaycastAll(world, point);
  return hits.empty() ? nullptr : FindPointerHandler(hits.front().object, kind);
}

}  // namespace

// Starts at the object itself, so its own handler wins over a parent's. Each kind is searched
// separately, so one down may find its press handler on a child and its drag handler on a parent.
UIPointerHandler* FindPointerHandler(GameObject* object, UIHandlerKind kind) {
  for (GameObject* o = object; o; o = o->parent())
    for (auto* handler : o->GetComponents<UIPointerHandler>())
      if (handler->IsActiveAndEnabled() && Wants(*handler, kind)) return handler;
  return nullptr;
}

void UIEventSystem::BeforeUpdate(World& world) {
  // A copy: a handler may push input for the next frame.
  std::vector<InputEvent> events = world.input.frameEvents();
  for (const InputEvent& e : events) Handle(e);
}

void UIEventSystem::Handle(const InputEvent& e) {
  if (e.modifier) return;  // a camera drag, not a touch
  switch (e.kind) {
    case InputEvent::Kind::PointerCancel: PointerUp(e); break;
    case InputEvent::Kind::PointerDown: PointerDown(e); break;
    case InputEvent::Kind::PointerMove: PointerMove(e); break;
    case InputEvent::Kind::PointerUp: PointerUp(e); break;
    case InputEvent::Kind::Wheel: Wheel(e); break;
    case InputEvent::Kind::KeyDown:
      if (e.key == Key::Enter) EndEditsExcept(nullptr);
      // The back key (Backspace in the window) takes a character from a focused field.
      if (e.key == Key::Back)
        for (auto* field : world_.FindObjectsOfType<UIInputField>())
          if (field->isFocused()) field->Backspace();
      break;
    case InputEvent::Kind::Text: ReceiveText(e.text); break;
    default: break;
  }
}

bool UIEventSystem::IsPointerOverUI() const { return IsPointerOverUI(world_.input.pointerPosition()); }

bool UIEventSystem::IsPointerOverUI(Vec2 point) const { return !UIRaycastAll(world_, point).empty(); }

void UIEventSystem::ReceiveText(std::string_view utf8) {
  for (auto* field : world_.FindObjectsOfType<UIInputField>())
    if (field->isFocused()) field->ReceiveText(utf8);
}

void UIEventSystem::EndEditsExcept(const UIPointerHandler* keep) {
  for (auto* field : world_.FindObjectsOfType<UIInputField>())
    if (field != keep && field->isFocused()) field->EndEdit();
}

void UIEventSystem::PointerDown(const InputEvent& e) {
  UIPointerEvent ev{e.pointerId, e.position, e.position, {}, 0};
  // A second down without an up (a lost release): finish the old press first.
  if (auto old = pointers_.find(e.pointerId); old != pointers_.end()) {
    PointerState st = old->second;
    pointers_.erase(old);
    if (Live(st.press.Get())) st.press->OnPointerUp(ev);
    if (st.dragging && Live(st.drag.Get())) st.drag->OnEndDrag(ev);
  }
  auto hits = UIRaycastAll(world_, e.position);
  GameObject* top = hits.empty() ? nullptr : hits.front().object;
  UIPointerHandler* press = top ? FindPointerHandler(top, UIHandlerKind::Press) : nullptr;
  EndEditsExcept(press);
  if (!top) return;
  PointerState& st = pointers_[e.pointerId];
  st.press = Ref<UIPointerHandler>(press);
  st.drag = Ref<UIPointerHandler>(FindPointerHandler(top, UIHandlerKind::Drag));
  st.pressPosition = st.lastPosition = e.position;
  st.eligibleForClick = press != nullptr;
  st.pressedRect = hits.front().screenRect;
  if (press)
    for (const UIHit& hit : hits)
      if (hit.object == &press->gameObject()) {
        st.pressedRect = hit.screenRect;
        break;
      }
  if (press) press->OnPointerDown(ev);
}

void UIEventSystem::PointerMove(const InputEvent& e) {
  auto it = pointers_.find(e.pointerId);
  if (it == pointers_.end()) return;
  PointerState& st = it->second;
  UIPointerEvent ev{e.pointerId, e.position, st.pressPosition, e.position - st.lastPosition, 0};
  st.lastPosition = e.position;
  UIPointerHandler* drag = st.drag.Get();
  if (!Live(drag)) return;
  if (!st.dragging) {
    if (Vec2::Distance(e.position, st.pressPosition) < dragThreshold) return;
    st.dragging = true;
    UIPointerHandler* press = st.press.Get();
    if (press && press != drag) {
      st.press.Reset();
      st.eligibleForClick = false;
      if (Live(press)) press->OnPointerUp(ev);
    }
    drag->OnBeginDrag(ev);
    // The first step covers the whole way from the press, so the content
    // stays under the finger.
    ev.delta = e.position - st.pressPosition;
    if (!Live(drag)) return;
  }
  drag->OnDrag(ev);
}

void UIEventSystem::PointerUp(const InputEvent& e) {
  auto it = pointers_.find(e.pointerId);
  if (it == pointers_.end()) return;
  PointerState st = it->second;
  pointers_.erase(it);
  UIPointerEvent ev{e.pointerId, e.position, st.pressPosition, e.position - st.lastPosition, 0};
  if (UIPointerHandler* press = st.press.Get(); Live(press)) {
    press->OnPointerUp(ev);
    // Released where the control was pressed, or over it still: a panel
    // that came in over it since does not take the click.
    if (st.eligibleForClick && Live(press) &&
        (st.pressedRect.Contains(e.position) || TopHandler(world_, e.position, UIHandlerKind::Press) == press))
      press->OnPointerClick(ev);
  }
  if (st.dragging && Live(st.drag.Get())) st.drag->OnEndDrag(ev);
}

void UIEventSystem::Wheel(const InputEvent& e) {
  if (e.wheel == 0) return;
  auto hits = UIRaycastAll(world_, e.position);
  if (hits.empty()) return;
  // The wheel over a list or a panel is theirs: the camera behind keeps still.
  world_.input.TakeWheel(e);
  if (UIPointerHandler* scroll = FindPointerHandler(hits.front().object, UIHandlerKind::Scroll))
    scroll->OnScroll({e.pointerId, e.position, e.position, {}, e.wheel});
}

}  // namespace eng
