#include "game/content/home_scene.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/content/home_rewards.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/maps/map_panel.h"
#include "game/content/overlay_animations.h"
#include "game/content/panel_animations.h"
#include "game/screens/home_scripts.h"
#include "game/screens/loading_scripts.h"
#include "game/screens/loadingidle.h"
#include "game/screens/panel_animator.h"
#include "game/screens/panel_select_anim.h"
#include "game/screens/play_sound_event.h"
#include "game/screens/screen_sounds.h"
#include "game/screens/start_manager.h"
#include "game/state/bad_logic.h"

namespace content {

namespace {

constexpr int kCurtainCanvasOrder = 90;
constexpr int kOverlayCanvasOrder = 100;

}  // namespace

void BuildHomeScene(eng::World& w) {
  // Home may follow a level left at time scale 0 (the end panel stops it).
  w.time.timeScale = 1;
  w.time.fixedDeltaTime = 0.02f;

  auto* camObj = w.CreateObject("Main Camera");
  camObj->tag = "MainCamera";
  camObj->AddComponent<eng::Camera>()->backgroundColor = eng::Color(0.16f, 0.20f, 0.32f, 1);

  auto* canvas = MakeCanvas(w, "HomeCanvas", 0);
  MakeLabel(w, canvas, "txtGameTitle", Anchor::At(0.5f, 0.82f), {0, 0}, {1400, 160}, "RAGDOLL SANDBOX", 110,
            palette::kGold);
  auto* coinBox = MakeImage(w, canvas, "CoinBox", Anchor::At(1, 1), {-230, -70}, {380, 90}, palette::kPanel);
  coinBox->shape = eng::ImageShape::RoundedRectangle;
  auto* coinIcon = MakeImage(w, &coinBox->gameObject(), "CoinIcon", Anchor::At(0, 0.5f), {50, 0}, {60, 60}, palette::kGold);
  coinIcon->shape = eng::ImageShape::Circle;
  auto* coinTxt = MakeLabel(w, &coinBox->gameObject(), "txtHomeCoin", Anchor::Stretch(), {30, 0}, {-80, 0}, "", 48);

  auto* startHolder = MakeRect(w, canvas, "StartPanel", Anchor::At(0.5f, 0.4f), {0, 0}, {1200, 420});
  auto* startBox = MakeImage(w, startHolder, "StartBox", Anchor::Stretch(), {0, 0}, {0, 0}, palette::kPanel);
  startBox->shape = eng::ImageShape::RoundedRectangle;
  startBox->cornerRadius = 40;
  MakeLocalizedLabel(w, &startBox->gameObject(), "txtMapTitle", Anchor::At(0.5f, 1), {0, -70}, {1000, 90}, "map_title",
                     60, palette::kGold);
  PanelClips startClips;
  startClips.onTrigger = "start";
  startClips.moreOnTriggers = {"show"};
  startClips.offTrigger = "hide";
  startClips.showEvents = {{startClips.showLength, "AMapChecking", {}}};  // the locks follow the wallet once it is in
  auto* startPanel = startHolder->AddComponent<PanelAnimator>();
  startPanel->anim = AddPanelAnimator(*startHolder, startBox->gameObject(), std::move(startClips));
  startHolder->AddComponent<PanelSelectAnim>()->anim = startPanel->anim;

  // The curtain home starts under, lifted once the achievements are loaded.
  auto* curtainCanvas = MakeCanvas(w, "CurtainCanvas", kCurtainCanvasOrder, /*fitSafeArea=*/false);
  auto* curtain = MakeImage(w, curtainCanvas, "Loading", Anchor::Stretch(), {0, 0}, {0, 0},
                            eng::Color(0.05f, 0.06f, 0.10f, 1));
  auto* indicator = MakeImage(w, &curtain->gameObject(), "LoadingIndicator", Anchor::At(0.5f, 0.5f), {0, 0}, {90, 90},
                              palette::kGold);
  indicator->shape = eng::ImageShape::Circle;
  indicator->raycastTarget = false;
  curtain->gameObject().AddComponent<loadingidle>()->idleMain = AddIdleIndicatorAnimator(indicator->gameObject());
  auto* loading = curtain->gameObject().AddComponent<LoadingScripts>();
  loading->Loading = AddCurtainAnimator(curtain->gameObject(), *curtain);
  loading->_panelAnimator = startPanel;
  loading->_coinTxt = coinTxt;

  auto* notiHolder = MakeRect(w, canvas, "Notification", Anchor::At(0.5f, 1), {0, -180}, {1000, 110});
  auto* noti = MakeImage(w, notiHolder, "NotificationBanner", Anchor::Stretch(), {0, 0}, {0, 0}, palette::kPanel);
  noti->shape = eng::ImageShape::RoundedRectangle;
  noti->raycastTarget = false;
  MakeLabel(w, &noti->gameObject(), "txtNotification", Anchor::Stretch(), {0, 0}, {0, 0}, "", 44);
  eng::Animator* notiAnimator = AddNotificationAnimator(noti->gameObject());

  auto* overlayCanvas = MakeCanvas(w, "OverlayCanvas", kOverlayCanvasOrder, /*fitSafeArea=*/false);
  auto* black = MakeImage(w, overlayCanvas, "MoreBlack", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0, 0, 0, 0));
  black->raycastTarget = false;
  black->gameObject().AddComponent<PlaySoundEvent>();
  eng::Animator* moreBlack = AddHomeOverlayAnimator(black->gameObject(), *black);
  auto* duelBlack = MakeImage(w, overlayCanvas, "BlackMore", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0, 0, 0, 0));
  duelBlack->raycastTarget = false;
  duelBlack->gameObject().AddComponent<PlaySoundEvent>();
  eng::Animator* blackMore = AddDuelOverlayAnimator(duelBlack->gameObject(), *duelBlack);

  auto* start = w.CreateObject("StartManager")->AddComponent<StartManager>();
  start->MoreBlack = moreBlack;
  start->Loading = loading->Loading;
  start->coinHUD = &coinBox->gameObject();
  auto* home = w.CreateObject("HomeScripts")->AddComponent<HomeScripts>();
  home->loadingScripts = loading;
  home->BlackMore = blackMore;
  home->NotiAnimator = notiAnimator;
  BuildMapPanel(w, *canvas, startBox->gameObject(), *home);
  BuildHomeRewards(w, *canvas, *home, coinTxt);
}

}  // namespace content
