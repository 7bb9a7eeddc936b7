/*
 * Sets up a duel in two parts: templates for the ragdoll, its name tag and the map, and the match
 * scene itself with camera, launch points, UI and controllers. The scene builder creates no
 * ragdoll or map; PlayerControlManagerPVP only receives the template names. Widgets come before
 * the controllers, because the controllers' fields are filled with pointers to them, and the
 * button handlers are attached at the very end. Some links go by position instead of by field, so
 * the child order inside the result panel and the title panel is part of the contract.
 */
#include "game/content/duel/match_scene.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/net/net_view.h"
#include "engine/render/camera.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_world_anchor.h"
#include "game/content/duel/duel_settings.h"
#include "game/content/layers.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/maps/map_builder.h"
#include "game/content/ragdoll_template.h"
#include "game/content/round_scoring.h"
#include "game/content/round_tuning.h"
#include "game/content/score_rows.h"
#include "game/content/start_hidden.h"
#include "game/content/ui_kit.h"
#include "game/duel/gui_manager_pvp.h"
#include "game/duel/manger_map_pvp.h"
#include "game/duel/player_manager_name.h"
#include "game/duel/player_ui_name.h"
#include "game/duel/player_control_manager_pvp.h"
#include "game/duel/player_overview_panel_pvp.h"
#include "game/duel/player_show_win_lose.h"
#include "game/duel/score_manager_pvp.h"
#include "game/duel/stickman_config.h"
#include "game/play/camera/camera_control.h"
#include "game/play/camera/slow_motion_manager.h"
#include "game/play/direction_add_force.h"

namespace content {

namespace {

constexpr eng::Color kGround{0.36f, 0.30f, 0.26f, 1};
// Indexed by variant number in BuildMap, so a further layout needs a further colour here, or the
// lookup runs past the end.
constexpr eng::Color kVariantColours[] = {{0.30f, 0.55f, 0.30f, 1}, {0.55f, 0.42f, 0.25f, 1}, {0.35f, 0.40f, 0.60f, 1}};

// Three layouts the ragdolls land in: a field of ramps, steps and a pit.
const PlatformSpec kVariant0[] = {{{12, 2}, {6, 0.6f}, 18}, {{26, 4}, {4, 0.6f}, -12}, {{40, 2.5f}, {3, 5}, 0}};
// An entry is centre, size and angle. The ground's top is at y = 0, so a block stands on it when
// its centre is at half its height: these three reach from 0 to 2, 4 and 6, a staircase with gaps
// of 4 between the steps.
const PlatformSpec kVariant1[] = {{{8, 1}, {4, 2}, 0}, {{16, 2}, {4, 4}, 0}, {{24, 3}, {4, 6}, 0}};
// Two pillars 6 high and a thin slab between them. The slab spans x 16 to 24 with its underside at
// 6.2, so it floats free, 5 away from either pillar.
const PlatformSpec kVariant2[] = {{{10, 3}, {2, 6}, 0}, {{30, 3}, {2, 6}, 0}, {{20, 6.5f}, {8, 0.6f}, 0}};

// A copy of the map holds all three variants under its root, switched off, next to the parts they
// share. Picking a variant is then a matter of switching on one holder from the manager's Maps,
// with nothing left to build at that moment.
void BuildMap(eng::GameObject& root) {
  eng::World& w = root.world();
  root.AddComponent<eng::NetView>();
  // The ground and the start block belong to every variant.
  AddPlatform(w, &root, {{30, -1}, {140, 2}, 0}, "Ground", kGround);
  // Spans x -11 to -3 and its top is at y = 7. The start points in BuildMatchScene sit at y =
  // 8.86, which is 1.86 above it, so a change of height here has to be followed there.
  AddPlatform(w, &root, {{-7, 3.5f}, {8, 7}, 0}, "StartBlock", kGround);
  // The walls' inner faces are at x = -29 and x = 94, within the ground's span of -40 to 100, so
  // there is no gap at the foot through which a ragdoll could leave the field.
  AddPlatform(w, &root, {{-30, 15}, {2, 34}, 0}, "WallLeft", kGround);
  AddPlatform(w, &root, {{95, 15}, {2, 34}, 0}, "WallRight", kGround);
  auto* manager = root.AddComponent<MangerMapPVP>();
  // The arrays differ in length only by their type, which is lost once they turn into pointers, so
  // the count is taken here and travels along.
  const std::pair<const PlatformSpec*, size_t> variants[] = {{kVariant0, std::size(kVariant0)},
                                                             {kVariant1, std::size(kVariant1)},
                                                             {kVariant2, std::size(kVariant2)}};
  for (size_t v = 0; v < std::size(variants); ++v) {
    auto* holder = w.CreateObject("Variant" + std::to_string(v), &root);
    for (size_t i = 0; i < variants[v].second; ++i)
      AddPlatform(w, holder, variants[v].first[i], "Block" + std::to_string(i), kVariantColours[v]);
    // Switched off once its blocks are in, and listed in the order of creation, so Maps[v] is the
    // holder named "Variant" plus v.
    holder->SetActive(false);
    manager->Maps.emplace_back(holder);
  }
}

// The nickname over a ragdoll, on a dark backing so it reads on any sky; it
// never takes a press meant for the buttons below it.
void BuildNameTag(eng::GameObject& root) {
  eng::World& w = root.world();
  root.layer = 5;
  auto* rect = root.AddComponent<eng::UIRect>();
  // Equal minimum and maximum anchors make sizeDelta the tag's actual size, 230 by 54, whatever
  // the size of the parent.
  rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
  rect->sizeDelta = {230, 54};
  auto* group = root.AddComponent<eng::CanvasGroup>();
  // The group rules out presses for the whole tag, including the label, which has no raycast
  // setting of its own here.
  group->interactable = group->blocksRaycasts = false;
  root.AddComponent<eng::UIWorldAnchor>();
  auto* back = MakeImage(w, &root, "NameTagBack", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0.05f, 0.06f, 0.1f, 0.55f));
  back->shape = eng::ImageShape::RoundedRectangle;
  back->cornerRadius = 22;
  back->raycastTarget = false;
  // Left empty on purpose: the text is filled in through PlayerUIName, which gets the label as
  // playerNameText.
  auto* name = MakeLabel(w, &root, "txtPlayerName", Anchor::Stretch(), {0, 0}, {-12, 0}, "", 36);
  root.AddComponent<PlayerUIName>()->playerNameText = name;
}

}  // namespace

// The builders capture nothing, so they can run at any time after this call, whenever a copy is
// made. The ragdoll refers to its name tag by template name only, which is why the two are
// registered together.
void RegisterDuelTemplates(eng::World& world) {
  world.RegisterTemplate(duel::kDuelRagdollTemplate, [](eng::GameObject& root) {
    // The same pose index is used for the arrow and the power in BuildMatchScene. The two must
    // agree, or the ragdoll would be launched with another pose's direction and force.
    BuildDuelRagdoll(root, kPoses[duel::kDuelPoseIndex]);
    root.AddComponent<PlayerManagerName>()->playerUINamePrefab = duel::kNameTagTemplate;
  });
  world.RegisterTemplate(duel::kNameTagTemplate, [](eng::GameObject& root) { BuildNameTag(root); });
  world.RegisterTemplate(duel::kDuelMapTemplate, [](eng::GameObject& root) { BuildMap(root); });
}

void BuildMatchScene(eng::World& w) {
  RegisterLayers();
  RegisterDuelTemplates(w);
  // Time belongs to the world and not to an object made here, so both values are set outright,
  // whatever they were before. A step of 0.02 gives 50 physics steps per second of game time.
  w.time.timeScale = 1;
  w.time.fixedDeltaTime = 0.02f;

  auto* camObj = w.CreateObject("Main Camera");
  camObj->tag = "MainCamera";
  auto* cam = camObj->AddComponent<eng::Camera>();
  cam->orthographicSize = 9;
  cam->backgroundColor = eng::Color(0.56f, 0.80f, 0.96f, 1);
  auto* camera = camObj->AddComponent<CameraControl>();
  w.CreateObject("SlowMotionManager")->AddComponent<SlowMotionManager>();
  BuildRoundScoring(w);  // the dust and blood pools

  // The pose: its start point and its arrow.
  const PoseSpec& pose = kPoses[duel::kDuelPoseIndex];
  auto* poses = w.CreateObject("Poses");
  auto* start = w.CreateObject("PosStart", poses);
  start->localPosition = {duel::kStartX, 8.86f};
  auto* arrow = w.CreateObject("Arrow", poses);
  arrow->localPosition = start->localPosition + duel::kMarkerFromStart;
  auto* end = w.CreateObject("PosEnd", poses);
  // Only the offset between the pose's arrow and its end is used, so the pose keeps its direction
  // and reach wherever the duel's start lies. With an arrow at (2, 1) and an end at (5, 3), the
  // end would be placed (3, 2) from the arrow.
  end->localPosition = arrow->localPosition + (pose.posEnd - pose.arrow);
  auto* dir = arrow->AddComponent<DirectionAddForce>();
  dir->posEnd = end;
  dir->PosStart = start;
  dir->power = pose.power;
  // The two players' start points differ only in x. transPlay coincides with PosStart above, so
  // the height 8.86 has to be changed in all three places together.
  auto* transPlay = w.CreateObject("transPlay");
  transPlay->localPosition = {duel::kStartX, 8.86f};
  auto* transPlay1 = w.CreateObject("transPlay1");
  transPlay1->localPosition = {duel::kMasterStartX, 8.86f};
  // Created disabled and handed to the GUI as spr. Its high sorting order puts it over world
  // shapes with a lower one.
  auto* tint = w.CreateObject("FinishTint")->AddComponent<eng::ShapeRenderer>();
  tint->size = {600, 300};
  tint->color = eng::Color(0.05f, 0.05f, 0.15f, 0.35f);
  tint->sortingOrder = 200;
  tint->SetEnabled(false);

  // --- UI ---------------------------------------------------------------------------
  auto* canvas = MakeCanvas(w, "Canvas", 0);
  // Holds the HUD of the running match. The waiting cover, the name tags and the result panel hang
  // on the canvas itself, so hiding panelChild leaves them untouched.
  auto* panelChild = MakeRect(w, canvas, "panelChild", Anchor::Stretch(), {0, 0}, {0, 0});
  auto* coin = MakeLabel(w, panelChild, "txtCoinmain", Anchor::At(1, 1), {-220, -60}, {380, 80}, "0", 48,
                         palette::kGold);
  auto* launchPanel = MakeRect(w, panelChild, "panelUIGPL", Anchor::At(0.5f, 0), {0, 200}, {900, 300});
  MakeLocalizedLabel(w, launchPanel, "txtHold", Anchor::At(0.5f, 1), {0, -30}, {900, 70}, "level_launch_hint", 40);
  auto* play = MakeLocalizedButton(w, panelChild, "btnPlay", Anchor::At(0.5f, 0), {0, 200}, {320, 150}, "level_launch",
                                   palette::kGreen, 52);
  play->gameObject().SetActive(false);
  // The bar's frame goes with the launch button, so no empty frame stays up in flight.
  auto* barBg = MakeImage(w, &play->gameObject(), "PowerBarBg", Anchor::At(0.5f, 1), {0, 105}, {700, 50},
                          eng::Color(0, 0, 0, 0.5f));
  barBg->raycastTarget = false;
  auto* bar = MakeImage(w, &barBg->gameObject(), "PowerBar", Anchor::Stretch(), {0, 0}, {0, 0}, palette::kOrange);
  bar->fillAmount = 0;
  bar->raycastTarget = false;
  auto* cameraView = MakeRect(w, panelChild, "CameraView", Anchor::At(0, 0), {150, 150}, {200, 240});
  auto* mine = MakeLocalizedButton(w, cameraView, "btnTargetMine", Anchor::At(0.5f, 1), {0, -50}, {180, 90},
                                   "level_camera_me", palette::kBlue, 36);
  auto* all = MakeLocalizedButton(w, cameraView, "btnTargetAll", Anchor::At(0.5f, 0), {0, 50}, {180, 90},
                                  "level_camera_all", palette::kBlue, 36);
  // Below the middle: the camera keeps the own ragdoll there, and the name
  // tags float above the ragdolls, where the level's countdown would stand.
  auto* countdown = MakeLabel(w, panelChild, "txtCountdown", Anchor::At(0.5f, 0.28f), {0, 0}, {400, 300}, "", 200,
                              palette::kGold);
  countdown->gameObject().SetActive(false);
  // Unlike the launch button and the countdown it starts out active, so the scene opens with the
  // waiting text. Being made after panelChild, it lies over the HUD.
  auto* loading = MakeImage(w, canvas, "LoadingStart", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0, 0, 0, 0.6f));
  MakeLabel(w, &loading->gameObject(), "txtWaiting", Anchor::At(0.5f, 0.5f), {0, 0}, {1200, 100}, "WAIT", 64);

  // The live overview: one row per player.
  auto* overview = MakeRect(w, panelChild, "PlayerOverview", Anchor::At(0, 1), {640, -170}, {1200, 180});
  auto* overviewPanel = overview->AddComponent<PlayerOverviewPanelPVP>();
  // The name tags lie under the rest of the match screen (countdown, buttons, overview).
  auto* names = MakeRect(w, canvas, "CanvasFollowing", Anchor::Stretch(), {0, 0}, {0, 0});
  names->SetSiblingIndex(0);

  // The end screen: the results table and the title over a dim.
  auto* resultPanel = MakeRect(w, canvas, "ResultPanel", Anchor::Stretch(), {0, 0}, {0, 0});
  auto* dim = MakeImage(w, resultPanel, "ResultDim", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0, 0, 0, 0.6f));
  dim->gameObject().SetActive(false);
  // Spans y -307 to 127 around the panel's middle, and its backing adds 30 at the top, up to 157.
  // The title starts at 256 - 80 = 176, so growing the table by more than a little runs into it.
  auto* table = MakeRect(w, resultPanel, "PlayerResultOverview", Anchor::At(0.5f, 0.5f), {0, -90}, {1600, 434});
  // A backing of its own, so the rows read over whatever the camera shows.
  auto* tableBack = MakeImage(w, table, "ResultTableBack", Anchor::Stretch(), {0, 0}, {80, 60},
                              eng::Color(0.07f, 0.09f, 0.15f, 0.92f));
  tableBack->shape = eng::ImageShape::RoundedRectangle;
  tableBack->cornerRadius = 36;
  tableBack->raycastTarget = false;
  auto* resultTable = table->AddComponent<PlayerResultOverviewPanel>();
  // Created with the scene, so "CurrntPVP" says from the start whether the opponent is here.
  table->AddComponent<StartHidden>();
  auto* titlePanel = MakeRect(w, resultPanel, "TitlePanel", Anchor::At(0.5f, 0.5f), {0, 256}, {1600, 160});
  // The title is the panel's first child: the finish colours it by who is looking.
  auto* titleText = MakeLabel(w, titlePanel, "txtTitle", Anchor::Stretch(), {0, 0}, {0, 0}, "", 72, palette::kGold);
  auto* showWinLose = titlePanel->AddComponent<PlayerShowWinLose>();
  showWinLose->title = titleText;
  auto* finishPanel = MakeRect(w, resultPanel, "FinishPanel", Anchor::At(0.5f, 0), {0, 110}, {1300, 150});
  finishPanel->SetActive(false);
  auto* quit = MakeLocalizedButton(w, finishPanel, "btnQuitPVP", Anchor::At(0.5f, 0.5f), {-420, 0}, {340, 130},
                                   "common_main_menu", palette::kRed, 40);
  auto* lobby = MakeLocalizedButton(w, finishPanel, "btnLobbyPVP", Anchor::At(0.5f, 0.5f), {0, 0}, {340, 130},
                                    "duel_back_to_lobby", palette::kBlue, 40);
  auto* doubleCoin = MakeLocalizedButton(w, finishPanel, "btnDoubleCoinPVP", Anchor::At(0.5f, 0.5f), {420, 0},
                                         {340, 130}, "common_double_coins", palette::kGreen, 40);
  // Puts the results above the HUD and the waiting cover, also when more widgets are added to the
  // canvas before this line.
  resultPanel->SetSiblingIndex(int(canvas->children().size()) - 1);

  // --- controllers ------------------------------------------------------------------
  auto* score = w.CreateObject("ScoreManagerPVP")->AddComponent<ScoreManagerPVP>();
  // Value and row index are taken from the same row constant, so a score can't end up with the
  // number of one row and the place of another. The part in between starts at 0.
  score->DamageScore = {kDamageRow.value, 0, kDamageRow.index};
  score->AirTimeScore = {kAirTimeRow.value, 0, kAirTimeRow.index};
  score->FlipScore = {kFlipRow.value, 0, kFlipRow.index};
  score->BoneBreakingScore = {kBoneRow.value, 0, kBoneRow.index};

  auto* gui = w.CreateObject("GUIManagerPVP")->AddComponent<GUIManagerPVP>();
  gui->panelUIGPL = launchPanel;
  gui->txtCountdown = countdown;
  gui->txtCoinmain = coin;
  gui->spr = tint;
  gui->ResultPanel = resultPanel;
  gui->FinishPanel = finishPanel;
  gui->CameraButton = cameraView;
  gui->DoubleCoinBtn = doubleCoin;
  gui->panelChild = panelChild;
  gui->TitlePanel = titlePanel;
  gui->PlayerOverviewParent = overview;
  gui->PlayerNameParent = names;
  gui->_showWinLos = showWinLose;
  // The first two children of the result panel: the dim and the table.
  dim->gameObject().SetSiblingIndex(0);
  // Neither the dim nor the table has a field of its own in the controllers, so these positions
  // are how they are reached from the result panel. A child inserted before them would shift both.
  table->SetSiblingIndex(1);

  auto* pcm = w.CreateObject("PlayerControlManagerPVP")->AddComponent<PlayerControlManagerPVP>();
  // A pose pairs a launch direction with the ragdoll template to use for it. There is just this
  // one entry, and curDirection must point at the same direction object.
  pcm->POSE.push_back({dir, duel::kDuelRagdollTemplate});
  pcm->curDirection = dir;
  pcm->procamera = camera;
  pcm->transPlay = transPlay;
  pcm->transPlay1 = transPlay1;
  pcm->progressBar = bar;
  pcm->durationClick = duel::kDurationClick;
  pcm->btnPlay = &play->gameObject();
  pcm->CameraView = cameraView;
  pcm->LoadingStart = &loading->gameObject();
  // This is a list of template names and not of objects. It has one entry because the three
  // layouts are variants inside that one template.
  pcm->Maps = {duel::kDuelMapTemplate};
  pcm->_showWinLose = showWinLose;
  pcm->PanelResult = resultPanel;
  // Colour 0 goes to the master and colour 1 to the other player; two different indexes keep the
  // fighters' settings apart.
  pcm->masterColour = StickmanConfig::GetColor(0);
  pcm->otherColour = StickmanConfig::GetColor(1);
  (void)overviewPanel;
  (void)resultTable;

  // Launching uses press and release separately, since the player holds the button to build up
  // power. A single click event would not tell how long it was held.
  play->onPointerDown.Subscribe([pcm] { pcm->OnStartPress(); }, pcm);
  play->onPointerUp.Subscribe([pcm] { pcm->OnFinishPress(); }, pcm);
  mine->onClick.Subscribe([pcm] { pcm->OnClickTargetMine(); }, pcm);
  all->onClick.Subscribe([pcm] { pcm->OnClickReTargetAll(); }, pcm);
  quit->onClick.Subscribe([gui] { gui->ClickToMenu_Quit(); }, gui);
  lobby->onClick.Subscribe([gui] { gui->ClickLobby(); }, gui);
  doubleCoin->onClick.Subscribe([gui] { gui->ClickDoubleCoin(); }, gui);
}

}  // namespace content
