/*
 * Builds the left-hand column of three reward tiles and the one pop-up they share.
 * BuildHomeRewards makes the pop-up first, because its holder and backdrop are then handed to the
 * daily gift, free coins and mystery box scripts. Each tile is a plain frame from MakeRewardTile,
 * with a button, a label and the script that drives them added on top. The map panel and the theme
 * colour picker must already be in the world, since the pop-up's links to them are looked up
 * rather than passed in.
 */
#include "game/content/home_rewards.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/content/animator_helpers.h"
#include "game/content/ui_kit.h"
#include "game/progression/daily_event.h"
#include "game/progression/daily_reward.h"
#include "game/progression/reward_ui_controller.h"
#include "game/progression/timed_rewards.h"
#include "game/progression/timed_rewards_interface.h"
#include "game/screens/color_picker.h"
#include "game/screens/home_scripts.h"
#include "game/state/translate_phrase.h"

namespace content {

namespace {

constexpr int kPopupCanvasOrder = 80;  // above home, under the loading curtain
// The tiles stand 210 apart, so a height of 170 leaves 40 between them; the top one ends at 210 +
// 85 = 295, inside the column's half height of 310.
constexpr eng::Vec2 kButtonSize{280, 170};

// An animator with the two bools the reward buttons' clips follow; the
// active state pulses the button a little.
eng::Animator* AddActivateAnimator(eng::GameObject& button) {
  auto target = eng::Ref<eng::GameObject>(&button);
  eng::AnimatorController c;
  c.AddState("Idle", 0).SetPose([target](float, float) { SetUniformScale(target, 1); });
  c.AddState("Active", 1.0f, true).SetPose([target](float n, float) {
    // A triangle wave: n = 0.25 gives 1.02, n = 0.5 the peak of 1.04, and n = 1 is back at 1, so
    // the loop restarts without a jump.
    SetUniformScale(target, 1 + 0.04f * (n < 0.5f ? n * 2 : 2 - n * 2));
  });
  // Clearing "activate" does not stop the pulse; only "deactivate" does. Whoever sets one must
  // clear the other, or with both true each state has a way out at once and the two keep swapping.
  c.AddTransition("Idle", "Active").WhenBool("activate", true);
  c.AddTransition("Active", "Idle").WhenBool("deactivate", true);
  c.AddBool("activate");
  c.AddBool("deactivate");
  return AttachUnscaledAnimator(button, std::move(c));
}

// The gift box's clips: "giftOn" lights it, "giftOff" opens it.
eng::Animator* AddGiftBoxAnimator(eng::GameObject& box, eng::UIImage& image) {
  auto img = eng::Ref<eng::UIImage>(&image);
  eng::AnimatorController c;
  c.AddState("Closed", 0).SetPose([img](float, float) {
    if (auto* i = img.Get()) i->color = palette::kOrange;
  });
  c.AddState("On", 0).SetPose([img](float, float) {
    if (auto* i = img.Get()) i->color = palette::kRed;
  });
  c.AddState("Open", 0.3f).SetPose([img](float n, float) {
    // Only the alpha fades, so the box keeps the colour it had. The poses of Closed and On write
    // the whole colour, which undoes the fade when the box is lit again.
    if (auto* i = img.Get()) i->color.a = 1 - n;
  });
  c.AddAnyStateTransition("On").OnTrigger("giftOn");
  c.AddAnyStateTransition("Open").OnTrigger("giftOff");
  return AttachUnscaledAnimator(box, std::move(c));
}

// Plays one pulse per "Reward" trigger: the scale peaks at 1.25 after 0.2 s and is back at 1 after
// 0.4 s, where Still takes over without a jump.
eng::Animator* AddRewardPulseAnimator(eng::GameObject& o) {
  auto target = eng::Ref<eng::GameObject>(&o);
  eng::AnimatorController c;
  c.AddState("Still", 0).SetPose([target](float, float) { SetUniformScale(target, 1); });
  c.AddState("Pulse", 0.4f).SetPose([target](float n, float) { SetUniformScale(target, 1 + 0.25f * (n < 0.5f ? n * 2 : 2 - n * 2)); });
  c.AddAnyStateTransition("Pulse").OnTrigger("Reward");
  c.AddTransition("Pulse", "Still").AtExitTime();
  return AttachUnscaledAnimator(o, std::move(c));
}

// Returns the controller and passes the backdrop out through `bgOut`. The backdrop is a sibling of
// the holder, not its parent, so showing or hiding the pop-up means switching both.
RewardUIController* BuildPopup(eng::World& w, eng::UIText* coinTxt, eng::GameObject*& bgOut) {
  auto* canvas = MakeCanvas(w, "RewardCanvas", kPopupCanvasOrder, /*fitSafeArea=*/false);
  // The backdrop takes every press while the pop-up shows.
  auto* bg = MakeImage(w, canvas, "RewardUIBG", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0, 0, 0, 0.72f));
  bgOut = &bg->gameObject();
  auto* holder = MakeRect(w, canvas, "RewardUI", Anchor::At(0.5f, 0.5f), {0, 0}, {900, 640});
  auto* panel = MakeImage(w, holder, "RewardPanel", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0.12f, 0.14f, 0.22f, 1));
  panel->shape = eng::ImageShape::RoundedRectangle;
  panel->cornerRadius = 40;
  auto* box = MakeImage(w, holder, "GiftBox", Anchor::At(0.5f, 0.55f), {0, 0}, {36, 36}, palette::kOrange);
  box->shape = eng::ImageShape::RoundedRectangle;
  box->raycastTarget = false;
  AddGiftBoxAnimator(box->gameObject(), *box);
  auto* reward = MakeRect(w, holder, "Reward", Anchor::At(0.5f, 0.45f), {0, 0}, {700, 140});
  AddRewardPulseAnimator(*reward);
  auto* icon = MakeImage(w, reward, "RewardCoinIcon", Anchor::At(0, 0.5f), {70, 0}, {90, 90}, palette::kGold);
  icon->shape = eng::ImageShape::Circle;
  // In the 700 wide row this rect runs from 100 to 700, which moves the centred text right to make
  // room for the coin icon.
  auto* text = MakeLabel(w, reward, "txtReward", Anchor::Stretch(), {50, 0}, {-100, 0}, "0 Coins", 72, palette::kGold);
  auto* congrats = MakeLabel(w, holder, "txtCongrats", Anchor::At(0.5f, 1), {0, -90}, {840, 110},
                             TranslatePhrase("Congratulations"), 64);

  auto* popup = holder->AddComponent<RewardUIController>();
  popup->animatedGiftBox = &box->gameObject();
  popup->congratsText = &congrats->gameObject();
  popup->reward = reward;
  popup->coinIcon = &icon->gameObject();
  popup->rewardText = text;
  popup->rewardUIBG = bgOut;
  popup->CoinTxt = coinTxt;
  holder->SetActive(false);
  bg->gameObject().SetActive(false);
  return popup;
}

// Returns the tile's object for the caller to hang its button, label and script on. The frame
// itself takes no touches, so only the button inside it reacts.
eng::GameObject* MakeRewardTile(eng::World& w, eng::GameObject* column, const std::string& name, float y,
                                const char* titlePhrase, eng::Color color) {
  auto* tile = MakeImage(w, column, name, Anchor::At(0.5f, 0.5f), {0, y}, kButtonSize, palette::kPanel);
  tile->shape = eng::ImageShape::RoundedRectangle;
  tile->cornerRadius = 26;
  tile->raycastTarget = false;
  MakeLabel(w, &tile->gameObject(), name + "Title", Anchor::At(0.5f, 1), {0, -32}, {270, 50}, TranslatePhrase(titlePhrase),
            34, color);
  return &tile->gameObject();
}

}  // namespace

// Call it after the map panel and the theme picker are built. "RewardColumn" is also looked up by
// name in home_scene.cpp, to keep the panels clear of it, so a rename must be made in both places.
void BuildHomeRewards(eng::World& w, eng::GameObject& canvas, HomeScripts& home, eng::UIText* coinTxt) {
  eng::GameObject* bg = nullptr;
  RewardUIController* popup = BuildPopup(w, coinTxt, bg);
  eng::GameObject* popupObject = &popup->gameObject();
  // The map panel's coin label is the home screen's second one.
  eng::GameObject* mapCoin = w.Find("txtMapCoin");
  // Without a map coin label this stays null, and both the pop-up and the free coins script are
  // handed that null.
  eng::UIText* coinTxt2 = mapCoin ? mapCoin->GetComponent<eng::UIText>() : nullptr;
  popup->coinTxt2 = coinTxt2;
  popup->_ColorPicker = w.FindObjectOfType<ColorPicker>();

  auto* column = MakeRect(w, &canvas, "RewardColumn", Anchor::At(0, 0.45f), {190, 0}, {300, 620});

  // The daily gift.
  auto* dailyTile = MakeRewardTile(w, column, "DailyGift", 210, "DAILY GIFT", palette::kGold);
  // The button, the grey Special image and the label share one rect, 17 to 93 above the tile's
  // bottom edge. The button's own text is empty because the separate label, made last, speaks for
  // both the button and the waiting state.
  auto* giftBtn = MakeButton(w, dailyTile, "btnDailyGift", Anchor::At(0.5f, 0), {0, 55}, {240, 76}, "", palette::kGreen, 36);
  auto* special = MakeImage(w, dailyTile, "DailySpecial", Anchor::At(0.5f, 0), {0, 55}, {240, 76}, eng::Color(0.3f, 0.3f, 0.34f, 1));
  special->shape = eng::ImageShape::RoundedRectangle;
  special->raycastTarget = false;
  auto* progress = MakeImage(w, &special->gameObject(), "DailyProgress", Anchor::Stretch(), {0, 0}, {0, 0},
                             eng::Color(0.45f, 0.45f, 0.5f, 1));
  progress->raycastTarget = false;
  progress->fillAmount = 0;
  auto* dailyLabel = MakeLabel(w, dailyTile, "txtDailyGift", Anchor::At(0.5f, 0), {0, 55}, {240, 76}, "WAIT", 36);
  auto* daily = dailyTile->AddComponent<DailyReward>();
  daily->timeLabel = dailyLabel;
  daily->timerButton = giftBtn;
  daily->Special = &special->gameObject();
  daily->_progress = progress;
  daily->GiftAnimator = AddActivateAnimator(*dailyTile);
  daily->rewardUI = popupObject;
  daily->rewardUIBG = bg;
  daily->dailyRewardBtn = dailyTile;
  // The press goes through a Ref that is checked each time, so it does nothing once the script is
  // gone.
  giftBtn->onClick.Subscribe([d = eng::Ref<DailyReward>(daily)] {
    if (auto* r = d.Get()) r->rewardClicked();
  }, daily);
  giftBtn->gameObject().SetActive(false);  // off until the first check ends

  // Free coins for an ad.
  auto* freeTile = MakeRewardTile(w, column, "FreeCoins", 0, "FREE COINS", palette::kGreen);
  auto* adsBtn = MakeButton(w, freeTile, "btnFreeCoins", Anchor::At(0.5f, 0), {0, 55}, {240, 76}, "", palette::kBlue, 36);
  auto* adsLabel = MakeLabel(w, freeTile, "txtFreeCoins", Anchor::At(0.5f, 0), {0, 55}, {240, 76}, "", 36);
  // The ads left, on a badge at the tile's corner.
  auto* badge = MakeImage(w, freeTile, "FreeAdsBadge", Anchor::At(1, 1), {-6, -6}, {54, 54}, palette::kRed);
  badge->shape = eng::ImageShape::Circle;
  badge->raycastTarget = false;
  auto* count = MakeLabel(w, &badge->gameObject(), "txtFreeAdsCount", Anchor::Stretch(), {0, 0}, {0, 0}, "", 28);
  auto* freeCoins = freeTile->AddComponent<DailyEvent>();
  freeCoins->timeLabel = adsLabel;
  freeCoins->dailyRewardBtn = freeTile;
  AddActivateAnimator(*freeTile);
  freeCoins->VideoAds = adsBtn;
  freeCoins->CountNumAds = count;
  freeCoins->rewardUI = popupObject;
  freeCoins->rewardUIBG = bg;
  freeCoins->homeScript = &home;
  freeCoins->coinTxt2 = coinTxt2;
  // Starts visible but not pressable, where the gift button above starts hidden.
  adsBtn->interactable = false;
  adsBtn->onClick.Subscribe([d = eng::Ref<DailyEvent>(freeCoins)] {
    if (auto* e = d.Get()) e->FreeCoinWatchAds();
  }, freeCoins);

  // The mystery box, with its own timer for this home load.
  auto* boxTile = MakeRewardTile(w, column, "MysteryBox", -210, "MYSTERY BOX", palette::kOrange);
  // No press handler is bound here, unlike for the two tiles above; the interface script gets the
  // button itself through `buttonClaim`.
  auto* claimBtn = MakeButton(w, boxTile, "btnMysteryBox", Anchor::At(0.5f, 0), {0, 55}, {240, 76}, "", palette::kOrange, 36);
  auto* boxLabel = MakeLabel(w, boxTile, "txtMysteryBox", Anchor::At(0.5f, 0), {0, 55}, {240, 76}, "WAIT", 36);
  boxTile->AddComponent<TimedRewards>();
  auto* box = boxTile->AddComponent<TimedRewardsInterface>();
  box->buttonClaim = claimBtn;
  box->textInfo = boxLabel;
  box->rewardUI = popupObject;
  box->rewardUIBG = bg;
}

}  // namespace content
