/*
 * Decides whether a press could land on a named element and says why when it could not. Elements
 * are gathered with their on-screen part while the canvases are walked, then Probe hit-tests the
 * centre of that part and compares the control found there with the element's own. ReachUIElement
 * and ShownControls both rely on Probe, so they give the same reasons. The checks run in a fixed
 * order, and the first that fails supplies the error.
 */
#include "engine/ui/ui_reach.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/ui_raycast.h"
#include "engine/ui/ui_selectable.h"
#include "engine/ui/ui_walk.h"

namespace eng {
namespace {

struct Candidate {
  GameObject* object;
  Rect visible;
};

// Cuts the element to the screen first and then to the clip, if there is one. Callers must test
// for a width or height <= 0, which means that nothing shows.
Rect VisiblePart(const World& world, const UIWalkState& state) {
  Rect screen{{0, 0}, {float(world.screenWidth()), float(world.screenHeight())}};
  Rect r = IntersectRects(state.screenRect, screen);
  return state.clip ? IntersectRects(r, *state.clip) : r;
}

std::string Where(Vec2 p) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", std::round(p.x), std::round(p.y));
  return buf;
}

// A selectable also answers for its own switch and the canvas groups; other handlers have no such
// switch, so being active and enabled is enough.
bool Interactable(const UIPointerHandler* control) {
  auto* selectable = dynamic_cast<const UISelectable*>(control);
  return selectable ? selectable->IsInteractable() : control->IsActiveAndEnabled();
}

// What a press at the centre of `c` finds; fills `out` either way.
UIReach Probe(const World& world, const Candidate& c) {
  UIReach out;
  out.element = c.object;
  const std::string& name = c.object->name;
  out.control = FindPointerHandler(c.object, UIHandlerKind::Press);
  if (!out.control) {
    out.error = "'" + name + "' is not interactable (nothing there takes a press)";
    return out;
  }
  // Must precede the hit-test, since an empty part has no meaningful centre to press.
  if (c.visible.Width() <= 0 || c.visible.Height() <= 0) {
    out.error = "'" + name + "' is not on screen";
    return out;
  }
  // The centre of the visible part, not of the whole: a button from x = -40 to 60 shows 0 to 60
  // and is pressed at 30, not at 10.
  out.point = c.visible.Center();
  auto hits = UIRaycastAll(world, out.point);
  if (hits.empty()) {
    out.error = "'" + name + "' does not take the pointer at " + Where(out.point);
    return out;
  }
  // Handlers are compared rather than objects, so a hit on another object still counts if it
  // resolves to the same control.
  UIPointerHandler* top = FindPointerHandler(hits.front().object, UIHandlerKind::Press);
  if (top != out.control) {
    out.error = "'" + name + "' is covered by '" + hits.front().name + "' (" + ObjectPath(*hits.front().object) +
                ") at " + Where(out.point);
    return out;
  }
  // Tested last, so a control that is both covered and disabled is reported as covered. The
  // element, control and point stay filled in beside the error.
  if (!Interactable(out.control)) out.error = "'" + name + "' is not interactable";
  return out;
}

std::vector<Candidate> ShownNamed(const World& world, std::string_view name) {
  std::vector<Candidate> found;
  for (Canvas* canvas : CanvasesInDrawOrder(world))
    WalkCanvas(*canvas, [&](GameObject& object, const UIWalkState& state) {
      if (object.name == name) found.push_back({&object, VisiblePart(world, state)});
    });
  return found;
}

}  // namespace

UIReach ReachUIElement(const World& world, std::string_view name) {
  std::vector<Candidate> shown = ShownNamed(world, name);
  if (shown.empty()) {
    UIReach none;
    none.error = "no UI element named '" + std::string(name) + "' is shown";
    return none;
  }
  // Keeps the reason of the first candidate in drawing order, to be returned if none of them can
  // be pressed.
  UIReach first;
  for (size_t i = 0; i < shown.size(); ++i) {
    UIReach r = Probe(world, shown[i]);
    if (r.ok()) return r;
    if (i == 0) first = r;
  }
  return first;
}

std::vector<ShownControl> ShownControls(const World& world) {
  std::vector<ShownControl> out;
  for (Canvas* canvas : CanvasesInDrawOrder(world))
    WalkCanvas(*canvas, [&](GameObject& object, const UIWalkState& state) {
      // A flag rather than an entry per handler, so an object with several press handlers is
      // listed once.
      bool isControl = false;
      for (auto* handler : object.GetComponents<UIPointerHandler>())
        if (handler->IsActiveAndEnabled() && handler->HandlesPress()) isControl = true;
      if (!isControl) return;
      Candidate c{&object, VisiblePart(world, state)};
      if (c.visible.Width() <= 0 || c.visible.Height() <= 0) return;
      // Probe does its own walk over the canvases inside this one, so the cost grows with the
      // number of controls times the number of objects.
      out.push_back({object.name, c.visible, Probe(world, c).error});
    });
  return out;
}

nlohmann::json ShownControlsJson(const World& world) {
  nlohmann::json list = nlohmann::json::array();
  for (const ShownControl& c : ShownControls(world)) {
    nlohmann::json e = {{"name", c.name},
                        {"rect", {std::round(c.screenRect.min.x), std::round(c.screenRect.min.y),
                                  std::round(c.screenRect.Width()), std::round(c.screenRect.Height())}}};
    if (!c.blocked.empty()) e["blocked"] = c.blocked;
    list.push_back(std::move(e));
  }
  return list;
}

}  // namespace eng
