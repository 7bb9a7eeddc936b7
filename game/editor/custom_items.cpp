/*
 * Adds items to the edited level and switches the editor's tools. Both ways of creating an item
 * end in EditorPool::Take, whose callback marks the copy saveable under its template name; a
 * duplicate also takes over scale, rotation and copied state. Item picking, camera pan and the
 * move tool go off and on together around drawing, while ResetPlugin and OnEnable touch the move
 * tool alone.
 */
#include "game/editor/custom_items.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/camera_pan_pinch.h"
#include "engine/input/touch_queries.h"
#include "game/editor/customize_control_items.h"
#include "game/editor/draw_controller.h"
#include "game/editor/draw_rectangle.h"
#include "game/editor/editor_pool.h"
#include "game/editor/item_picking.h"
#include "game/editor/level_files.h"
#include "game/editor/rotate_scale_control.h"
#include "game/state/bad_logic.h"

void CustomItems::OnCreate() {
  // The first palette keeps the slot; a later one does not replace it while it lives.
  if (!Instance) Instance = this;
}

void CustomItems::OnEnable() {
  if (!BadLogic::isPlayCustomize)
    if (auto* m = _panObject.Get()) m->SetEnabled(true);
}

eng::GameObject* CustomItems::CreateCustom(int index) {
  // The negative test comes first, because the cast would turn -1 into a huge index.
  if (index < 0 || size_t(index) >= _list.size()) return nullptr;
  // Choosing an item ends drawing: a drag on the new item moves it.
  for (auto* d : world().FindObjectsOfType<DrawController>())
    if (d->enabled()) d->SetEnabled(false);
  const eng::World& w = world();
  eng::Vec2 centre{float(w.screenWidth() / 2), float(w.screenHeight() / 2)};
  eng::Vec2 at = eng::TouchQueries::ScreenToWorld(w, centre).value_or(eng::Vec2{});
  const std::string& name = _list[size_t(index)];
  return EditorPool::Take(world(), name, at, 0, [&name](eng::GameObject& copy) { LevelFiles::MarkSaveable(copy, name); });
}

// The sign of size.x picks the side: with 2 the copy lands 2.25 units to the right, with -2 it
// lands 2.25 to the left. An original without a template name gives null.
eng::GameObject* CustomItems::CreateCustom(eng::GameObject& original, eng::GameObject& at, eng::Vec2 size) {
  std::string name = LevelFiles::TemplateOf(original);
  if (name.empty()) return nullptr;
  // One width to the right (left for a flipped item), and a little more, so
  // the copy is born clear of its original rather than touching it.
  eng::Vec2 p = at.position() + eng::Vec2{size.x + std::copysign(kCopyGap, size.x), 0};
  const float rotation = original.localRotation;
  const eng::Vec2 scale = original.localScale;
  eng::Vec2 blockSize;
  const bool block = original.GetComponent<DrawRectangle>() != nullptr;
  if (block) blockSize = original.GetComponent<DrawRectangle>()->colliderSize;
  // An original without a RotateScaleControl passes on speed 1.
  const float speed = original.GetComponent<RotateScaleControl>() ? original.GetComponent<RotateScaleControl>()->rotationSpeed() : 1;
  return EditorPool::Take(world(), name, p, rotation, [&](eng::GameObject& copy) {
    copy.localScale = scale;
    LevelFiles::MarkSaveable(copy, name);
    LevelFiles::ApplyCopiedState(copy, original, blockSize, speed);
  });
}

void CustomItems::ResetPlugin() {
  if (auto* m = _panObject.Get()) m->SetEnabled(false);
}

// Turns the three tools off, despite its name; DisActiveDraw turns them on again.
void CustomItems::ReActiveDraw() {
  if (auto* p = _physic.Get()) p->SetEnabled(false);
  if (auto* c = _pancamera.Get()) c->SetEnabled(false);
  if (auto* m = _panObject.Get()) m->SetEnabled(false);
}

void CustomItems::DisActiveDraw() {
  if (auto* p = _physic.Get()) p->SetEnabled(true);
  if (auto* c = _pancamera.Get()) c->SetEnabled(true);
  if (auto* m = _panObject.Get()) m->SetEnabled(true);
}
