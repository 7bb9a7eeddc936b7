/*
 * Turns a one-finger pan into calls that create, stretch and finish one shape per stroke. Enabling
 * the tool registers a new pan recognizer, whose states lead through Pan_Updated to
 * AddShapeVertex, UpdateShapeVertex and FinishDraw; these share current_ and stroking_. Picking,
 * camera pan and item moving are switched off during a stroke. BadLogic::FinishDraw is a separate
 * flag about the whole tool, false once it is on and true once it is off, and DrawRectangle waits
 * for it before recording a size.
 */
#include "game/editor/draw_controller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/camera_pan_pinch.h"
#include "engine/input/gestures.h"
#include "engine/input/touch_queries.h"
#include "game/editor/customize_control_items.h"
#include "game/editor/customize_gui.h"
#include "game/editor/draw_rectangle.h"
#include "game/editor/draw_shape.h"
#include "game/editor/editor_pool.h"
#include "game/editor/item_picking.h"
#include "game/editor/level_files.h"
#include "game/editor/rotate_scale_control.h"
#include "game/state/bad_logic.h"

DrawShape* DrawController::CurrentShapeToDraw() const { return current_.Get(); }

bool DrawController::SetDrawMode(std::string_view name) {
  if (name != "Rectangle") return false;
  Mode = DrawMode::Rectangle;
  return true;
}

void DrawController::OnEnable() {
  if (BadLogic::isPlayCustomize) return;
  BadLogic::FinishDraw = false;
  pan = std::make_shared<eng::PanGesture>();
  pan->maxTouches = 1;
  pan->StateUpdated = [this](eng::GestureRecognizer& g) { Pan_Updated(g); };
  eng::GestureLibrary::Of(world()).Add(pan);
  current_ = nullptr;
  _drawModeToPrefab = {{DrawMode::Rectangle, RectanglePrefab}};
  Switched.Invoke(true);
}

void DrawController::OnDisable() {
  if (BadLogic::isPlayCustomize) return;
  BadLogic::FinishDraw = true;
  IsDrawingShape = false;
  current_ = nullptr;
  // A tool switched off in mid-stroke does not go through FinishDraw, so the helpers that
  // AddShapeVertex turned off are restored here.
  if (stroking_) SwitchHelpers(true);
  stroking_ = false;
  if (auto* lib = eng::GestureLibrary::Find(world()); lib && pan) lib->Remove(pan.get());
  Switched.Invoke(false);
}

void DrawController::OnUpdate() {
  if (BadLogic::isPlayCustomize || !pan) return;
  pan->restartSpeed = MinimumSpeedBeforeThresholdUnitsIsReEnabled;
  pan->restartTime = MinimumTimeBeforeThresholdUnitsIsEnabled;
}

void DrawController::SwitchHelpers(bool on) {
  if (auto* p = _physic.Get()) p->SetEnabled(on);
  if (auto* c = _pancamera.Get()) c->SetEnabled(on);
  if (auto* m = _panObject.Get()) m->SetEnabled(on);
}

void DrawController::Pan_Updated(eng::GestureRecognizer& g) {
  if (g.trackedTouches() == 0) return;
  auto p = eng::TouchQueries::ScreenToWorld(world(), g.focus());
  if (!p) return;
  switch (g.state()) {
    case eng::GestureState::Began:
      // A drag that starts on the UI is not a stroke.
      if (eng::TouchQueries::IsOverUI(world(), g.focus())) return;
      AddShapeVertex(*p);
      break;
    case eng::GestureState::Executing:
      // stroking_ stays false for a drag that began on the UI, so its later moves and its end are
      // ignored.
      if (stroking_) UpdateShapeVertex(*p);
      break;
    case eng::GestureState::Ended:
      // The point where the finger lifts is the block's last corner.
      if (stroking_) {
        UpdateShapeVertex(*p);
        FinishDraw();
      }
      break;
    default: break;
  }
}

void DrawController::AddShapeVertex(eng::Vec2 p) {
  SwitchHelpers(false);
  // Set even if no copy can be made, so the end of the drag still reaches FinishDraw and turns the
  // helpers back on.
  stroking_ = true;
  auto it = _drawModeToPrefab.find(Mode);
  eng::GameObject* copy = nullptr;
  if (it != _drawModeToPrefab.end()) {
    const std::string& name = it->second;
    // EditorPool::Take adds a # and a number to the copy's name, so MarkSaveable gets the template
    // name from the map instead.
    copy = EditorPool::Take(world(), name, p, 0, [&name](eng::GameObject& c) { LevelFiles::MarkSaveable(c, name); });
  }
  DrawShape* shape = copy ? copy->GetComponent<DrawShape>() : nullptr;
  current_ = shape;
  if (!shape) return;
  // The same point goes in twice: the first stays as the fixed corner, the second is the one
  // UpdateShape moves.
  shape->AddVertex(p);
  shape->AddVertex(p);
  IsDrawingShape = true;
  _allShapes.push_back(shape);
}

void DrawController::UpdateShapeVertex(eng::Vec2 p) {
  if (auto* s = current_.Get()) s->UpdateShape(p);
}

void DrawController::FinishDraw() {
  stroking_ = false;
  if (auto* block = dynamic_cast<DrawRectangle*>(current_.Get()); block && block->vertices().size() > 1) {
    eng::Vec2 size = block->vertices()[1] - block->vertices()[0];
    // The drag may run in any direction, hence the absolute values. One short side is enough to
    // drop the block: 3 by 0.2 goes, 3 by 0.5 stays.
    if (std::fabs(size.x) < kMinBlockSide || std::fabs(size.y) < kMinBlockSide) {
      // A tap or a thin scratch: the copy goes back and nothing is selected.
      std::erase_if(_allShapes, [block](const eng::Ref<DrawShape>& s) { return s.Get() == block; });
      // With current_ empty, the selection and hint steps below are skipped for the dropped block.
      current_ = nullptr;
      EditorPool::GiveBack(block->gameObject());
      world().Destroy(&block->gameObject());
      if (auto* gui = CustomizeGUI::Instance.Get()) gui->ExitEditMode();
    }
  }
  if (auto* s = current_.Get())
    if (auto* control = s->gameObject().GetComponent<RotateScaleControl>()) control->SelectedObjectScript();
  SwitchHelpers(true);
  // The hint goes once a block stands; the draw button keeps showing that drawing is on.
  if (current_)
    if (auto* b = ActiveBtn.Get()) b->SetActive(false);
}
