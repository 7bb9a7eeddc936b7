/*
 * Runs the editor's panels and the flows that save, test or leave a level. Panels are animators
 * driven by "On" and "Off" triggers, and several methods ask for the current state first, so that
 * an open panel is not opened twice. Editing an item and browsing the palette are opposite states,
 * switched by EnterEditMode and ExitEditMode. The flows are sequences that put the drawing tool
 * away, wait, and only then hand the work to the CustomizeManager; a failed save keeps the level
 * open and shows a notice.
 */
#include "game/editor/customize_gui.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/editor/customize_manager.h"
#include "game/editor/detect_collision.h"
#include "game/editor/draw_controller.h"
#include "game/editor/rotate_scale_control.h"
#include "game/play/camera/camera_control.h"
#include "game/play/fx.h"
#include "game/screens/screen_sounds.h"

namespace {
void Trigger(const eng::Ref<eng::Animator>& a, const char* trigger) {
  if (auto* p = a.Get()) p->SetTrigger(trigger);
}
// An empty reference is in no state, so a panel that isn't set gets no trigger from these checks.
bool InState(const eng::Ref<eng::Animator>& a, const char* state) {
  auto* p = a.Get();
  return p && p->IsInState(state);
}
void Show(const eng::Ref<eng::GameObject>& o, bool on) {
  if (auto* g = o.Get()) g->SetActive(on);
}
void SwitchOff(const eng::Ref<eng::Animator>& a) {
  if (auto* p = a.Get()) p->gameObject().SetActive(false);
}
// Every save and test play first puts the drawing tool away, so each block
// records its size before it is written.
void StopDrawing(eng::World& world) {
  for (auto* d : world.FindObjectsOfType<DrawController>())
    if (d->enabled()) d->SetEnabled(false);
}
}  // namespace

void CustomizeGUI::OnCreate() {
  // The flag is static and may still be set from an earlier visit to the editor, which would keep
  // the palette closed in ShowAllPanelCustomize.
  RotateScaleControl::IsSelectedBlock = false;
  if (!Instance) Instance = this;
}

void CustomizeGUI::OnStart() {}

void CustomizeGUI::ShowAllPanelCustomize() {
  // An opened level's last item has selected itself: its tool bar is up and
  // the palette would lie under it.
  if (!RotateScaleControl::IsSelectedBlock) ShowItemPanel();
  ShowPanelBtns();
}
void CustomizeGUI::ShowItemPanel() { Trigger(PanelItem, "On"); }
void CustomizeGUI::ShowPanelBtns() { Trigger(PanelButtons, "On"); }

// A level without a file offers only the first save; a saved one offers overwriting and saving as
// new.
void CustomizeGUI::ConfigureSaveButtonMap(bool savedLevelOpen) {
  Show(saveNew, !savedLevelOpen);
  Show(save, savedLevelOpen);
  Show(saveAsNew, savedLevelOpen);
}

void CustomizeGUI::ClickedItemPanel() {
  if (!InState(PanelItem, "CustomPanelOn")) Trigger(PanelItem, "On");
  else Trigger(PanelItem, "Off");
}

void CustomizeGUI::ShowPlayPanel() {
  Trigger(PanelEdit, "On");
  if (InState(PanelItem, "CustomPanelOn")) Trigger(PanelItem, "Off");
  if (InState(PanelTools, "CustomPanelToolsOn")) Trigger(PanelTools, "Off");
}

void CustomizeGUI::EnterEditMode() {
  if (InState(PanelItem, "CustomPanelOn")) Trigger(PanelItem, "Off");
  // The tool bar can be in its idle state as well as off, and both have to lead to "On". A bar
  // that is already on, as when the selection moves to another item, is left alone.
  if (InState(PanelTools, "CustomPanelToolsOff") || InState(PanelTools, "CustomPanelToolsIdle")) Trigger(PanelTools, "On");
  Show(editButton, false);
  Show(backButton, false);
  ResetPosition();
}

void CustomizeGUI::ExitEditMode() {
  if (InState(PanelItem, "CustomPanelOff")) Trigger(PanelItem, "On");
  if (InState(PanelTools, "CustomPanelToolsOn")) Trigger(PanelTools, "Off");
  Show(editButton, true);
  Show(backButton, true);
  ResetPosition();
}

// Leaves saving without a save, so a notice from an earlier failed try is hidden too.
void CustomizeGUI::ExitSaveMode() {
  Trigger(PanelEdit, "Off");
  Show(saveFailedNotice, false);
  ExitEditMode();
}

void CustomizeGUI::ExitPlayMode() {
  Trigger(PanelPlay, "Off");
  ExitEditMode();
}

// Sets only the vertical offsets back to 0; the horizontal ones are kept.
void CustomizeGUI::ResetPosition() {
  for (auto& r : forResetPos)
    if (auto* rect = r.Get()) {
      rect->SetOffsetMin({rect->offsetMin().x, 0});
      rect->SetOffsetMax({rect->offsetMax().x, 0});
    }
}

void CustomizeGUI::PlaySound() { PlayClick(0); }

void CustomizeGUI::PlaySoundReshow() {
  StopFxMainClip();
  PlayClick(2);
}

void CustomizeGUI::SaveCustomizeMap() {
  PlaySoundReshow();
  StartSequence(SaveFlow(true));
}
void CustomizeGUI::SaveAsNewCustomizeMap() {
  PlaySoundReshow();
  StartSequence(SaveFlow(true));
}
// The only one of the three buttons that writes to the opened level's own file; the other two ask
// for a new one.
void CustomizeGUI::JustSaveCustomizeMap() {
  PlaySoundReshow();
  StartSequence(SaveFlow(false));
}

eng::Sequence CustomizeGUI::SaveFlow(bool saveAsNew) {
  StopDrawing(world());
  Trigger(PanelEdit, "Off");
  // Gives the save panel time to react to "Off" before the level is captured.
  co_await eng::WaitSeconds(0.2f);
  auto* manager = _managerSave.Get();
  // A missing manager counts as a failed save. The play panel opens only after a successful one.
  if (!manager || !manager->ConfigureNameLv(saveAsNew)) {
    // Nothing was written: say so and stay in saving mode.
    Trigger(PanelEdit, "On");
    Show(saveFailedNotice, true);
    co_return;
  }
  Show(saveFailedNotice, false);
  Trigger(PanelPlay, "On");
}

void CustomizeGUI::StartCustomizeGame() { StartSequence(StartGame()); }

eng::Sequence CustomizeGUI::StartGame() {
  StopDrawing(world());
  co_await eng::NextFrame();
  // The panels' objects are switched off, not just animated out, so they take no part in the test
  // play.
  SwitchOff(PanelEdit);
  SwitchOff(PanelPlay);
  SwitchOff(PanelItem);
  SwitchOff(PanelTools);
  SwitchOff(PanelButtons);
  // Items that still overlap something remove themselves on this event, before LoadN starts
  // bringing in the saved level.
  DetectCollision::DestroyOnLoad.Invoke();
  if (auto* cam = CameraControl::Instance.Get()) cam->RestartCamera();
  if (auto* manager = _managerSave.Get()) manager->StartSequence(manager->LoadN());
}

// Leaves at once, and unsaved changes are lost.
void CustomizeGUI::CancelCreate() { world().LoadScene("Home"); }

void CustomizeGUI::CancelCreateWithSave() { StartSequence(SaveAndQuit()); }

eng::Sequence CustomizeGUI::SaveAndQuit() {
  StopDrawing(world());
  co_await eng::NextFrame();
  auto* manager = _managerSave.Get();
  // The save comes before the overlap event, so the level is captured with its overlapping items
  // still in place. Going home first would lose the level if the write failed.
  if (!manager || !manager->SaveGame()) {
    Show(saveFailedNotice, true);  // the level stays open
    co_return;
  }
  DetectCollision::DestroyOnLoad.Invoke();
  world().LoadScene("Home");
}
