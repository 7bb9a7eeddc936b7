// The launch menu: power bar, launch button and pose buttons, the camera
// buttons, the eject button, the badges and the booster bar; then the mission
// banner's place and the booster panels, which lie above the end panel's dim.
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/content/level_ui/level_ui.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/panel_animations.h"
#include "game/screens/loadmaincheck.h"

namespace content {

namespace {

// A small round badge with a count, hidden until the controller shows it.
eng::GameObject* MakeBadge(eng::World& w, eng::GameObject* parent, const std::string& name, eng::Vec2 pos,
                           const char* captionKey, eng::UIText*& count) {
  auto* badge = MakeImage(w, parent, name, Anchor::At(0, 0), pos, {200, 70}, palette::kPanel);
  badge->shape = eng::ImageShape::RoundedRectangle;
  badge->raycastTarget = false;
  MakeLocalizedLabel(w, &badge->gameObject(), name + "Caption", Anchor::Stretch(), {-30, 0}, {-60, 0}, captionKey, 26);
  auto* dot = MakeImage(w, &badge->gameObject(), name + "Dot", Anchor::At(1, 0.5f), {-35, 0}, {56, 56}, palette::kRed);
  dot->shape = eng::ImageShape::Circle;
  dot->raycastTarget = false;
  count = MakeLabel(w, &dot->gameObject(), name + "Count", Anchor::Stretch(), {0, 0}, {0, 0}, "", 32);
  badge->gameObject().SetActive(false);
  return &badge->gameObject();
}

}  // namespace

LaunchUI BuildLaunchUI(eng::World& w, eng::GameObject& canvas) {
  LaunchUI ui;
  // StartObj is what the item reveal shrinks; its animator scales the panel inside.
  ui.startObj = MakeRect(w, &canvas, "StartObj", Anchor::Stretch(), {0, 0}, {0, 0});
  auto* launchPanel = MakeRect(w, ui.startObj, "LaunchPanel", Anchor::Stretch(), {0, 0}, {0, 0});

  // Narrow enough to clear the pose buttons and LAUNCH on a 4:3 screen.
  auto* barFrame = MakeImage(w, launchPanel, "PowerBar", Anchor::At(0.5f, 0), {0, 110}, {700, 64},
                             eng::Color(0, 0, 0, 0.55f));
  barFrame->shape = eng::ImageShape::RoundedRectangle;
  barFrame->raycastTarget = false;
  ui.powerFill = MakeImage(w, &barFrame->gameObject(), "PowerFill", Anchor::Stretch(), {0, 0}, {-16, -16}, palette::kOrange);
  ui.powerFill->fillAmount = 0;
  ui.powerFill->raycastTarget = false;

  ui.btnPlay = MakeLocalizedButton(w, launchPanel, "btnPlay", Anchor::At(1, 0), {-190, 170}, {300, 220}, "level_launch",
                                   palette::kRed, 52);
  ui.panelUIGPL = MakeRect(w, launchPanel, "PanelUIGPL", Anchor::At(0, 0), {260, 130}, {420, 140});
  ui.prevPose = MakeButton(w, ui.panelUIGPL, "PrevPoseBtn", Anchor::At(0.5f, 0.5f), {-110, 0}, {180, 120}, "<",
                           palette::kBlue, 64);
  ui.nextPose = MakeButton(w, ui.panelUIGPL, "NextPoseBtn", Anchor::At(0.5f, 0.5f), {110, 0}, {180, 120}, ">",
                           palette::kBlue, 64);
  MakeLocalizedLabel(w, ui.panelUIGPL, "txtChangePose", Anchor::At(0.5f, 1), {0, 30}, {420, 50}, "level_change_pose", 30);

  ui.statusVehicle = MakeBadge(w, launchPanel, "StatusVehicle", {140, 300}, "shop_vehicles", ui.textStatus);
  ui.statusCharacter = MakeBadge(w, launchPanel, "StatusCharacter", {360, 300}, "shop_characters", ui.textStatusCharacter);

  // Shown at the launch (the round driver), so it lies outside the menu; one
  // above the other along the left edge, clear of the end panel's box on a
  // 4:3 screen, which keeps them in sight.
  ui.camPanel = MakeRect(w, &canvas, "btnCameraPanel", Anchor::At(0, 1), {110, -300}, {140, 260});
  ui.targetMine = MakeLocalizedButton(w, ui.camPanel, "btnTargetMine", Anchor::At(0.5f, 0.5f), {0, 62}, {130, 110},
                                      "level_camera_me", palette::kBlue, 40);
  ui.targetAll = MakeLocalizedButton(w, ui.camPanel, "btnTargetAll", Anchor::At(0.5f, 0.5f), {0, -62}, {130, 110},
                                     "level_camera_all", palette::kBlue, 40);
  ui.camPanel->SetActive(false);

  ui.btnEject = &MakeLocalizedButton(w, &canvas, "btnEject", Anchor::At(1, 0), {-190, 170}, {300, 160}, "level_eject",
                                     palette::kOrange, 48)
                     ->gameObject();
  ui.btnEject->SetActive(false);

  // The booster bar beside the menu; each time it comes in, the booster
  // manager on its object rechecks what the player owns.
  ui.boosterObj = MakeRect(w, &canvas, "BoosterObj", Anchor::At(0, 0.5f), {90, 0}, {140, 340});
  auto* bar = MakeImage(w, ui.boosterObj, "BoosterBar", Anchor::Stretch(), {0, 0}, {0, 0}, palette::kPanel);
  bar->shape = eng::ImageShape::RoundedRectangle;
  bar->raycastTarget = false;
  PanelClips barClips;
  barClips.onTrigger = "BoosterOn";
  barClips.offTrigger = "BoosterOff";
  barClips.showEvents = {{0, "ACheckNumberVaneBamboo", {}}};
  ui.boosterAnimator = AddPanelAnimator(*ui.boosterObj, bar->gameObject(), std::move(barClips));

  PanelClips clips;
  clips.onTrigger = "mainon";
  clips.offTrigger = "mainoff";
  clips.showLength = 0.25f;
  clips.showEvents = {{0, "APlaySound", {}}, {0.25f, "ReActivePauseBtn", {}}};
  ui.startAnimator = AddPanelAnimator(*ui.startObj, *launchPanel, std::move(clips));
  ui.loadCheck = ui.startObj->AddComponent<loadmaincheck>();
  return ui;
}

void BuildLaunchPanels(eng::World& w, eng::GameObject& canvas, LaunchUI& ui) {
  ui.missionObj = MakeRect(w, &canvas, "MissionObj", Anchor::At(0.5f, 1), {0, -260}, {900, 90});
  // After the mission banner, so the booster panels draw over it.
  eng::GameObject* bar = ui.boosterObj->GetChild(0);
  ui.booster = BuildBoosterUI(w, canvas, *bar);
}

}  // namespace content
