/*
 * Turns the frame's pointer and wheel events into moves and size changes of the camera on the same
 * object. OnUpdate replays the events in order, and touches_ keeps the last screen position of
 * each pressed pointer, so a move acts on the difference. One finger alone is tracked but does not
 * pan.
 */
#include "engine/input/camera_pan_pinch.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace eng {

// A factor below 1 brings the view closer; zero, negative and NaN factors change nothing.
void CameraPanPinch::Zoom(float factor) {
  auto* cam = gameObject().GetComponent<Camera>();
  if (!cam || !(factor > 0)) return;
  cam->orthographicSize = std::clamp(cam->orthographicSize * factor, minSize, maxSize);
}

void CameraPanPinch::OnUpdate() {
  auto* cam = gameObject().GetComponent<Camera>();
  if (!cam) return;
  World& w = world();
  // At size 5 on a 720-pixel screen one pixel is 10 / 720, about 0.014 units. Computed per call,
  // so a zoom earlier in the frame counts.
  auto unitsPerPixel = [&] { return 2 * cam->orthographicSize / float(std::max(1, w.screenHeight())); };
  using K = InputEvent::Kind;
  for (const InputEvent& e : w.input.frameEvents()) {
    if (e.kind == K::Wheel) {
      Zoom(1 - wheelStep * std::clamp(e.wheel, -5.0f, 5.0f));
      continue;
    }
    if (e.kind != K::PointerDown && e.kind != K::PointerMove && e.kind != K::PointerUp && e.kind != K::PointerCancel)
      continue;
    if (e.modifier) {
      // The right-button drag: the view follows the pointer.
      auto it = touches_.find(-1);
      if (e.kind == K::PointerDown) touches_[-1] = e.position;
      else if (it != touches_.end()) {
        Vec2 d = e.position - it->second;
        gameObject().SetPosition(gameObject().position() + Vec2{-d.x, d.y} * unitsPerPixel());
        if (e.kind == K::PointerMove) it->second = e.position;
        else touches_.erase(it);
      }
      continue;
    }
    if (e.kind == K::PointerDown) {
      touches_[e.pointerId] = e.position;
      continue;
    }
    auto it = touches_.find(e.pointerId);
    if (it == touches_.end()) continue;
    // Two fingers: the pair's midpoint pans and their distance pinches.
    int fingers = int(std::count_if(touches_.begin(), touches_.end(), [](auto& t) { return t.first >= 0; }));
    if (e.kind == K::PointerMove && fingers >= 2) {
      auto other = std::find_if(touches_.begin(), touches_.end(), [&](auto& t) { return t.first >= 0 && t.first != e.pointerId; });
      Vec2 o = other->second;
      float before = Vec2::Distance(it->second, o), after = Vec2::Distance(e.position, o);
      // Each event moves one finger, so the midpoint shifts by half its motion; the other finger's
      // event adds its own half.
      Vec2 mid0 = (it->second + o) * 0.5f, mid1 = (e.position + o) * 0.5f;
      Vec2 d = mid1 - mid0;
      gameObject().SetPosition(gameObject().position() + Vec2{-d.x, d.y} * unitsPerPixel());
      // Spreading from 100 to 200 pixels gives 0.5 and halves the size. The guard keeps near-zero
      // gaps out of the ratio.
      if (before > 1 && after > 1) Zoom(before / after);
    }
    if (e.kind == K::PointerMove) it->second = e.position;
    else touches_.erase(it);
  }
}

}  // namespace eng
