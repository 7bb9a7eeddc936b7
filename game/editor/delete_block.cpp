/*
 * Ties a tap recognizer to the icon object and clears up the block that is the icon's parent. The
 * recognizer joins the world's gesture library when the icon is enabled in the editor and leaves
 * it on disabling, while each update moves the icon to follow the block's box. A tap drops the
 * block's selection, if it has one, then hands the block to EditorPool.
 */
#include "game/editor/delete_block.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/gestures.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/line_renderer.h"
#include "game/editor/customize_gui.h"
#include "game/editor/draw_rectangle.h"
#include "game/editor/editor_pool.h"
#include "game/editor/rotate_scale_control.h"
#include "game/editor/tool_control.h"
#include "game/state/bad_logic.h"
#include "game/state/vibration.h"

void DeleteBlock::OnEnable() {
  if (BadLogic::isPlayCustomize) return;
  tap->area = &gameObject();
  tap->StateUpdated = [this](eng::GestureRecognizer& g) { Tap_Updated_Panel(g); };
  eng::GestureLibrary::Of(world()).Add(tap);
}

void DeleteBlock::OnDisable() {
  if (auto* lib = eng::GestureLibrary::Find(world())) lib->Remove(tap.get());
}

void DeleteBlock::OnUpdate() {
  // The icon sits on the block's top-right corner.
  eng::GameObject* block = gameObject().parent();
  // The box follows the stroke while it is drawn; the recorded size comes later.
  auto* box = block ? block->GetComponent<eng::BoxCollider2D>() : nullptr;
  // Half the size reaches from the centre to the corner: a 4 by 2 box puts the icon at (2, 1) in
  // the block's own space.
  if (box) gameObject().localPosition = box->size() * 0.5f;
}

void DeleteBlock::Tap_Updated_Panel(eng::GestureRecognizer& g) {
  if (g.state() != eng::GestureState::Ended || BadLogic::isPlayCustomize) return;
  eng::GameObject* block = gameObject().parent();
  if (!block) return;
  auto* control = block->GetComponent<RotateScaleControl>();
  // Kept in a local because the selection is cleared in two places below, and both must follow the
  // same answer.
  const bool wasSelected = control && control->isSelected();
  // Another item selected keeps its selection and its tool bar.
  if (wasSelected) RotateScaleControl::IsSelectedBlock = false;
  gameObject().SetActive(false);
  if (auto* line = block->GetComponent<eng::LineRenderer>()) line->SetEnabled(false);
  if (!destroyParticle.empty())
    if (auto* fx = world().Instantiate(destroyParticle, gameObject().position())) world().Destroy(fx, 1);
  if (wasSelected) {
    control->DeselectAllFigure();
    ToolControl::ResetAllButtons();
    if (auto* gui = CustomizeGUI::Instance.Get()) gui->ExitEditMode();
  }
  // GiveBack only deactivates the block; nothing here destroys it.
  EditorPool::GiveBack(*block);
  Vibration::Vibrate(20);
}
