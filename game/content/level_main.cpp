#include "game/content/level_main.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/ui.h"
#include "game/content/layers.h"
#include "game/content/panel_animations.h"
#include "game/content/ragdoll_template.h"
#include "game/content/round_tuning.h"
#include "game/content/ui_kit.h"
#include "game/play/camera/camera_control.h"
#include "game/play/direction_add_force.h"
#include "game/play/player_control_manager.h"
#include "game/play/score/score_manager.h"
#include "game/screens/gui_manager.h"
#include "game/state/check_show_coin.h"

namespace content {

namespace {

constexpr eng::Color kPlatform{0.36f, 0.30f, 0.26f, 1};
constexpr eng::Color kPlatformTop{0.40f, 0.70f, 0.32f, 1};
constexpr eng::Color kWall{0.50f, 0.50f, 0.56f, 1};

void AddPlatform(eng::World& w, eng::GameObject* parent, const PlatformSpec& p, const std::string& name, eng::Color color) {
  auto* o = w.CreateObject(name, parent);
  o->tag = "PLATFORM";
  o->layer = kLayerGround;
  o->localPosition = p.center;
  o->localRotation = p.rotation;
  o->AddComponent<eng::BoxCollider2D>(p.size);
  auto* look = o->AddComponent<eng::ShapeRenderer>();
  look->size = p.size;
  look->color = color;
  look->outlineColor = eng::Color(0, 0, 0, 0.35f);
  look->outlineWidth = 0.05f;
  // The trigger area over its top tells a resting body it is on the ground.
  auto* area = w.CreateObject(name + "Area", o);
  area->tag = "PLATFORM";
  area->layer = kLayerGround;
  area->localPosition = {0, p.size.y * 0.5f};
  auto* trigger = area->AddComponent<eng::BoxCollider2D>(eng::Vec2{p.size.x, kTriggerAreaHeight * 2});
  trigger->SetTrigger(true);
  auto* grass = area->AddComponent<eng::ShapeRenderer>();
  grass->size = {p.size.x, 0.12f};
  grass->offset = {0, -0.06f};
  grass->color = kPlatformTop;
}

void BuildMap(eng::World& w) {
  auto* map = w.CreateObject("Map");
  int i = 0;
  for (const PlatformSpec& p : kTestMapPlatforms) AddPlatform(w, map, p, "Platform" + std::to_string(i++), kPlatform);
  i = 0;
  for (const PlatformSpec& p : kTestMapWalls) AddPlatform(w, map, p, "Wall" + std::to_string(i++), kWall);
}

std::vector<PoseType> BuildPoses(eng::World& w) {
  std::vector<PoseType> poses;
  auto* holder = w.CreateObject("Poses");
  for (const PoseSpec& spec : kPoses) {
    std::string n(spec.name);
    auto* start = w.CreateObject("PosStart" + n, holder);
    start->localPosition = spec.posStart;
    auto* arrow = w.CreateObject("Arrow" + n, holder);
    arrow->localPosition = spec.arrow;
    auto* end = w.CreateObject("PosEnd" + n, holder);
    end->localPosition = spec.posEnd;
    auto* dir = arrow->AddComponent<DirectionAddForce>();
    dir->posEnd = end;
    dir->PosStart = start;
    dir->power = spec.power;
    // The arrow's first child is the drawn arrow, animated by "Start".
    auto* look = w.CreateObject("ArrowLook", arrow);
    eng::Vec2 d = (spec.posEnd - spec.arrow).Normalized();
    eng::Vec2 n2{-d.y, d.x};
    float len = 1.6f;
    auto* shape = look->AddComponent<eng::ShapeRenderer>();
    shape->shape = eng::ShapeRenderer::Shape::Polygon;
    shape->points = {n2 * 0.08f, d * (len - 0.35f) + n2 * 0.08f, d * (len - 0.35f) + n2 * 0.25f, d * len,
                     d * (len - 0.35f) - n2 * 0.25f, d * (len - 0.35f) - n2 * 0.08f, n2 * -0.08f};
    shape->color = eng::Color(1, 0.85f, 0.1f, 0.9f);
    shape->sortingOrder = 20;
    AddArrowAnimator(*look);
    poses.push_back({dir, RagdollTemplateName(spec)});
  }
  return poses;
}

}  // namespace

void BuildMainScene(eng::World& w) {
  RegisterLayers();
  w.time.timeScale = 1;

  auto* camObj = w.CreateObject("Main Camera");
  camObj->tag = "MainCamera";
  auto* cam = camObj->AddComponent<eng::Camera>();
  cam->orthographicSize = 9;
  cam->backgroundColor = eng::Color(0.56f, 0.80f, 0.96f, 1);
  auto* camera = camObj->AddComponent<CameraControl>();

  BuildMap(w);
  std::vector<PoseType> poses = BuildPoses(w);
  auto* transPlay = w.CreateObject("transPlay");
  transPlay->localPosition = kPoses[0].posStart;
  auto* hint = w.CreateObject("ObjectParentObj");
  hint->localPosition = {1.5f, 3.2f};
  auto* hintLook = hint->AddComponent<eng::ShapeRenderer>();
  hintLook->shape = eng::ShapeRenderer::Shape::Circle;
  hintLook->size = {0.5f, 0.5f};
  hintLook->color = eng::Color(1, 1, 1, 0.6f);

  // --- the round's UI ----------------------------------------------------------
  auto* canvas = MakeCanvas(w, "Canvas", 0);
  auto* launchPanel = MakeRect(w, canvas, "LaunchPanel", Anchor::Stretch(), {0, 0}, {0, 0});

  auto* barFrame = MakeImage(w, launchPanel, "PowerBar", Anchor::At(0.5f, 0), {0, 110}, {760, 64},
                             eng::Color(0, 0, 0, 0.55f));
  barFrame->shape = eng::ImageShape::RoundedRectangle;
  barFrame->raycastTarget = false;
  auto* fill = MakeImage(w, &barFrame->gameObject(), "PowerFill", Anchor::Stretch(), {0, 0}, {-16, -16}, palette::kOrange);
  fill->fillAmount = 0;
  fill->raycastTarget = false;

  auto* play = MakeButton(w, launchPanel, "btnPlay", Anchor::At(1, 0), {-190, 170}, {300, 220}, "LAUNCH",
                          palette::kRed, 52);
  auto* posePanel = MakeRect(w, launchPanel, "PanelUIGPL", Anchor::At(0, 0), {260, 130}, {420, 140});
  auto* prev = MakeButton(w, posePanel, "PrevPoseBtn", Anchor::At(0.5f, 0.5f), {-110, 0}, {180, 120}, "<",
                          palette::kBlue, 64);
  auto* next = MakeButton(w, posePanel, "NextPoseBtn", Anchor::At(0.5f, 0.5f), {110, 0}, {180, 120}, ">",
                          palette::kBlue, 64);

  auto* coinBox = MakeImage(w, canvas, "CoinBox", Anchor::At(1, 1), {-230, -70}, {380, 90}, palette::kPanel);
  coinBox->shape = eng::ImageShape::RoundedRectangle;
  auto* coinIcon = MakeImage(w, &coinBox->gameObject(), "CoinIcon", Anchor::At(0, 0.5f), {50, 0}, {60, 60}, palette::kGold);
  coinIcon->shape = eng::ImageShape::Circle;
  auto* coinText = MakeLabel(w, &coinBox->gameObject(), "txtCoin", Anchor::Stretch(), {10, 0}, {-120, 0}, "0", 48);
  coinText->gameObject().AddComponent<CheckShowCoin>()->txtCoinmain = coinText;
  auto* plus = MakeButton(w, &coinBox->gameObject(), "PlusBtn", Anchor::At(1, 0.5f), {-45, 0}, {70, 70}, "+",
                          palette::kGreen, 56);

  auto* countdown = MakeLabel(w, canvas, "txtCountdown", Anchor::At(0.5f, 0.6f), {0, 0}, {600, 300}, "", 220,
                              palette::kGold);
  auto* camPanel = MakeRect(w, canvas, "btnCameraPanel", Anchor::At(0, 1), {200, -200}, {300, 140});
  auto* mine = MakeButton(w, camPanel, "btnTargetMine", Anchor::At(0.5f, 0.5f), {-75, 0}, {130, 110}, "ME",
                          palette::kBlue, 40);
  auto* all = MakeButton(w, camPanel, "btnTargetAll", Anchor::At(0.5f, 0.5f), {75, 0}, {130, 110}, "ALL",
                         palette::kBlue, 40);
  camPanel->SetActive(false);

  auto* notiHolder = MakeRect(w, canvas, "Notification", Anchor::At(0.5f, 1), {0, -160}, {1000, 110});
  auto* noti = MakeImage(w, notiHolder, "NotificationBanner", Anchor::Stretch(), {0, 0}, {0, 0}, palette::kPanel);
  MakeLabel(w, &noti->gameObject(), "txtNotification", Anchor::Stretch(), {0, 0}, {0, 0}, "", 44);
  auto* notiAnimator = AddNotificationAnimator(noti->gameObject());

  auto* overlay = MakeImage(w, canvas, "StartLoading", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color::Black());
  overlay->raycastTarget = false;
  auto* startLoading = AddStartOverlayAnimator(overlay->gameObject());

  auto* startAnimator = AddShowHideAnimator(*canvas, *launchPanel, "mainon", "mainoff", true);

  // --- controllers -----------------------------------------------------------------
  auto* gui = w.CreateObject("GUIManager")->AddComponent<GUIManager>();
  gui->panelUIGPL = posePanel;
  gui->txtCountdown = countdown;
  gui->txtCoin = coinText;
  w.CreateObject("ScoreManager")->AddComponent<ScoreManager>();

  auto* pcm = w.CreateObject("PlayerControlManager")->AddComponent<PlayerControlManager>();
  pcm->progressBar = fill;
  pcm->durationClick = kDurationClick;
  pcm->btnPlay = &play->gameObject();
  pcm->btnCameraPanel = camPanel;
  pcm->transPlay = transPlay;
  pcm->procamera = camera;
  pcm->POSE = std::move(poses);
  pcm->StartAnimator = startAnimator;
  pcm->NotiAnimator = notiAnimator;
  pcm->StartLoading = startLoading;
  pcm->PlusBtn = &plus->gameObject();
  pcm->NextPoseBtn = next;
  pcm->PrevPoseBtn = prev;

  play->onPointerDown.Subscribe([pcm] { pcm->OnStartPress(); }, pcm);
  play->onPointerUp.Subscribe([pcm] { pcm->OnFinishPress(); }, pcm);
  next->onClick.Subscribe([pcm] { pcm->NextPose(); }, pcm);
  prev->onClick.Subscribe([pcm] { pcm->PrevPose(); }, pcm);
  mine->onClick.Subscribe([pcm] { pcm->OnClickTargetMine(); }, pcm);
  all->onClick.Subscribe([pcm] { pcm->OnClickReTargetAll(); }, pcm);
}

}  // namespace content
