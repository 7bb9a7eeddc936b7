/*
 * Assembles the level scene that the played level and the editor share. BuildLevelScene creates
 * the camera, the poses, the canvas panels and the managers in one pass, copies the pointers
 * returned by the UI builders into the controllers' public fields, and has WireButtons hook the
 * presses to controller methods. The UI structs such as launch, hud and end carry those pointers
 * between the two halves, so a panel must be built before the controller that points at it is
 * filled. The order in which canvas children are made also decides what is drawn on top and what
 * takes a press, so moving a builder call changes behaviour as well as layout.
 */
#include "game/content/level_main.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/content/characters/character_shop_ui.h"
#include "game/content/decoration/decoration_panel.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/ui.h"
#include "game/content/layers.h"
#include "game/content/decor/level_backdrop.h"
#include "game/content/fan/fan_joystick_ui.h"
#include "game/content/level_ui/level_ui.h"
#include "game/content/maps/map_builder.h"
#include "game/content/maps/map_preview_ui.h"
#include "game/content/missions/mission_banner.h"
#include "game/content/panel_animations.h"
#include "game/content/props/props_shop_ui.h"
#include "game/content/ragdoll_template.h"
#include "game/content/round_tuning.h"
#include "game/content/round_scoring.h"
#include "game/content/ui_kit.h"
#include "game/content/vehicles/vehicle_shop_ui.h"
#include "game/play/vehicles/vehicle_shop.h"
#include "game/progression/character_select_manager.h"
#include "game/content/vehicles/vehicle_templates.h"
#include "game/dialogues/player_dialogue.h"
#include "game/play/camera/camera_control.h"
#include "game/play/camera/slow_motion_manager.h"
#include "game/play/direction_add_force.h"
#include "game/play/maps/camera_effect_before_game.h"
#include "game/play/maps/map_manager.h"
#include "game/play/pickups/coin_counter_target.h"
#include "game/play/player_control_manager.h"
#include "game/play/props/props_select_manager.h"
#include "game/play/score/score_manager.h"
#include "game/progression/booster_manager.h"
#include "game/progression/mission_control.h"
#include "game/screens/bonus/mini_game_controller.h"
#include "game/screens/fix_main.h"
#include "game/screens/gui_manager.h"
#include "game/screens/likeani.h"
#include "game/screens/loadingmain.h"
#include "game/screens/loadmaincheck.h"
#include "game/screens/score_end_game.h"
#include "game/screens/titlesanimation.h"
#include "game/state/game_settings_in_game.h"

namespace content {

namespace {

// The level holds no map of its own: the map manager creates the chosen one
// (or a bonus map) when the scene starts.
void BuildMapManager(eng::World& w, CameraEffectBeforeGame* preview, bool isCustomize) {
  // The templates are registered before the manager is handed their names. The lists below carry
  // names only, not layouts.
  RegisterMapTemplates(w);
  auto* manager = w.CreateObject("MapManager")->AddComponent<MapManager>();
  manager->isCustomize = isCustomize;
  // The manager and the preview get the same flag, so both treat the scene as edited or both as
  // played.
  preview->isCustomize = isCustomize;
  // A map's index in Maps is its index in NormalMaps(), so reordering that table reorders the
  // manager's list too.
  for (const MapLayout& m : NormalMaps()) manager->Maps.emplace_back(m.name);
  for (const MapLayout& m : BonusMapLayouts()) manager->BonusMaps.emplace_back(m.name);
  manager->cameraEffect = preview;
}

// Returns one PoseType for each kPoses entry, in table order. BuildLevelScene relies on that order
// when it places transPlay at kPoses[0].posStart, the start of the first pose returned here.
std::vector<PoseType> BuildPoses(eng::World& w) {
  std::vector<PoseType> poses;
  auto* holder = w.CreateObject("Poses");
  for (const PoseSpec& pose : kPoses) {
    std::string n(pose.name);
    auto* start = w.CreateObject("PosStart" + n, holder);
    start->localPosition = pose.posStart;
    auto* arrow = w.CreateObject("Arrow" + n, holder);
    arrow->localPosition = pose.arrow;
    auto* end = w.CreateObject("PosEnd" + n, holder);
    end->localPosition = pose.posEnd;
    auto* dir = arrow->AddComponent<DirectionAddForce>();
    dir->posEnd = end;
    dir->PosStart = start;
    dir->power = pose.power;
    // The arrow's first child is the drawn arrow, animated by "Start".
    auto* look = w.CreateObject("ArrowLook", arrow);
    // The unit direction from the arrow to the pose's end. With the arrow at (0, 0) and the end at
    // (3, 4) it is (0.6, 0.8).
    eng::Vec2 d = (pose.posEnd - pose.arrow).Normalized();
    // The same direction turned a quarter turn: (0.6, 0.8) gives (-0.8, 0.6). Offsets along it set
    // the arrow's width whatever way the pose points, so the look object needs no rotation.
    eng::Vec2 n2{-d.y, d.x};
    float len = 1.6f;
    auto* shape = look->AddComponent<eng::ShapeRenderer>();
    shape->shape = eng::ShapeRenderer::Shape::Polygon;
    // The outline is walked in order round the arrow so that its edges do not cross. For d = (1,
    // 0) it runs (0, 0.08), (1.25, 0.08), (1.25, 0.25), the tip (1.6, 0), and back along the
    // mirrored points: a thin shaft 1.25 long and a wider head of 0.35.
    shape->points = {n2 * 0.08f, d * (len - 0.35f) + n2 * 0.08f, d * (len - 0.35f) + n2 * 0.25f, d * len,
                     d * (len - 0.35f) - n2 * 0.25f, d * (len - 0.35f) - n2 * 0.08f, n2 * -0.08f};
    shape->color = eng::Color(1, 0.85f, 0.1f, 0.9f);
    shape->sortingOrder = 20;
    AddArrowAnimator(*look);
    // The launch direction and the ragdoll template name come from the same spec, which keeps a
    // pose's force and its ragdoll paired.
    poses.push_back({dir, RagdollTemplateName(pose)});
  }
  return poses;
}

// The dim the world takes behind the end panel (the controller's `spr`).
eng::ShapeRenderer* BuildFinishTint(eng::World& w) {
  auto* o = w.CreateObject("FinishTint");
  auto* tint = o->AddComponent<eng::ShapeRenderer>();
  tint->size = {600, 300};
  tint->offset = {60, 10};
  tint->color = eng::Color(0.05f, 0.05f, 0.15f, 0.35f);
  tint->sortingOrder = 100;
  // Starts disabled, so the world is undimmed until the controller that receives it as `spr`
  // enables it.
  tint->SetEnabled(false);
  return tint;
}

// Connects presses to the controllers. The structs passed in are locals of BuildLevelScene and are
// gone when a button is pressed, so each lambda copies the pointers it needs instead of capturing
// a struct by reference. The arguments after a lambda name the objects it works with; a handler
// that starts using another object should list that one too.
void WireButtons(GUIManager& gui, PlayerControlManager& pcm, const LaunchUI& launch, const HudUI& hud,
                 const EndPanelUI& end, const PausePanelUI& pause, const OffersUI& offers) {
  // Launching needs both halves of the press, its start and its release, so this button uses the
  // pointer events and not onClick.
  launch.btnPlay->onPointerDown.Subscribe([p = &pcm] { p->OnStartPress(); }, &pcm);
  launch.btnPlay->onPointerUp.Subscribe([p = &pcm] { p->OnFinishPress(); }, &pcm);
  launch.nextPose->onClick.Subscribe([p = &pcm] { p->NextPose(); }, &pcm);
  launch.prevPose->onClick.Subscribe([p = &pcm] { p->PrevPose(); }, &pcm);
  launch.targetMine->onClick.Subscribe([p = &pcm] { p->OnClickTargetMine(); }, &pcm);
  launch.targetAll->onClick.Subscribe([p = &pcm] { p->OnClickReTargetAll(); }, &pcm);
  // The eject control is held as a plain object, so its button is looked up, and an object without
  // one is left unwired.
  if (auto* eject = launch.btnEject->GetComponent<eng::UIButton>())
    eject->onClick.Subscribe([p = &pcm] { p->__OnClickEject(); }, &pcm);

  // Pausing and resuming mirror each other: the fill switched off here is switched back on by the
  // resume handler, so a change to one needs its counterpart in the other.
  hud.pauseBtn->onClick.Subscribe([g = &gui, p = &pcm] {
    g->showPause();
    p->DisActiveFill();
  }, &gui, &pcm);
  pause.btnResume->onClick.Subscribe([g = &gui, p = &pcm, s = pause.settings] {
    s->SavePrefs();  // the panel's save control
    g->hidePause();
    p->ReActiveFill();
  }, &gui, &pcm, pause.settings);
  pause.btnMenu->onClick.Subscribe([g = &gui] { g->ClickToMenu(); }, &gui);
  pause.redeemConfirm->onClick.Subscribe([g = &gui] { g->ConfirmRedeemBtn(); }, &gui);

  ScoreEndGame* panel = end.panel;
  // The check comes before anything else, so a refused press neither restarts the round nor
  // touches the panel. Only an accepted one hides the panel and clears its double-coin text and
  // particles.
  end.btnAgain->onClick.Subscribe([g = &gui, panel] {
    if (!g->CanPlayAgain()) return;  // the panel is on its way out
    g->ClickAgain();
    panel->HideAnimation();
    panel->ResetDoubleCoinText();
    panel->DisableParticle();
  }, &gui, panel);
  end.btnMenu->onClick.Subscribe([g = &gui] { g->ClickToMenu(); }, &gui);
  end.btnDoubleCoin->onClick.Subscribe([panel] { panel->DoubleCoinCall(); }, panel);
  if (auto* rate = end.likeObject->GetComponent<eng::UIButton>())
    rate->onClick.Subscribe([l = end.like] { l->RateGame(); }, end.like);
  offers.bonusClose->onClick.Subscribe([g = &gui] { g->EndBonusGame(); }, &gui);
  MiniGame_Controller* rounds = offers.bonusController;
  eng::UIText* roundsLabel = offers.bonusRounds;
  // Free rounds and the round cost share one label, so whichever event fired last is what the
  // player reads.
  auto showRounds = [roundsLabel](const std::string& text) { roundsLabel->text = text; };
  rounds->_OnUpdateFreeRounds.Subscribe(showRounds, rounds, roundsLabel);
  rounds->_OnUpdateRoundCost.Subscribe(showRounds, rounds, roundsLabel);
  // A cost update and the end of the game both ask for the close button, which BuildBonusGame
  // leaves inactive.
  rounds->_OnUpdateRoundCost.Subscribe([g = &gui](const std::string&) { g->ShowBonusClose(); }, rounds, &gui);
  rounds->_OnGameOver.Subscribe([g = &gui] { g->ShowBonusClose(); }, rounds, &gui);
}

}  // namespace

// A played level has no use for the returned handles, so they are dropped.
void BuildMainScene(eng::World& w) { BuildLevelScene(w, false); }

// Builds the whole scene in dependency order. isCustomize has to reach the backdrop, the map
// manager, the preview, the loading curtain and the player control manager one by one; another
// component that must act differently in the editor needs it passed on as well.
LevelScene BuildLevelScene(eng::World& w, bool isCustomize) {
  // The collision matrix is set before the scene creates its objects. Repeating the call for each
  // scene just writes the same values again.
  RegisterLayers();
  // Puts the clock back to normal speed, so a scale left by an earlier scene does not carry over.
  w.time.timeScale = 1;

  auto* camObj = w.CreateObject("Main Camera");
  camObj->tag = "MainCamera";
  auto* cam = camObj->AddComponent<eng::Camera>();
  cam->orthographicSize = 9;
  cam->backgroundColor = eng::Color(0.56f, 0.80f, 0.96f, 1);
  DecorateCamera(*camObj, /*level=*/true);
  BuildLevelBackdrop(w, *camObj, isCustomize);
  auto* camera = camObj->AddComponent<CameraControl>();
  w.CreateObject("SlowMotionManager")->AddComponent<SlowMotionManager>();
  // Collected coins fly to the coin counter; the map's coins look it up.
  auto* coinsFinish = w.CreateObject("CoinsFinish");
  coinsFinish->tag = "CoinsFinish";
  auto* coinTarget = coinsFinish->AddComponent<CoinCounterTarget>();
  // Only half of the target can be filled here: its counter is set further down, once BuildHud has
  // made the coin box.
  coinTarget->camera = cam;

  std::vector<PoseType> poses = BuildPoses(w);
  auto* transPlay = w.CreateObject("transPlay");
  transPlay->localPosition = kPoses[0].posStart;
  eng::ShapeRenderer* finishTint = BuildFinishTint(w);

  // --- the round's UI ----------------------------------------------------------
  auto* canvas = MakeCanvas(w, "Canvas", 0);
  // Drawing order: the launch menu and the preview buttons lie under the end
  // panel's dim, then come the mission banner and the booster panels, the
  // labels that stay on screen, and the panels that cover everything before.
  BuildPropsMarkers(w, *canvas);  // under everything: a panel over a marker takes the tap
  // Built first among the panels because the preview and the vehicle and character shops take its
  // animators.
  LaunchUI launch = BuildLaunchUI(w, *canvas);
  CameraEffectBeforeGame* preview = BuildMapPreview(w, *canvas, launch.startAnimator, launch.boosterAnimator);
  eng::UIImage* dim = BuildFinishDim(w, *canvas);
  BuildLaunchPanels(w, *canvas, launch);
  // Made here for its place in the drawing order, but wired only after the player control manager
  // exists.
  FanJoystickUI fan = BuildFanJoystick(w, *canvas);
  HudUI hud = BuildHud(w, *canvas);
  // An open booster panel takes the presses around it, the pause and coin
  // buttons included: it lies over the HUD.
  const BoosterUI& b = launch.booster;
  // Each step moves one panel to the last index, 11 when the canvas has 12 children. The six
  // therefore keep the order of this list among themselves, with magnetBuy on top.
  for (eng::Animator* panelAnim : {b.freeCoins, b.vaneTutorial, b.vaneBuy, b.vaneUpgrade, b.magnetTutorial, b.magnetBuy})
    panelAnim->gameObject().SetSiblingIndex(int(canvas->children().size()) - 1);
  // The shops lie over the HUD too: their shades take the top buttons' presses.
  VehicleSelectManager* vehicles =
      BuildVehicleShop(w, *canvas, *launch.panelUIGPL, launch.startAnimator, launch.boosterAnimator);
  PropsSelectManager* props = BuildPropsShop(w, *canvas, preview->DoneAnimator.Get());
  CharacterSelectManager* characters =
      BuildLevelCharacterShop(w, *canvas, *launch.panelUIGPL, launch.startAnimator, launch.boosterAnimator);
  coinTarget->counter = hud.coinBox->GetComponent<eng::UIRect>();
  EndPanelUI end = BuildEndPanel(w, *canvas);
  PausePanelUI pause = BuildPausePanel(w, *canvas);
  OffersUI offers = BuildOffers(w, *canvas);
  // The notice lies above the panels, the offers' included ("No ads now").
  if (eng::GameObject* notice = hud.notiAnimator->gameObject().parent())
    notice->SetSiblingIndex(int(canvas->children().size()) - 1);
  LevelOverlaysUI overlays = BuildLevelOverlays(w, *dim);
  // Comes after the preview, because the manager keeps a pointer to it.
  BuildMapManager(w, preview, isCustomize);
  overlays.loading->isCustomize = isCustomize;
  RegisterVehicleTemplates(w);

  // --- controllers -----------------------------------------------------------------
  auto* missionControl = w.CreateObject("MissionControl")->AddComponent<MissionControl>();
  missionControl->missionMan = BuildMissionBanner(w, *launch.missionObj, kMissionBannerAtEnd);
  // Unlike the managers that get an object of their own, this one is a component on the launch
  // menu's booster object.
  auto* booster = launch.boosterObj->AddComponent<BoosterManager>();
  WireBoosters(*booster, launch, hud.notiAnimator);
  BuildPropsPools(w);

  auto* score = w.CreateObject("ScoreManager")->AddComponent<ScoreManager>();
  BuildRoundScoring(w);  // the effect pools and the score rows
  // The running score is shown in the HUD, while the best score and the record sign belong to the
  // end panel.
  score->txtScore = hud.txtScore;
  score->txtBestScore = end.txtBestScore;
  score->_scoreUI = end.panel;
  score->NewbestAnimator = end.newBest;
  BuildRecordFirework(w, *camObj, end.newBest->gameObject());
  score->LikeAnimator = end.likeObject;
  score->_like = end.like;
  score->_titles = end.titles;

  // The end panel and GUIManager both hold the start object, the mission object and the finish
  // popup. Replacing one of these means changing both assignments.
  ScoreEndGame* panel = end.panel;
  panel->StartObj = launch.startObj;
  panel->MissionObj = launch.missionObj;
  panel->BoosterObj = launch.boosterObj;
  panel->FinishPopup = end.finishPopup;

  overlays.loading->StartAnimator = launch.startAnimator;
  overlays.loading->Booster = launch.boosterAnimator;

  auto* pcm = w.CreateObject("PlayerControlManager")->AddComponent<PlayerControlManager>();
  pcm->isCustomize = isCustomize;
  pcm->progressBar = launch.powerFill;
  pcm->durationClick = kDurationClick;
  pcm->btnPlay = &launch.btnPlay->gameObject();
  pcm->btnView = preview->btnZoomOut;
  pcm->btnCameraPanel = launch.camPanel;
  pcm->transPlay = transPlay;
  pcm->procamera = camera;
  // The list is moved, not copied, so `poses` must not be read below this line.
  pcm->POSE = std::move(poses);
  pcm->VEHICLES = VehiclePoseTypes();
  pcm->StartAnimator = launch.startAnimator;
  pcm->Booster = launch.boosterAnimator;
  pcm->NotiAnimator = hud.notiAnimator;
  pcm->StartLoading = overlays.startLoading;
  pcm->PlusBtn = &hud.plus->gameObject();
  pcm->NextPoseBtn = launch.nextPose;
  pcm->PrevPoseBtn = launch.prevPose;
  pcm->MissionAnimator = launch.missionObj;
  // Needs the finished preview and the manager, so it cannot move up to where the joystick is
  // built.
  WireFanJoystick(fan, *pcm, *preview);

  auto* gui = w.CreateObject("GUIManager")->AddComponent<GUIManager>();
  gui->panelUIGPL = launch.panelUIGPL;
  gui->txtCountdown = hud.txtCountdown;
  gui->ControlManager = pcm;
  gui->goBtnEject = launch.btnEject;
  gui->txtCoinmain = hud.txtCoinmain;
  gui->propsleSelect = props;
  gui->missionControl = missionControl;
  gui->scoreEndGame = panel;
  gui->textStatus = launch.textStatus;
  gui->statusVehicle = launch.statusVehicle;
  gui->textStatusCharacter = launch.textStatusCharacter;
  gui->statusCharacter = launch.statusCharacter;
  gui->PauseAnimator = pause.pauseAnimator;
  gui->PauseObj = pause.pauseObj;
  gui->RedeemcodeInputField = pause.redeemInput;
  gui->NotiAnimator = pause.redeemNotiAnimator;
  gui->Booster = launch.boosterAnimator;
  gui->BlackPauseAni = hud.blackPauseAni;
  gui->ScoreTTXT = hud.scoreTTXT;
  gui->spr = finishTint;
  gui->FinishPopup = end.finishPopup;
  gui->StartObj = launch.startObj;
  gui->MissionObj = launch.missionObj;
  gui->TransitionObj = end.transitionObj;
  gui->Par1 = end.par[0];
  gui->Par2 = end.par[1];
  gui->Par3 = end.par[2];
  gui->BlackArea = end.blackArea;
  gui->MoreBlack = overlays.moreBlack;
  gui->PauseBtn = hud.pauseBtn;
  gui->_loadmainscript = launch.loadCheck;
  gui->_titles = end.titles;
  // The order here must match the rows of offers.offers, since the loop pairs them by index alone:
  // row 2 goes to Arabic, and offers[2][3] becomes gui->Arabic[3].
  GUIManager::OfferObjects* byLanguage[] = {&gui->English, &gui->Spanish, &gui->Arabic,   &gui->German,
                                            &gui->Korean,  &gui->French,  &gui->Russian,  &gui->Japanese,
                                            &gui->Italian, &gui->Portuguese, &gui->Chinese};
  for (size_t l = 0; l < std::size(byLanguage); ++l)
    for (size_t k = 0; k < 6; ++k) (*byLanguage[l])[k] = offers.offers[l][k];
  // The holder's item displays are the end panel's.
  PlayerDialogue* holder = offers.playerDialogue;
  holder->Diamond1Obj = panel->Diamond1Obj;
  holder->Diamond2Obj = panel->Diamond2Obj;
  holder->Diamond3Obj = panel->Diamond3Obj;
  holder->DiscountObj = panel->DiscountObj;
  holder->FreeSpinObj = panel->FreeSpinObj;
  holder->UnlockMapObj = panel->UnlockMapObj;
  gui->CanvasBonus = offers.canvasBonus;
  gui->BonusInfo = offers.bonusInfo;
  gui->BonusInfoRemaing = offers.bonusInfoRemaining;
  gui->BonusClose = &offers.bonusClose->gameObject();

  // This callback is a plain assignment with no list of objects beside it as the Subscribe calls
  // have. It therefore holds the camera through a Ref and does nothing once Get() returns null.
  pause.settings->changeCameraDistance = [camera = eng::Ref<CameraControl>(camera)](int step) {
    if (auto* c = camera.Get()) c->ChangeCameraDistance(step);
  };

  WireButtons(*gui, *pcm, launch, hud, end, pause, offers);

  // The screen-ratio table scales the end panel's box and the three shops
  // (the vehicle and character grids take the columns the screen has room for).
  auto* fit = gui->gameObject().AddComponent<FixMain>();
  fit->Finish = end.finishFit;
  fit->Vehicle = vehicles->panelVehicleSelect;
  fit->Character = characters->panelCharacterSelect;
  fit->Props = props->panelPropsSelect;
  // These are plain pointers to objects created in the world, so the caller must not delete them.
  return {camObj, canvas, pcm};
}

}  // namespace content
