#pragma once
// The level scene's UI, built in parts that the scene builder wires to the
// round's controllers. Every part lives on the level canvas except the
// overlays, which lie on a canvas of their own above everything.
#include <array>

#include "engine/core/ref.h"
#include "game/content/missions/mission_banner.h"

namespace eng {
class Animator;
class GameObject;
class ShapeRenderer;
class UIButton;
class UIImage;
class UIText;
class World;
}  // namespace eng
class GameSettingsInGame;
class ScoreEndGame;
class titlesanimation;
class likeani;
class loadmaincheck;
class loadingmain;
class DialogueRunner;
class PlayerDialogue;
class BoosterManager;
class MiniGame_Controller;

namespace content {

/// The booster bar's buttons and status marks, and its six panels.
struct BoosterUI {
  eng::UIButton* freeCoinsBtn = nullptr;
  eng::UIButton* vaneBtn = nullptr;
  eng::UIButton* magnetBtn = nullptr;
  eng::GameObject* vaneStatus = nullptr;
  eng::UIText* vaneNumberTxt = nullptr;
  eng::UIButton* upgradeBtn = nullptr;
  eng::GameObject* tickIcon = nullptr;
  eng::GameObject* tickIconMagnet = nullptr;
  // Panels: free coins, vane tutorial, vane purchase, vane upgrade, magnet tutorial, magnet purchase.
  eng::Animator *freeCoins = nullptr, *vaneTutorial = nullptr, *vaneBuy = nullptr, *vaneUpgrade = nullptr,
                *magnetTutorial = nullptr, *magnetBuy = nullptr;
  eng::UIButton *freeCoinsWatch = nullptr, *freeCoinsClose = nullptr;
  eng::UIButton *vaneTutDone = nullptr, *vaneTutClose = nullptr;
  eng::UIButton *vaneBuyBtn = nullptr, *vaneWatch = nullptr, *vaneBuyClose = nullptr;
  eng::UIButton *upgradeVaneBtn = nullptr, *upgradeClose = nullptr;
  eng::UIText *priceUpgrade = nullptr, *levelTxt = nullptr;
  eng::UIImage* levelImg = nullptr;
  eng::GameObject* coinIcon = nullptr;
  eng::UIButton *magnetTutBuy = nullptr, *magnetTutWatch = nullptr, *magnetTutClose = nullptr;
  eng::UIButton *magnetBuyBtn = nullptr, *magnetBuyWatch = nullptr, *magnetBuyClose = nullptr;
};

/// The launch menu and what comes and goes with it.
struct LaunchUI {
  eng::GameObject* startObj = nullptr;  ///< holds the launch panel's animator and loadmaincheck
  eng::Animator* startAnimator = nullptr;
  loadmaincheck* loadCheck = nullptr;
  eng::UIImage* powerFill = nullptr;
  eng::UIButton* btnPlay = nullptr;
  eng::GameObject* panelUIGPL = nullptr;
  eng::UIButton* prevPose = nullptr;
  eng::UIButton* nextPose = nullptr;
  eng::GameObject* camPanel = nullptr;
  eng::UIButton* targetMine = nullptr;
  eng::UIButton* targetAll = nullptr;
  eng::GameObject* btnEject = nullptr;
  eng::GameObject* boosterObj = nullptr;  ///< holds the booster bar's animator
  eng::Animator* boosterAnimator = nullptr;
  BoosterUI booster;
  eng::GameObject* missionObj = nullptr;
  eng::GameObject* statusVehicle = nullptr;
  eng::UIText* textStatus = nullptr;
  eng::GameObject* statusCharacter = nullptr;
  eng::UIText* textStatusCharacter = nullptr;
};
/// Where the mission banner stands while the end panel is up: centred in the
/// strip below the panel's box, clear of its title and rows.
inline constexpr BannerPlace kMissionBannerAtEnd{{0.5f, 0}, {0, 75}};

/// The launch menu, the camera and eject buttons and the booster bar.
LaunchUI BuildLaunchUI(eng::World& world, eng::GameObject& canvas);
/// The mission banner's place and the booster panels, into `launch`. Built
/// after the end panel's dim: the banner stays bright beside the end panel.
void BuildLaunchPanels(eng::World& world, eng::GameObject& canvas, LaunchUI& launch);
/// The bar's buttons inside `bar` and the six panels on `canvas`; the bar's
/// animator is the caller's.
BoosterUI BuildBoosterUI(eng::World& world, eng::GameObject& canvas, eng::GameObject& bar);
/// Hands the booster bar, its panels and the menus they hide to `boosters`
/// and binds the buttons.
void WireBoosters(BoosterManager& boosters, const LaunchUI& launch, eng::Animator* notiAnimator);

/// Labels and buttons that stay on screen around the panels.
struct HudUI {
  eng::GameObject* coinBox = nullptr;  ///< the coin counter, where collected coins fly
  eng::UIText* txtCoinmain = nullptr;
  eng::UIButton* plus = nullptr;
  eng::UIText* txtScore = nullptr;  ///< live damage, then the total
  eng::GameObject* scoreTTXT = nullptr;  ///< the total's caption, with the end panel
  eng::UIText* txtCountdown = nullptr;
  eng::GameObject* blackPauseAni = nullptr;  ///< the pause button's group
  eng::UIButton* pauseBtn = nullptr;
  eng::Animator* notiAnimator = nullptr;
};
HudUI BuildHud(eng::World& world, eng::GameObject& canvas);

/// The end-of-round panel and the item reveal around it.
struct EndPanelUI {
  ScoreEndGame* panel = nullptr;
  eng::GameObject* finishPopup = nullptr;
  eng::GameObject* finishFit = nullptr;  ///< holds the box; scaled by the screen ratio
  eng::UIButton* btnAgain = nullptr;
  eng::UIButton* btnMenu = nullptr;
  eng::UIButton* btnDoubleCoin = nullptr;
  titlesanimation* titles = nullptr;
  likeani* like = nullptr;
  eng::GameObject* likeObject = nullptr;
  eng::Animator* newBest = nullptr;
  eng::UIText* txtBestScore = nullptr;
  eng::GameObject* transitionObj = nullptr;
  std::array<eng::GameObject*, 3> par{};
  eng::Animator* blackArea = nullptr;
};
EndPanelUI BuildEndPanel(eng::World& world, eng::GameObject& canvas);
/// The level's darkening behind the end panel (the overlay's "Finish"); it
/// lies under the labels that stay bright.
eng::UIImage* BuildFinishDim(eng::World& world, eng::GameObject& canvas);

/// The pause panel with the in-level settings.
struct PausePanelUI {
  eng::GameObject* pauseObj = nullptr;
  eng::Animator* pauseAnimator = nullptr;
  eng::UIButton* btnResume = nullptr;
  eng::UIButton* btnMenu = nullptr;
  GameSettingsInGame* settings = nullptr;
  // The redeem box beside the settings, with its own banner over the title.
  eng::UIInputField* redeemInput = nullptr;
  eng::UIButton* redeemConfirm = nullptr;
  eng::Animator* redeemNotiAnimator = nullptr;
};
PausePanelUI BuildPausePanel(eng::World& world, eng::GameObject& canvas);

/// The item offers (one object per language and kind), the dialogue panel
/// they run on, the coin burst and the bonus game.
struct OffersUI {
  /// By language in the order English, Spanish, Arabic, German, Korean,
  /// French, Russian, Japanese, Italian, Portuguese, Chinese; then by kind.
  std::array<std::array<eng::GameObject*, 6>, 11> offers{};
  DialogueRunner* runner = nullptr;
  PlayerDialogue* playerDialogue = nullptr;
  eng::GameObject* canvasBonus = nullptr;
  eng::UIText* bonusInfo = nullptr;
  eng::UIText* bonusInfoRemaining = nullptr;
  eng::UIText* bonusRounds = nullptr;  ///< free picks left, or a round's cost
  eng::UIButton* bonusClose = nullptr;
  MiniGame_Controller* bonusController = nullptr;
};
/// The offer languages, in the order of OffersUI::offers.
inline constexpr std::array<const char*, 11> kOfferLanguages = {
    "English", "Spanish", "Arabic", "German", "Korean", "French", "Russian", "Japanese", "Italian", "Portuguese", "Chinese"};
OffersUI BuildOffers(eng::World& world, eng::GameObject& canvas);
/// The bonus pick game, into `offers`.
void BuildBonusGame(eng::World& world, eng::GameObject& canvas, OffersUI& offers);

/// The black transition overlay and the loading overlay, on their own canvas.
struct LevelOverlaysUI {
  eng::Animator* moreBlack = nullptr;     ///< "On", "Finish", "Off"
  eng::Animator* startLoading = nullptr;  ///< "On"
  loadingmain* loading = nullptr;
};
/// `dim` is the end panel's backdrop that "Finish" darkens.
LevelOverlaysUI BuildLevelOverlays(eng::World& world, eng::UIImage& dim);

}  // namespace content
