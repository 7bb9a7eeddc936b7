/*
 * Builds the level editor on top of the ordinary level scene: a floor, the editing components on
 * one "Editor" object, and a canvas of panels whose buttons call into them. The same builder
 * serves editing and playing a custom level; BadLogic::isPlayCustomize decides, and in play the
 * editing input and the canvas are switched off. Templates are registered first, because the
 * palette buttons ask for them and the saved items are restored from a file near the end. Fitting
 * the level and ensuring its launch spots come last, in play only. Panels open and close through
 * animators that share the triggers "On" and "Off".
 */
#include "game/content/editor/editor_scene.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/camera_pan_pinch.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/ui.h"
#include "game/content/animator_helpers.h"
#include "game/content/editor/editor_templates.h"
#include "game/content/editor/editor_tuning.h"
#include "game/content/level_main.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/maps/map_builder.h"
#include "game/content/scenes.h"
#include "game/content/traps/trap_templates.h"
#include "game/content/ui_kit.h"
#include "game/editor/custom_items.h"
#include "game/editor/custom_level_extent.h"
#include "game/editor/customize_control_items.h"
#include "game/editor/customize_gui.h"
#include "game/editor/customize_manager.h"
#include "game/editor/draw_button.h"
#include "game/editor/draw_controller.h"
#include "game/editor/editor_pool.h"
#include "game/editor/example_control_gui.h"
#include "game/editor/item_picking.h"
#include "game/editor/launch_spots.h"
#include "game/editor/level_files.h"
#include "game/editor/tool_control.h"
#include "game/play/player_control_manager.h"
#include "game/state/bad_logic.h"

namespace content {

namespace {

// A panel that shows on "On" and hides on "Off", scaling over 0.15 s; its
// states are named `on`, `off` (and `idle`, the default, when given).
eng::Animator* AddEditorPanelAnimator(eng::GameObject& panel, const std::string& on, const std::string& off,
                                      const std::string& idle = {}) {
  // The poses run long after this function has returned, so they hold a reference that can be
  // checked and do nothing once the panel is gone.
  eng::Ref<eng::GameObject> p(&panel);
  // Takes the smaller of the current scale and 1 - n, so closing can only shrink. An open panel at
  // scale 1 is at 0.5 halfway through, while one that is already at 0 stays there. Without the
  // minimum, a closed panel would jump to full size and shrink again whenever the off state runs.
  auto shrink = [p](float n, float) {
    if (auto* o = p.Get()) o->localScale = {std::min(o->localScale.x, 1 - n), std::min(o->localScale.y, 1 - n)};
  };
  eng::AnimatorController c;
  // Added before the other states so that it becomes the default. Without it, off comes first,
  // which is harmless because of the minimum above.
  if (!idle.empty()) c.AddState(idle, 0).SetPose([p](float, float) { SetUniformScale(p, 0); });
  c.AddState(off, 0.15f).SetPose(shrink);
  c.AddState(on, 0.15f).SetPose([p](float n, float) { SetUniformScale(p, n); });
  c.AddTrigger("On");
  c.AddTrigger("Off");
  // Transitions from any state let a panel turn round halfway: "On" works while it is still
  // closing, and "Off" while it is opening.
  c.AddAnyStateTransition(on).OnTrigger("On");
  c.AddAnyStateTransition(off).OnTrigger("Off");
  // Set by hand so that the panel is already invisible before the animator has applied its first
  // pose.
  panel.localScale = {0, 0};
  return AttachUnscaledAnimator(panel, std::move(c));
}

// T is deduced from both the target and the method, so the method has to be declared in the
// target's own class; one inherited from a base would not compile here. The handler keeps a plain
// pointer, so the target must live as long as the button can be pressed.
template <class T>
void Wire(eng::UIButton* b, T* target, void (T::*fn)()) {
  b->onClick.Subscribe([target, fn] { (target->*fn)(); }, target);
}

// The input component sits on the background image, so the whole 640 by 110 box belongs to the
// field and not just the text. Names are limited to 10 characters.
eng::UIInputField* MakeNameField(eng::World& w, eng::GameObject* parent) {
  auto* bg = MakeImage(w, parent, "LevelName", Anchor::At(0.5f, 0.5f), {0, 90}, {640, 110}, eng::Color(1, 1, 1, 0.95f));
  auto* field = bg->gameObject().AddComponent<eng::UIInputField>();
  field->characterLimit = 10;
  auto* text = MakeLabel(w, &bg->gameObject(), "LevelNameText", Anchor::Stretch(), {0, 0}, {0, 0}, "", 54,
                         eng::Color(0.1f, 0.1f, 0.1f, 1));
  auto* hint = MakeLocalizedLabel(w, &bg->gameObject(), "LevelNameHint", Anchor::Stretch(), {0, 0}, {0, 0}, "editor_level_name", 48,
                         eng::Color(0.5f, 0.5f, 0.5f, 1));
  field->SetTextComponent(text);
  field->SetPlaceholder(hint);
  return field;
}

// Returns the slider on the track, but what is switched off is the group around it, label
// included. To show the slider, its parent has to be activated; activating the slider's own object
// changes nothing on screen.
eng::UISlider* MakeSpeedSlider(eng::World& w, eng::GameObject* parent) {
  auto* group = MakeRect(w, parent, "SpeedGroup", Anchor::At(0.5f, 0.5f), {0, 120}, {520, 70});
  MakeLocalizedLabel(w, group, "SpeedLabel", Anchor::At(0, 0.5f), {-90, 0}, {160, 60}, "editor_speed", 36);
  auto* track = MakeImage(w, group, "Speed", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0.2f, 0.2f, 0.25f, 0.9f));
  auto* fill = MakeImage(w, &track->gameObject(), "SpeedFill", Anchor::Stretch(), {0, 0}, {0, 0}, palette::kGold);
  auto* handle = MakeImage(w, &track->gameObject(), "SpeedHandle", Anchor::At(0, 0.5f), {0, 0}, {40, 80},
                           eng::Color::White());
  auto* slider = track->gameObject().AddComponent<eng::UISlider>();
  slider->minValue = kSpeedSliderMin;
  slider->maxValue = kSpeedSliderMax;
  slider->SetFillRect(fill->gameObject().GetComponent<eng::UIRect>());
  slider->SetHandleRect(handle->gameObject().GetComponent<eng::UIRect>());
  group->SetActive(false);
  return slider;
}

// The dialogs in the middle of the screen hide the level behind them.
constexpr eng::Color kDialog{0.10f, 0.12f, 0.18f, 0.97f};

}  // namespace

void BuildMainCustomScene(eng::World& w) {
  // Both sets come before anything that asks for a template: the palette loop hides entries
  // without one, and restoring a saved level needs them for its objects.
  RegisterEditorTemplates(w);
  RegisterTrapTemplates(w);
  // This hook is static and outlives the scene, so it captures nothing and gets the world as a
  // parameter. A name that is not in the palette is left undressed.
  EditorPool::dress = [](eng::World& world, eng::GameObject& copy, std::string_view name) {
    if (const PaletteEntry* e = FindPaletteEntry(name)) DressPaletteItem(world, copy, *e);
  };
  LevelScene level = BuildLevelScene(w, true);
  AddPlatform(w, nullptr, PlatformSpec{kFloorCenter, kFloorSize, 0}, "Floor", kFloorColor);
  // The earth goes on below the ground: no sky shows under it.
  if (auto* floor = w.Find("Floor")) {
    auto* earth = w.CreateObject("FloorEarth", floor);
    // Its top covers the ground's bottom edge line, so the two read as one.
    constexpr float kOverlap = 0.1f;
    // Half the floor, half the earth, less the overlap. With a floor 2 high and earth 10 deep this
    // would be -1 - 5 + 0.1 = -5.9, which puts the earth's top at -0.9, just over the floor's
    // bottom edge at -1.
    earth->localPosition = {0, -kFloorSize.y / 2 - kEarthDepth / 2 + kOverlap};
    auto* look = earth->AddComponent<eng::ShapeRenderer>();
    look->size = {kFloorSize.x, kEarthDepth};
    look->color = kFloorColor;
  }
  // Read once, so the input, the canvas and the final fitting below can't disagree about the mode.
  const bool playing = BadLogic::isPlayCustomize;

  auto* camPan = level.camera->AddComponent<eng::CameraPanPinch>();
  camPan->wheelStep = 0;  // the game camera zooms with the wheel itself
  auto* editorObj = w.CreateObject("Editor");
  auto* picking = editorObj->AddComponent<ItemPicking>();
  auto* mover = editorObj->AddComponent<CustomizeControlItems>();
  auto* manager = editorObj->AddComponent<CustomizeManager>();
  // The level's own player control gets a link to the editor's manager, which exists only in this
  // scene.
  level.pcm->_customm = manager;
  auto* items = editorObj->AddComponent<CustomItems>();
  items->_physic = picking;
  items->_pancamera = camPan;
  items->_panObject = mover;
  // Drawing and item placing are given the same picking, camera pan and mover as each other, so
  // they act on one shared set and not on rival copies.
  auto* draw = editorObj->AddComponent<DrawController>();
  draw->RectanglePrefab = kBlockTemplate;
  draw->_physic = picking;
  draw->_pancamera = camPan;
  draw->_panObject = mover;
  // Drawing starts switched off; DrawButton, bound to it further down, is the player's switch.
  draw->SetEnabled(false);
  // In play a drag must neither shift an item nor pan the camera away from the game.
  if (playing) {
    mover->SetEnabled(false);
    camPan->SetEnabled(false);
  }
#ifndef NDEBUG
  // The developer panel lies over the level's top-left buttons: only on request.
  if (std::getenv("RAGDOLL_EDITOR_DEV_PANEL")) editorObj->AddComponent<ExampleControlGUI>();
#endif

  // --- the editor's panels ---------------------------------------------------------
  auto* canvas = MakeCanvas(w, "EditorCanvas", 5);
  auto* gui = canvas->AddComponent<CustomizeGUI>();
  gui->_managerSave = manager;

  // The palette, bottom left.
  // Tall enough for its three rows of buttons and no more: the level shows beside it.
  auto* itemPanel = MakeImage(w, canvas, "PanelItem", Anchor::At(0, 0), {360, 370}, {640, 450}, palette::kPanel);
  gui->PanelItem = AddEditorPanelAnimator(itemPanel->gameObject(), "CustomPanelOn", "CustomPanelOff");
  // Counts only the buttons on offer and sets their slots, apart from i, so a hidden entry leaves
  // no hole in the grid.
  int shown = 0;
  for (size_t i = 0; i < kPalette.size(); ++i) {
    // Entries without a template are listed too, because the button passes its palette index to
    // CreateCustom and the list must keep the same numbering.
    items->_list.emplace_back(kPalette[i].templateName);
    const std::string key(kPalette[i].labelKey);
    // Two columns, filled row by row: slot 3 gives x = 1 * 300 - 150 = 150 and y = -80 - 130 =
    // -210. The third row ends at -395 within the panel's 450, and a fourth, centred at -470,
    // would fall outside it.
    auto* b = MakeLocalizedButton(w, &itemPanel->gameObject(), "ItemBtn" + std::to_string(i), Anchor::At(0.5f, 1),
                                  {float(shown % 2) * 300 - 150, -80 - float(shown / 2) * 130}, {280, 110},
                                  key.c_str(), palette::kBlue, 34);
    int index = int(i);
    b->onClick.Subscribe([items, index] { items->CreateCustom(index); }, items);
    // Only the traps whose templates exist are offered.
    if (!w.HasTemplate(kPalette[i].templateName)) b->gameObject().SetActive(false);
    else ++shown;
  }

  // The button panel, top right.
  auto* buttons = MakeRect(w, canvas, "PanelButtons", Anchor::At(1, 1), {-200, -420}, {360, 560});
  gui->PanelButtons = AddEditorPanelAnimator(*buttons, "CustomPanelBtnsOn", "CustomPanelBtnsOff");
  auto* bDraw = MakeLocalizedButton(w, buttons, "btnDraw", Anchor::At(0.5f, 1), {0, -60}, {320, 100}, "editor_draw", palette::kGreen, 38);
  auto* bItems = MakeLocalizedButton(w, buttons, "btnItems", Anchor::At(0.5f, 1), {0, -170}, {320, 100}, "editor_items", palette::kBlue, 38);
  auto* bSave = MakeLocalizedButton(w, buttons, "btnSavePanel", Anchor::At(0.5f, 1), {0, -280}, {320, 100}, "editor_save", palette::kOrange, 38);
  auto* bQuit = MakeLocalizedButton(w, buttons, "btnSaveQuit", Anchor::At(0.5f, 1), {0, -390}, {320, 100}, "editor_save_and_exit", palette::kOrange, 34);
  auto* bCancel = MakeLocalizedButton(w, buttons, "btnCancel", Anchor::At(0.5f, 1), {0, -500}, {320, 100}, "common_cancel", palette::kRed, 38);
  // The field names differ from the labels: editButton is the button that says save and opens the
  // play panel step, and backButton is the one that says cancel.
  gui->editButton = &bSave->gameObject();
  gui->backButton = &bCancel->gameObject();
  auto* drawing = MakeLocalizedLabel(w, canvas, "ActiveBtn", Anchor::At(0.5f, 1), {0, -170}, {700, 80}, "editor_drawing_hint", 40, palette::kGold);
  drawing->gameObject().SetActive(false);
  draw->ActiveBtn = &drawing->gameObject();
  // While drawing is on the button turns gold and says so.
  auto* drawOn = MakeImage(w, &bDraw->gameObject(), "btnDrawOn", Anchor::Stretch(), {0, 0}, {0, 0}, palette::kGold);
  drawOn->shape = eng::ImageShape::RoundedRectangle;
  drawOn->cornerRadius = 30;
  // The gold cover fills the whole button, so it must let the press through, or it would block the
  // very press that ends drawing.
  drawOn->raycastTarget = false;
  MakeLocalizedLabel(w, &drawOn->gameObject(), "btnDrawOnLabel", Anchor::Stretch(), {0, 0}, {0, 0}, "editor_drawing", 38,
            eng::Color(0.1f, 0.1f, 0.1f, 1));
  auto* drawButton = bDraw->gameObject().AddComponent<DrawButton>();
  drawButton->items = items;
  drawButton->hint = &drawing->gameObject();
  drawButton->onLook = &drawOn->gameObject();
  // Comes after items, hint and onLook are set, so they are in place from the moment the button is
  // tied to the controller.
  drawButton->Bind(*draw);
  Wire(bDraw, drawButton, &DrawButton::Toggle);
  Wire(bItems, gui, &CustomizeGUI::ClickedItemPanel);
  Wire(bSave, gui, &CustomizeGUI::ShowPlayPanel);
  Wire(bQuit, gui, &CustomizeGUI::CancelCreateWithSave);
  Wire(bCancel, gui, &CustomizeGUI::CancelCreate);

  // The tool bar, bottom centre: a low strip, so the item it works on (often
  // set on the ground) and its lower handles stay in sight and in reach.
  auto* tools = MakeImage(w, canvas, "PanelTools", Anchor::At(0.5f, 0), {0, 72}, {1500, 144}, palette::kPanel);
  gui->PanelTools = AddEditorPanelAnimator(tools->gameObject(), "CustomPanelToolsOn", "CustomPanelToolsOff",
                                           "CustomPanelToolsIdle");
  auto* toolBar = tools->gameObject().AddComponent<ToolControl>();
  // Three parallel arrays describe the tool bar: index i joins an object name, a label key and the
  // ToolControl field that receives the button. A new tool needs an entry at the same place in all
  // three, and the loop's count and last-button colour adjusted.
  const char* names[8] = {"btnDelete", "btnCopy", "btnFlipH", "btnFlipV", "btnRotate", "btnScale", "btnResize", "btnBack"};
  const char* labels[8] = {"common_delete", "editor_copy", "editor_flip_horizontal", "editor_flip_vertical",
                          "editor_rotate", "editor_scale", "editor_resize", "common_back"};
  eng::Ref<eng::UIButton>* slots[8] = {&toolBar->destroy, &toolBar->copy, &toolBar->flipH, &toolBar->flipV,
                                       &toolBar->rotate, &toolBar->scale, &toolBar->resize, &toolBar->back};
  // Centres are 185 apart, starting at 100: the last one, at 100 + 7 * 185 = 1395, ends at 1480
  // within the 1500 wide strip. Deleting is red and going back is orange, to stand out from the
  // blue rest.
  for (int i = 0; i < 8; ++i) {
    eng::Color c = i == 0 ? palette::kRed : (i == 7 ? palette::kOrange : palette::kBlue);
    *slots[i] = MakeLocalizedButton(w, &tools->gameObject(), names[i], Anchor::At(0, 0.5f), {100 + float(i) * 185, 0},
                           {170, 120}, labels[i], c, 30);
  }
  toolBar->speed = MakeSpeedSlider(w, &tools->gameObject());
  // Hangs on the canvas and not on the tool bar, so the bar's scaling does not shrink the question
  // along with it. It has no animator and is shown by plain activation.
  auto* confirm = MakeImage(w, canvas, "ConfirmDelete", Anchor::At(0.5f, 0.5f), {0, 0}, {800, 420}, kDialog);
  MakeLocalizedLabel(w, &confirm->gameObject(), "ConfirmText", Anchor::At(0.5f, 1), {0, -80}, {760, 90}, "editor_delete_question", 50);
  toolBar->ok = MakeLocalizedButton(w, &confirm->gameObject(), "btnDeleteOk", Anchor::At(0.5f, 0), {-180, 90}, {300, 110}, "common_delete", palette::kRed, 40);
  toolBar->no = MakeLocalizedButton(w, &confirm->gameObject(), "btnDeleteNo", Anchor::At(0.5f, 0), {180, 90}, {300, 110}, "editor_keep", palette::kGreen, 40);
  auto* skipBox = MakeImage(w, &confirm->gameObject(), "DeleteSkip", Anchor::At(0.5f, 0.5f), {-250, 0}, {60, 60}, eng::Color::White());
  auto* tick = MakeImage(w, &skipBox->gameObject(), "DeleteSkipTick", Anchor::At(0.5f, 0.5f), {0, 0}, {40, 40}, palette::kGreen);
  auto* skip = skipBox->gameObject().AddComponent<eng::UIToggle>();
  skip->SetCheckmark(tick);
  MakeLocalizedLabel(w, &confirm->gameObject(), "DeleteSkipText", Anchor::At(0.5f, 0.5f), {-50, 0}, {320, 70}, "editor_dont_ask", 38);
  toolBar->skip = skip;
  toolBar->confirmationDelete = &confirm->gameObject();
  confirm->gameObject().SetActive(false);

  // The save panel and the play panel, centre.
  auto* edit = MakeImage(w, canvas, "PanelEdit", Anchor::At(0.5f, 0.5f), {0, 0}, {900, 560}, kDialog);
  gui->PanelEdit = AddEditorPanelAnimator(edit->gameObject(), "CustomPanelEditOn", "CustomPanelEditOff");
  manager->CustomizeInputField = MakeNameField(w, &edit->gameObject());
  // The text passed along is ignored, as the manager already holds the field itself and can read
  // it from there.
  manager->CustomizeInputField->onEndEdit.Subscribe([manager](const std::string&) { manager->SetNameLv(); }, manager);
  // The three save buttons share one row in two arrangements. saveNew spans x -210 to 210 and
  // would overlap both save (-420 to -20) and saveAsNew (20 to 420), so it should not be up
  // together with them. That is why the GUI receives them as separate objects.
  auto* saveNew = MakeLocalizedButton(w, &edit->gameObject(), "btnSaveNew", Anchor::At(0.5f, 0.5f), {0, -70}, {420, 110}, "editor_save", palette::kGreen, 44);
  auto* save = MakeLocalizedButton(w, &edit->gameObject(), "btnSave", Anchor::At(0.5f, 0.5f), {-220, -70}, {400, 110}, "editor_save", palette::kGreen, 44);
  auto* saveAs = MakeLocalizedButton(w, &edit->gameObject(), "btnSaveAsNew", Anchor::At(0.5f, 0.5f), {220, -70}, {400, 110}, "editor_save_as_new", palette::kBlue, 40);
  auto* close = MakeLocalizedButton(w, &edit->gameObject(), "btnSaveClose", Anchor::At(0.5f, 0.5f), {0, -200}, {300, 90}, "common_close", palette::kRed, 36);
  auto* failed = MakeLocalizedLabel(w, &edit->gameObject(), "SaveFailed", Anchor::At(0.5f, 1), {0, -60}, {860, 70}, "editor_save_failed", 40, palette::kRed);
  failed->gameObject().SetActive(false);
  gui->saveFailedNotice = &failed->gameObject();
  gui->saveNew = &saveNew->gameObject();
  gui->save = &save->gameObject();
  gui->saveAsNew = &saveAs->gameObject();
  Wire(saveNew, gui, &CustomizeGUI::SaveCustomizeMap);
  Wire(save, gui, &CustomizeGUI::JustSaveCustomizeMap);
  Wire(saveAs, gui, &CustomizeGUI::SaveAsNewCustomizeMap);
  Wire(close, gui, &CustomizeGUI::ExitSaveMode);
  auto* play = MakeImage(w, canvas, "PanelPlay", Anchor::At(0.5f, 0.5f), {0, 0}, {800, 380}, kDialog);
  gui->PanelPlay = AddEditorPanelAnimator(play->gameObject(), "CustomPanelPlayOn", "CustomPanelPlayOff");
  MakeLocalizedLabel(w, &play->gameObject(), "SavedText", Anchor::At(0.5f, 1), {0, -70}, {760, 80}, "editor_saved", 50, palette::kGold);
  auto* test = MakeLocalizedButton(w, &play->gameObject(), "btnTestPlay", Anchor::At(0.5f, 0.5f), {-170, -40}, {300, 110}, "common_play", palette::kGreen, 44);
  auto* back = MakeLocalizedButton(w, &play->gameObject(), "btnPlayClose", Anchor::At(0.5f, 0.5f), {170, -40}, {300, 110}, "common_edit", palette::kBlue, 44);
  Wire(test, gui, &CustomizeGUI::StartCustomizeGame);
  Wire(back, gui, &CustomizeGUI::ExitPlayMode);
  // In play the canvas is built and wired in full and only then switched off, so the managers'
  // fields point at real widgets in both modes.
  if (playing) canvas->SetActive(false);

  // A saved level opened to edit or to play brings its items.
  if (!CustomizeManager::SceneFile.empty())
    if (auto saved = LevelFiles::Read(CustomizeManager::SceneFile)) LevelFiles::Restore(w, saved->objects);
  // Must follow the restoring of the saved objects, so that both calls work on the level with its
  // items and not on the bare floor.
  if (playing) {
    CustomLevelExtent::Fit(w);
    LaunchSpots::Ensure(w);
  }
}

// The builder is a plain function and keeps nothing between loads. What tells it which level to
// open and in which mode sits in statics, SceneFile and isPlayCustomize, which must be set before
// the scene is loaded.
void RegisterEditorScene(eng::World& world) {
  world.RegisterScene("MainCustom", kMainCustomSceneIndex, BuildMainCustomScene);
}

}  // namespace content
