// The home screen's rewards against our own web services on a loopback port:
// the reward pop-up, the daily gift on the server's clock, the mystery box's
// timer and the free coins for ads.
#include <optional>
#include <set>

#include "game/progression/daily_event.h"
#include "game/progression/daily_reward.h"
#include "game/progression/reward_ui_controller.h"
#include "game/progression/timed_rewards.h"
#include "game/progression/timed_rewards_interface.h"
#include "game/progression/web_services_config.h"
#include "game/screens/color_picker.h"
#include "game/state/fx_sound.h"
#include "game/state/data_manager.h"
#include "game/state/stored_keys.h"
#include "screens_fixture.h"
#include "state_test_support.h"
#include "web_services_on_loopback.h"

namespace {

namespace keys = stored_keys;

struct RewardsWorld : ScreensWorld {
  std::optional<WebServicesOnLoopback> services;
  state_test::TempDir dir;

  void SetUp() override {
    services.emplace();
    ScreensWorld::SetUp();
    world->SetStore(eng::KeyValueStore::Open(dir / "prefs.sqlite").store);
    world->store().SetInt("Sound", 1);
  }
  void TearDown() override {
    ScreensWorld::TearDown();
    world.reset();
    services.reset();
  }
  void Control(const std::string& q) { services->Control(q); }
  /// Boot, then home with its curtain lifted and its first checks done.
  void BootHome() {
    world->LoadSceneNow(world->SceneNameOf(0));
    ASSERT_TRUE(Until([this] { return InScene("Home"); }, 20));
    RealSeconds(3);
  }
  void ReloadHome() {
    world->LoadScene("Home");
    Frames(2);
    RealSeconds(3);
  }
  /// The game killed (no explicit save) and started again on its saved game.
  void Restart() {
    world.reset();
    CoinManager::coin = 0;
    world = std::make_unique<eng::World>();
    world->SetStore(eng::KeyValueStore::Open(dir / "prefs.sqlite").store);
    game::InstallGame(*world);
    BootHome();
  }
  template <class T>
  T& Find() {
    T* t = world->FindObjectOfType<T>(true);
    EXPECT_NE(t, nullptr);
    return *t;
  }
  std::string Label(const std::string& name) {
    eng::GameObject* o = Object(name);
    auto* t = o ? o->GetComponent<eng::UIText>() : nullptr;
    return t ? t->text : "<none>";
  }
};

TEST_F(RewardsWorld, ThePopUpPaysAtOnceAndOnlyAnimatesTheCount) {
  BootHome();
  auto& popup = Find<RewardUIController>();
  popup.gameObject().SetActive(true);
  int before = CoinManager::coin;
  popup.Reward(25);
  EXPECT_EQ(CoinManager::coin, before + 25);  // paid and flushed before any frame
  EXPECT_EQ(store().GetInt(keys::COIN), before + 25);
  std::vector<std::string> texts;
  for (int i = 0; i < 64 * 9 && popup.gameObject().activeSelf(); ++i) {
    std::string t = Label("txtReward");
    if (texts.empty() || texts.back() != t) texts.push_back(t);
    Frames(1);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"0 Coins", "10 Coins", "20 Coins", "25 Coins"}));
  EXPECT_FALSE(popup.gameObject().activeSelf());  // closed itself
  EXPECT_EQ(CoinManager::coin, before + 25);

  // A reward given while another animates is paid at once and animates next.
  popup.gameObject().SetActive(true);
  popup.Reward(20);
  Frames(10);
  popup.Reward(40);
  EXPECT_EQ(CoinManager::coin, before + 85);
  EXPECT_EQ(popup.queued(), 1u);
  popup.Close();  // ignored while animating
  EXPECT_TRUE(popup.gameObject().activeSelf());
  ASSERT_TRUE(Until([&] { return !popup.gameObject().activeSelf(); }, 20));
  EXPECT_EQ(popup.queued(), 0u);
  EXPECT_EQ(CoinManager::coin, before + 85);
}

// The claim and the pop-up's congratulations stop the sound bank's looping
// player; the close shows the colour picker when its set-up has not run.
TEST_F(RewardsWorld, TheClaimAndTheCongratulationsStopTheLoopAndTheCloseShowsThePicker) {
  Control("/control/clock?set=2026-03-10T10:00:00");
  BootHome();
  FXSound* bank = FXSound::instance;
  ASSERT_TRUE(bank && bank->fxSound);
  eng::AudioSource& fx = *bank->fxSound;
  auto loopSomething = [&] {
    fx.clip = bank->ChoosePose;
    fx.loop = true;
    fx.Play();
    ASSERT_TRUE(fx.isPlaying());
  };
  loopSomething();
  ASSERT_TRUE(Find<DailyReward>().claimable());
  Button("btnDailyGift")->Click();
  EXPECT_FALSE(fx.isPlaying());
  EXPECT_FALSE(fx.loop);
  EXPECT_EQ(fx.clip, bank->none);

  auto& popup = Find<RewardUIController>();
  loopSomething();  // a loop started while the box shakes
  ASSERT_TRUE(Until([&] { return Object("txtCongrats") && Object("txtCongrats")->activeSelf(); }, 10));
  EXPECT_FALSE(fx.isPlaying());
  EXPECT_FALSE(fx.loop);

  ColorPicker::isshow = 0;  // the picker has not been set up yet
  ASSERT_TRUE(Until([&] { return !popup.gameObject().activeSelf(); }, 10));
  EXPECT_EQ(ColorPicker::isshow, 1);
}

TEST_F(RewardsWorld, TheDailyGiftFollowsTheServersDate) {
  Control("/control/clock?set=2026-03-10T10:00:00");
  BootHome();
  auto* daily = &Find<DailyReward>();
  ASSERT_TRUE(daily->claimable());  // never claimed
  int before = CoinManager::coin;
  Button("btnDailyGift")->Click();
  int paid = CoinManager::coin - before;
  EXPECT_TRUE(paid >= 20 && paid <= 50 && paid % 5 == 0) << paid;
  EXPECT_EQ(store().GetString(keys::_timer), "Standby");  // claimed and paid in the same flush
  EXPECT_EQ(store().GetInt(keys::COIN), CoinManager::coin);
  Frames(2);
  EXPECT_EQ(store().GetString(keys::_timer), "10:00:00");
  EXPECT_EQ(store().GetInt(keys::_date), 20260310);

  struct Step {
    const char* clock;
    bool claimable;
  } steps[] = {{"2026-03-10T12:00:00", false},
               {"2026-03-11T00:00:01", true},
               {"2026-03-09T12:00:00", false}};  // the clock went back
  for (const Step& s : steps) {
    SCOPED_TRACE(s.clock);
    Control(std::string("/control/clock?set=") + s.clock);
    ReloadHome();
    daily = &Find<DailyReward>();
    EXPECT_EQ(daily->claimable(), s.claimable);
    EXPECT_EQ(Label("txtDailyGift"), s.claimable ? "Claim" : "WAIT");
  }
}

TEST_F(RewardsWorld, AnOfflineClaimPaysAndWaitsForTheNetworkToRecordIt) {
  Control("/control/clock?set=2026-03-10T10:00:00");
  BootHome();
  Control("/control/fault?path=/codebeautify.php&drop=1");
  int before = CoinManager::coin;
  Tap("btnDailyGift");
  Frames(2);
  EXPECT_GT(CoinManager::coin, before);
  EXPECT_EQ(store().GetString(keys::_timer), "Standby");
  for (int i = 0; i < 3; ++i) {
    ReloadHome();
    EXPECT_FALSE(Find<DailyReward>().claimable());
  }
  Control("/control/fault?path=/codebeautify.php&clear=1");
  ReloadHome();  // back online the same day: the claim is recorded now
  EXPECT_FALSE(Find<DailyReward>().claimable());
  EXPECT_EQ(store().GetInt(keys::_date), 20260310);
  Control("/control/clock?set=2026-03-11T09:00:00");
  ReloadHome();
  EXPECT_TRUE(Find<DailyReward>().claimable());
}

TEST_F(RewardsWorld, TheMysteryBoxCountsTheWholeWaitAndAClaimSurvivesARestart) {
  Control("/control/clock?set=2026-03-10T10:00:00");
  BootHome();
  auto& timer = Find<TimedRewards>();
  ASSERT_TRUE(timer.isInitialised());
  EXPECT_EQ(timer.remainingText().substr(0, 5), "00:59");  // a first install waits the full hour
  EXPECT_FALSE(Button("btnMysteryBox")->IsInteractable());

  // Time in the background counts: no frames for 20 minutes, then back.
  world->Frame(20 * 60);
  Frames(1);
  EXPECT_EQ(Label("txtMysteryBox").substr(0, 5), "00:39");
  world->Frame(40 * 60);
  Frames(1);
  EXPECT_EQ(Label("txtMysteryBox"), "CLAIM!");

  int before = CoinManager::coin;
  Tap("btnMysteryBox");
  int paid = CoinManager::coin - before;
  EXPECT_TRUE(paid >= 20 && paid <= 50 && paid % 5 == 0) << paid;
  EXPECT_EQ(store().GetInt(keys::MisteryBox), 1);
  ASSERT_TRUE(progression::ParseIsoDateTime(store().GetString(keys::TimedRewardsTime)));

  Control("/control/clock?shift=3605");  // the hour the box ran, and a few seconds
  Restart();  // killed right after the claim, before the pop-up closed
  EXPECT_EQ(Label("txtMysteryBox").substr(0, 5), "00:59");
  EXPECT_EQ(CoinManager::coin, before + paid);

  // An unreadable stored time counts as none: the full wait, no crash.
  world->store().SetString(keys::TimedRewardsTime, "yesterday-ish");
  Control("/control/clock?shift=7200");
  Restart();
  EXPECT_EQ(Label("txtMysteryBox").substr(0, 5), "00:59");
}

TEST_F(RewardsWorld, WithoutAWorldClockTheBoxWaits) {
  Control("/control/fault?path=/api/worldtime/iso&status=500&body=%3Chtml%3E");
  Control("/control/fault?path=/api/worldtime/dmy&body=%7B");
  BootHome();
  world->Frame(2 * 3600);
  Frames(1);
  EXPECT_EQ(Label("txtMysteryBox"), "WAIT");
  EXPECT_FALSE(Button("btnMysteryBox")->IsInteractable());
}

TEST_F(RewardsWorld, TenFreeCoinAdsPayInFivesAndTheNextHomeLoadRefills) {
  BootHome();
  AdsController::rewardLoadedForTests = true;
  auto& free = Find<DailyEvent>();
  std::set<int> allowed = {5, 10, 15, 20};
  for (int i = 0; i < 10; ++i) {
    int before = CoinManager::coin;
    free.FreeCoinWatchAds();
    free.FreeCoinWatchAds();  // a quick second press asks for nothing more
    EXPECT_EQ(DataManager::Instance->FreeAdNumber(), 9 - i);
    AdsController::rewardLoadedForTests = false;  // the next ad loads after the grants
    AdsController::GrantPendingRewards();
    AdsController::rewardLoadedForTests = true;
    EXPECT_TRUE(allowed.count(CoinManager::coin - before)) << CoinManager::coin - before;
    EXPECT_EQ(DailyEvent::isFreeAd, 0);
  }
  EXPECT_EQ(DataManager::Instance->FreeAdNumber(), 0);
  free.FreeCoinWatchAds();  // nothing left: does nothing
  EXPECT_EQ(DailyEvent::isFreeAd, 0);
  ReloadHome();
  EXPECT_EQ(DataManager::Instance->FreeAdNumber(), 10);

  // An ad that fails to show gives its ad back and leaves nothing pending.
  auto& again = Find<DailyEvent>();
  again.FreeCoinWatchAds();
  EXPECT_EQ(DataManager::Instance->FreeAdNumber(), 9);
  AdsController::RewardedFailedToShow.Invoke();
  EXPECT_EQ(DataManager::Instance->FreeAdNumber(), 10);
  EXPECT_EQ(DailyEvent::isFreeAd, 0);
  EXPECT_FALSE(again.isClickVideoAds);
}

}  // namespace
