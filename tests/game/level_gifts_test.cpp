// The level's free-coins gift on the booster panel and the pause panel's
// redeem box.
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_input_field.h"
#include "engine/ui/ui_text.h"
#include "game/progression/free_coin_in_main.h"
#include "game/progression/redeem_code_manager.h"
#include "game/progression/web_services_config.h"
#include "game/state/stored_keys.h"

#include <memory>
#include <optional>
#include <vector>

#include "boosters_fixture.h"
#include "web_services_on_loopback.h"

namespace {

struct FreeCoinsGift : BoosterLevel {
  // The instance is looked up on every call, so a test that runs SetUp again and enters the level
  // anew does not keep a reference from the round before.
  FreeCoinInMain& gift() { return *FreeCoinInMain::Instance.Get(); }
  std::string Label() { return gift().rewardText->text; }
  bool WatchShown() { return gift().WatchVideo->activeInHierarchy(); }

  /// Opens the panel, makes its draw `amount` and records the label once per
  /// frame until the reveal has ended.
  std::vector<std::string> OpenAndCount(int amount) {
    boosters().ClickedFreeCoins();
    Frames(1);  // the opening clip's first frame: the draw
    EXPECT_EQ(Label(), "+000");
    EXPECT_FALSE(WatchShown());
    // The forced amount has to come after the frame that draws, or the draw would replace it. Both
    // fields are set because a real draw leaves them equal.
    gift().CoinFinal = gift().coinreward = amount;
    std::vector<std::string> seen;
    // The watch button appearing marks the end of the reveal. The cap of 128 frames turns a reveal
    // that never ends into a failed check instead of a hang.
    for (int i = 0; i < 128 && !WatchShown(); ++i) {
      Frames(1);
      // A label that stays for several frames is recorded once, so the result lists changes and
      // does not depend on how long a step lasts.
      if (seen.empty() || seen.back() != Label()) seen.push_back(Label());
    }
    return seen;
  }
};

TEST_F(FreeCoinsGift, TheOpeningClipDrawsCountsUpAndThenOffersTheAd) {
  struct Case {
    int amount;
    std::vector<std::string> labels;
    int giftSounds;
  };
  // Labels climb in tens and finish on the exact amount. The sound plays for the tens, zero
  // included, but not for a final remainder: 37 gives 0, 10, 20, 30, so 4 sounds, and the last
  // step to +37 is silent. An amount of 10 has no remainder and gives 2.
  const Case cases[] = {
      {37, {"+000", "+0", "+10", "+20", "+30", "+37"}, 4},
      {10, {"+000", "+0", "+10"}, 2},
      {149, {"+000", "+0", "+10", "+20", "+30", "+40", "+50", "+60", "+70", "+80", "+90", "+100", "+110", "+120",
             "+130", "+140", "+149"},
       15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    // SetUp runs again for each row, so the panel starts at "+000" rather than at the preceding
    // amount.
    SetUp();
    EnterLevel();
    const int giftsBefore = OneShots("Gift0");
    EXPECT_EQ(OpenAndCount(c.amount), c.labels);
    EXPECT_TRUE(WatchShown());
    EXPECT_EQ(OneShots("Gift0") - giftsBefore, c.giftSounds);
    EXPECT_EQ(Label(), "+" + std::to_string(c.amount));
  }
}

TEST_F(FreeCoinsGift, EveryOpeningDrawsAnAmountInRange) {
  EnterLevel();
  for (int i = 0; i < 20; ++i) {
    boosters().ShowFreeCoinPanel();
    Frames(1);
    EXPECT_GE(gift().CoinFinal, 10);
    EXPECT_LE(gift().CoinFinal, 149);
    // The two fields must agree after a draw, since the helper above overwrites them as a pair.
    EXPECT_EQ(gift().coinreward, gift().CoinFinal);
    boosters().HideFreeCoinPanel();
    Settle();
  }
}

TEST_F(FreeCoinsGift, AFullAdPaysTheDrawnAmountSavesItAndRefreshesTheCoinLabel) {
  EnterLevel(100);
  AdsController::rewardLoadedForTests = true;
  OpenAndCount(37);
  Tap("FreeCoinsWatchBtn");
  // The tap sets this flag, which ties the coming reward to the free coins. Without it the grant
  // below would prove nothing, hence the assert.
  ASSERT_TRUE(BoosterManager::isWatchVideoForFreeCoins);
  AdsController::GrantPendingRewards();  // the ad closes
  Frames(1);
  // 100 coins plus the 37 drawn. The wallet in memory, the stored value and the label on screen
  // are checked separately, because each could lag behind the others.
  EXPECT_EQ(CoinManager::coin, 137);
  EXPECT_EQ(store().GetInt(stored_keys::COIN), 137);
  EXPECT_EQ(gui().txtCoinmain->text, "137");
  EXPECT_EQ(OneShots("Gift2"), 1);

  // The amount stays until the next draw: a second ad pays it again.
  BoosterManager::isWatchVideoForFreeCoins = true;
  // With no new draw in between, 137 plus the same 37 makes 174. The flag is set by hand because
  // no button is tapped this time.
  AdsController::GrantPendingRewards();
  EXPECT_EQ(CoinManager::coin, 174);
}

TEST_F(FreeCoinsGift, AGrantWithoutADrawPaysAFreshAmount) {
  EnterLevel(0);
  // Zero stands for "nothing drawn yet", the state in which the callback has to draw for itself.
  // The wallet also starts at 0, so the total afterwards is exactly the amount paid.
  ASSERT_EQ(gift().CoinFinal, 0);
  gift().GetCoinCallBack();
  EXPECT_GE(CoinManager::coin, 10);
  EXPECT_LE(CoinManager::coin, 149);
  EXPECT_EQ(CoinManager::coin, gift().CoinFinal);
}

// The pause panel's redeem box, with a code held as if fetched this run from
// our own web services (which a confirm asks whether they are still there).
struct LevelRedeemBox : BoosterLevel {
  // Held in an optional so that the services start after the base fixture is up and stop before it
  // is torn down.
  std::optional<WebServicesOnLoopback> services;
  void SetUp() override {
    BoosterLevel::SetUp();
    services.emplace();
  }
  void TearDown() override {
    services.reset();
    BoosterLevel::TearDown();
  }
  void HoldCode(const std::string& code, const std::string& bonus) {
    auto* manager = world->CreateObject("RedeemCodeManager")->AddComponent<RedeemCodeManager>();
    Frames(3);  // the probe and the fetch are over
    // Written only after the manager's own start has run its course; set earlier, the values could
    // be overwritten by what it fetches.
    manager->_currentCode = code;
    manager->_currentBonus = bonus;
  }
  std::string Confirm(const std::string& typed) {
    gui().RedeemcodeInputField->SetText(typed);
    Tap("btnConfirmRedeem");
    // The text is read before the wait, while the banner still shows this confirm's answer.
    std::string banner = Object("txtRedeemNotification")->GetComponent<eng::UIText>()->text;
    RealSeconds(2.2);  // the banner goes
    return banner;
  }
};

TEST_F(LevelRedeemBox, TheCurrentCodePaysOnceFromThePausePanel) {
  EnterLevel(1000);
  Tap("PauseBtn");
  RealSeconds(0.5);
  // No manager exists yet at this point, and the box answers as if offline although the loopback
  // services are running.
  EXPECT_EQ(Confirm("ABC"), "::::: No Internet Connection :::::");
  HoldCode("ABC", "12000");
  EXPECT_EQ(Confirm(""), "::::: Please enter a redeem code :::::");
  // Lower case matches the held "ABC", so case does not matter, and the stored code keeps the held
  // spelling. The bonus is held as plain digits and shown with a thousands separator.
  EXPECT_EQ(Confirm("abc"), "::::: You have received 12,000 Coins :::::");
  EXPECT_EQ(CoinManager::coin, 13000);
  EXPECT_EQ(store().GetInt(stored_keys::COIN), 13000);
  EXPECT_EQ(store().GetString(stored_keys::isGetRedeem), "ABC");
  EXPECT_EQ(gui().txtCoinmain->text, "13,000");
  EXPECT_EQ(Confirm("ABC"), "::::: Your redeem code is invalid or already used :::::");
  // Still 1,000 plus 12,000; a second payment would have made it 25,000.
  EXPECT_EQ(CoinManager::coin, 13000);
}

TEST_F(LevelRedeemBox, TypedTextReachesTheFieldAndTheBackKeyTakesACharacter) {
  world->AddSystem(std::make_unique<eng::UIEventSystem>(*world));  // as the app has it
  EnterLevel();
  Tap("PauseBtn");
  RealSeconds(0.5);
  eng::UIInputField& field = *gui().RedeemcodeInputField.Get();
  field.Focus();
  eng::InputEvent typed;
  typed.kind = eng::InputEvent::Kind::Text;
  typed.text = "ABCD";
  world->input.Push(typed);
  // Text and key are pushed in separate frames, so the four characters are in the field before the
  // back key removes the last one.
  Frames(1);
  eng::InputEvent back;
  back.kind = eng::InputEvent::Kind::KeyDown;
  back.key = eng::Key::Back;
  world->input.Push(back);
  Frames(1);
  EXPECT_EQ(field.text(), "ABC");
}

}  // namespace
