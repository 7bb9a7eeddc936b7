// The bonus pick game over the end panel, with the game clock stopped: its
// picks from the stored count, the prizes and when they are paid, the draw's
// odds, a prize that ends the game, and the way out once no pick is left.
#include "engine/core/random.h"
#include "game/dialogues/player_dialogue.h"
#include "game/state/fx_sound.h"
#include "game/screens/bonus/mini_game_controller.h"
#include "game/screens/bonus/mini_game_reward.h"
#include "game/screens/bonus/treasure_hunt.h"
#include "game/screens/bonus/treasure_hunt_slot.h"
#include "screens_fixture.h"
#include "state_test_support.h"

namespace {

struct BonusGame : ScreensWorld {
  TreasureHunt& hunt() { return *world->FindObjectOfType<TreasureHunt>(true); }
  MiniGame_Controller& rounds() { return *world->FindObjectOfType<MiniGame_Controller>(true); }
  std::vector<TreasureHunt_Slot*> Chests() { return world->FindObjectsOfType<TreasureHunt_Slot>(true); }
  /// The level with the end panel up and the clock stopped.
  void Panel() {
    StartLevel();
    EndScoredRound();
    UntilEndShow();
  }
  void Open() {
    gui().ShowBonusGame();
    Frames(2);  // the game starts the frame after it shows
  }
  std::string Text(const std::string& name) { return Object(name)->GetComponent<eng::UIText>()->text; }
  void Pick(int chest) { Tap("Chest" + std::to_string(chest)); }
};

TEST_F(BonusGame, ThreePicksAfterTheAdPayTwoPrizesAtOnceAndTheLastAsTheGameCloses) {
  Panel();
  BadLogic::isWatchVideoFreeOpen = true;
  AdsController::GrantPendingRewards();  // the treasure offer's ad closed
  Frames(2);
  ASSERT_TRUE(gui().CanvasBonus->activeSelf());
  EXPECT_EQ(Text("BonusInfoRemaing"), "/3");
  EXPECT_EQ(Text("BonusInfo"), "0");
  EXPECT_EQ(Text("txtBonusRounds"), "3 left");
  for (int pick = 0; pick < 3; ++pick) {
    SCOPED_TRACE(pick);
    TreasureHunt_Slot::isReward = false;
    const int before = CoinManager::coin;
    Pick(pick);
    RealSeconds(0.5);                       // the chest collects its prize
    EXPECT_EQ(Text("BonusInfo"), std::to_string(pick + 1));
    EXPECT_EQ(store().GetInt("numOpen"), 2 - pick);
    const int prize = GUIManager::bonuscoins;
    if (prize > 0) {
      EXPECT_GE(prize, 50);
      EXPECT_LE(prize, pick < 2 ? 499 : 199);
    }
    if (pick < 2) {
      EXPECT_EQ(CoinManager::coin, before + prize);  // at once
      RealSeconds(0.5);
    } else {
      EXPECT_EQ(CoinManager::coin, before);  // after the closing
      RealSeconds(1.4);  // 1.5 s after the pick was paid
      EXPECT_TRUE(gui().CanvasBonus->activeSelf());
      EXPECT_FALSE(Button("btnBonusClose"));  // closing by itself: no close control meanwhile
      RealSeconds(0.11);
      EXPECT_FALSE(gui().CanvasBonus->activeSelf());
      EXPECT_EQ(CoinManager::coin, before + prize);
      EXPECT_EQ(endPanel().FinishPopup->localScale, (eng::Vec2{1, 1}));
    }
  }
  EXPECT_EQ(world->time.timeScale, 0);
}

TEST_F(BonusGame, APrizeDrawsFromTheSmallerRangeOnTheLastPick) {
  Panel();
  int lowMax = 0, highMax = 0, lowMin = 1000, highMin = 1000;
  for (int i = 0; i < 400; ++i) {
    const int picksLeft = i % 2 ? 1 : 3;
    store().SetInt("numOpen", picksLeft);
    TreasureHunt_Slot::isReward = true;
    gui().ClickBonus();
    (picksLeft == 1 ? lowMax : highMax) = std::max(picksLeft == 1 ? lowMax : highMax, GUIManager::bonuscoins);
    (picksLeft == 1 ? lowMin : highMin) = std::min(picksLeft == 1 ? lowMin : highMin, GUIManager::bonuscoins);
  }
  EXPECT_GE(lowMin, 50);
  EXPECT_LE(lowMax, 199);
  EXPECT_GT(lowMax, 150);
  EXPECT_GE(highMin, 50);
  EXPECT_LE(highMax, 499);
  EXPECT_GT(highMax, 300);
  // A pick from an empty chest pays nothing.
  TreasureHunt_Slot::isReward = false;
  store().SetInt("numOpen", 3);
  gui().ClickBonus();
  EXPECT_EQ(GUIManager::bonuscoins, 0);
}

// The closing's coin drop (its sound and the coin particles) follows the
// prizes of the picks before the last one only: a prize won on the closing
// pick is paid without it.
TEST_F(BonusGame, TheClosingCoinDropFollowsOnlyTheEarlierPicksPrizes) {
  struct Case {
    std::vector<bool> prizes;  // per pick, in order; the last pick closes the game
    bool coinDrop;
  } cases[] = {{{false, false, true}, false}, {{true, false, false}, true}, {{false, true, true}, true},
               {{false, false, false}, false}, {{true}, false}, {{false}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.prizes));
    Panel();
    const int drops = OneShots(std::string(FXSound::instance->CoinDrop->name()));
    store().SetInt("numOpen", int(c.prizes.size()));
    Open();
    eng::GameObject* particles = PlayerDialogue::Instance ? PlayerDialogue::Instance->Coins.Get() : nullptr;
    ASSERT_NE(particles, nullptr);
    particles->SetActive(false);
    const int before = CoinManager::coin;
    int paid = 0;
    for (bool prize : c.prizes) {
      TreasureHunt_Slot::isReward = prize;
      gui().ClickBonus();
      paid += GUIManager::bonuscoins;
      EXPECT_EQ(GUIManager::bonuscoins > 0, prize);
      Frames(1);
    }
    ASSERT_TRUE(Until([this] { return !gui().CanvasBonus->activeSelf(); }, 3));
    Frames(1);
    EXPECT_EQ(CoinManager::coin, before + paid);  // every prize is paid all the same
    EXPECT_EQ(OneShots(std::string(FXSound::instance->CoinDrop->name())) - drops, c.coinDrop ? 1 : 0);
    EXPECT_EQ(particles->activeSelf(), c.coinDrop);
  }
}

TEST_F(BonusGame, OneOpeningAfterALevelStartHasOnePickAndASecondOpeningOnlyAWayOut) {
  Panel();
  gui().TransitionObj->SetActive(true);
  store().SetInt("isItem", 5);
  Open();
  EXPECT_EQ(Text("BonusInfoRemaing"), "/1");
  EXPECT_FALSE(Button("btnBonusClose"));
  Pick(4);
  RealSeconds(0.5);
  EXPECT_EQ(store().GetInt("numOpen"), 0);
  Pick(5);  // no free pick left, and no way to pay for one
  RealSeconds(0.1);
  EXPECT_TRUE(Object("Chest5")->GetComponent<TreasureHunt_Slot>()->_ClosedState->activeSelf());
  ASSERT_TRUE(Until([this] { return !gui().CanvasBonus->activeSelf(); }, 2));
  EXPECT_TRUE(endPanel().FinishPopup->localScale == (eng::Vec2{1, 1}));

  Open();  // again in the same scene: no pick at all
  EXPECT_EQ(Text("BonusInfoRemaing"), "/0");
  EXPECT_EQ(Text("txtBonusRounds"), "10 coins for another chance");
  ASSERT_TRUE(Button("btnBonusClose"));
  Pick(0);
  EXPECT_TRUE(Object("Chest0")->GetComponent<TreasureHunt_Slot>()->_ClosedState->activeSelf());
  Tap("btnBonusClose");
  EXPECT_FALSE(gui().CanvasBonus->activeSelf());
}

TEST_F(BonusGame, APrizeThatEndsTheGameStopsItsRoundsAndShowsTheWayOut) {
  Panel();
  store().SetInt("numOpen", 3);
  Open();
  for (const char* name : {"Prize1", "Prize2", "Prize3"}) hunt().SetRewardPriority(name, 0);
  hunt().SetRewardPriority("Prize1", 1000);  // as good as certain
  Object("Prize1")->GetComponent<MiniGame_Reward>()->_EndGame = true;
  Pick(0);
  RealSeconds(0.5);
  EXPECT_TRUE(Object("Prize1")->activeSelf());
  EXPECT_FALSE(rounds().mIsPlaying);
  EXPECT_TRUE(Button("btnBonusClose"));
  Pick(1);  // the game is over: nothing opens
  RealSeconds(1.2);
  EXPECT_TRUE(Object("Chest1")->GetComponent<TreasureHunt_Slot>()->_ClosedState->activeSelf());
  EXPECT_EQ(store().GetInt("numOpen"), 2);
}

// The draw in a game of its own: N chests, K prizes of weight 1; the first
// pick wins with K / (K + max(0, N - 1 - K)).
TEST(BonusGameDraw, TheFirstPickWinsAsOftenAsThePrizesWeighAgainstTheEmptyChests) {
  struct Case {
    int chests, prizes;
    double rate;
  };
  const Case cases[] = {{6, 1, 0.2}, {6, 3, 0.6}, {3, 3, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.chests << " chests, " << c.prizes << " prizes");
    auto world = state_test::MakeWorld(state_test::MemoryStore());
    world->random.Seed(11);
    auto* root = world->CreateObject("Game");
    auto* hunt = root->AddComponent<TreasureHunt>();
    auto* controller = root->AddComponent<MiniGame_Controller>();
    controller->_StartGameOnEnable = false;
    hunt->_Controller = controller;
    controller->_Game = hunt;
    auto* slots = world->CreateObject("Slots", root);
    for (int i = 0; i < c.chests; ++i) {
      auto* slot = world->CreateObject("Chest" + std::to_string(i), slots)->AddComponent<TreasureHunt_Slot>();
      slot->_TimeCollectReward = slot->_TimeNewRound = -1;  // no waits, no pay: only the draw
    }
    auto* rewards = world->CreateObject("Rewards", root);
    for (int i = 0; i < c.prizes; ++i) world->CreateObject("Prize" + std::to_string(i), rewards)->AddComponent<MiniGame_Reward>();
    hunt->_Slots = slots;
    hunt->_Rewards = rewards;
    world->Frame(0.01f);
    const int trials = 4000;
    int wins = 0;
    for (int t = 0; t < trials; ++t) {
      hunt->SetupGame();
      TreasureHunt_Slot* first = hunt->mSlots.front().Get();
      hunt->mCurrentSlot = first;
      hunt->StartRound();
      wins += bool(first->mReward);
    }
    EXPECT_NEAR(double(wins) / trials, c.rate, 0.03);
  }
}

}  // namespace
