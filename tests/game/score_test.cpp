// Scoring a round: the rows and their texts, coins and the wallet, the best
// score per map, the lifetime totals and custom levels.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/play/score/score_manager.h"
#include "game/services/ads_controller.h"
#include "game/state/bad_logic.h"
#include "game/state/coin_manager.h"

namespace {

// The two divisors show at the edges: 809 points buy one coin without a rewarded ad, 404 with one.
// From 15000 coins on the rows fit another rule, 15000 plus total / 100000. So 6060000 / 404
// reaches 15000 and pays 15000 + 60 = 15060, while 12135000 / 809 pays 15000 + 121 = 15121.
TEST(ScoreCoins, DivisionsAndTheCap) {
  struct Case {
    int total;
    bool ad;
    int coins;
  };
  const Case cases[] = {
      {0, false, 0},        {808, false, 0},         {809, false, 1},         {403, true, 0},
      {404, true, 1},       {6059999, true, 14999},  {6060000, true, 15060},  {12134999, false, 14999},
      {12135000, false, 15121}, {INT_MAX, true, 36474},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    EXPECT_EQ(CoinsForTotal(c.total, c.ad), c.coins);
  }
}

// Each test gets a fresh world and in-memory store, but the map, custom-level flag, ad flag and
// wallet are statics that outlive the world. SetUp therefore sets them again, with map 3 and 100
// coins as the starting point for the expected keys and sums.
struct ScoreFixture : ::testing::Test {
  eng::World world;
  ScoreManager* score = nullptr;
  eng::GameObject* like = nullptr;

  void SetUp() override {
    world.SetStore(eng::KeyValueStore::OpenInMemory().store);
    BadLogic::nameMap = 3;
    BadLogic::isPlayCustomize = false;
    AdsController::rewardLoadedForTests = false;
    CoinManager::coin = 100;
  }
  // Puts the statics back so that tests from other files in the same process don't inherit map 3,
  // a custom level or a loaded ad.
  void TearDown() override {
    BadLogic::nameMap = 0;
    BadLogic::isPlayCustomize = false;
    AdsController::rewardLoadedForTests = false;
  }
  /// The scene's score manager with the given row weights, after its first frame.
  void Start(float air = 100, float bone = 250, float flip = 500, float vehicle = 300) {
    // The weights are set inside the builder because component hooks run after it returns. The
    // last number of each row is its index in score->texts, so flips are text 3 and bones text 4.
    world.Build("ScoreManager", [&](eng::GameObject& o) {
      score = o.AddComponent<ScoreManager>();
      score->CoinEarned = {0, 0, 0};
      score->DamageScore = {0, 0, 1};
      score->AirTimeScore = {air, 0, 2};
      score->FlipScore = {flip, 0, 3};
      score->BoneBreakingScore = {bone, 0, 4};
      score->VehicleBreakingScore = {vehicle, 0, 5};
      like = o.world().CreateObject("Like", &o);
      score->LikeAnimator = like;
    });
    world.Frame(1 / 64.0f);
  }
  eng::KeyValueStore& store() { return world.store(); }
};

// SetScoreALL takes air, bones, flips, vehicles, which is not the order of the texts. With the
// default weights the total is 2000 + 312 + 500 + 500 + 0 = 3312. The seeded AirTime of 10 shows
// that lifetime totals are added to, not replaced.
TEST_F(ScoreFixture, RowsTotalCoinsAndKeys) {
  store().SetFloat("AirTime", 10);
  Start();
  EXPECT_FALSE(like->activeSelf());
  score->SetScore(1234);
  score->SetScore(766);
  ASSERT_TRUE(score->checkScore());
  score->SetScoreALL(3.125f, 2, 1, 0);  // 3.125 s rounds to 3.12 (ties to even)
  EXPECT_EQ(score->texts, (std::vector<std::string>{"4", "2000", "312 (3.12 SECONDS)", "500 (1 FLIPS)",
                                                    "500 (2 TIMES)", "0 (0 TIMES)"}));
  EXPECT_EQ(score->totalScore, 3312);
  EXPECT_FLOAT_EQ(score->AirTimeScore.times, 3.12f);
  EXPECT_EQ(score->coinEarned, 4);  // 3312 / 809
  EXPECT_EQ(CoinManager::coin, 104);
  EXPECT_EQ(store().GetInt("COIN"), 104);
  // The best-score key is the map number followed by BESTSCORE, here for map 3.
  EXPECT_EQ(store().GetInt("3BESTSCORE"), 3312);
  EXPECT_TRUE(score->isnewbestscore);
  EXPECT_FLOAT_EQ(store().GetFloat("AirTime"), 13.12f);
  EXPECT_FLOAT_EQ(store().GetFloat("BoneBreaking"), 2);
  EXPECT_FLOAT_EQ(store().GetFloat("FlipTime"), 1);
  EXPECT_FLOAT_EQ(store().GetFloat("VehicleBreaking"), 0);
}

// The four products end in .5. Rounding half up would give 3, 1, 2, 3 and cutting off the fraction
// 2, 0, 1, 2, so the expected 2, 0, 2, 2 in argument order fits neither.
TEST_F(ScoreFixture, RowPointsRoundHalfToEven) {
  Start(/*air=*/1, /*bone=*/0.5f, /*flip=*/0.5f, /*vehicle=*/0.5f);
  score->SetScore(1);
  score->SetScoreALL(2.5f, 1, 3, 5);  // 2.5 → 2, 0.5 → 0, 1.5 → 2, 2.5 → 2
  EXPECT_EQ(score->texts[2], "2 (2.5 SECONDS)");
  EXPECT_EQ(score->texts[4], "0 (1 TIMES)");
  EXPECT_EQ(score->texts[3], "2 (3 FLIPS)");
  EXPECT_EQ(score->texts[5], "2 (5 TIMES)");
  EXPECT_EQ(score->totalScore, 1 + 2 + 0 + 2 + 2);
}

TEST_F(ScoreFixture, CoinsWithAndWithoutARewardedAd) {
  struct Case {
    int damage;
    bool ad;
    const char* row;
  };
  for (Case c : {Case{808, false, "0"}, Case{809, false, "1"}, Case{404, true, "1"}, Case{6060000, true, "15060"}}) {
    SCOPED_TRACE(c.damage);
    AdsController::rewardLoadedForTests = c.ad;
    Start(0, 0, 0, 0);
    // The wallet keeps growing from case to case in this one world, so the test compares the
    // difference and not the balance.
    int before = CoinManager::coin;
    score->SetScore(c.damage);
    score->SetScoreALL(0, 0, 0, 0);
    EXPECT_EQ(score->texts[0], c.row);
    EXPECT_EQ(CoinManager::coin - before, std::stoi(c.row));
    EXPECT_EQ(store().GetInt("COIN"), CoinManager::coin);
  }
}

// The stored value is 5000 before and after a tie, so the isnewbestscore flag is what tells a tie
// from a miss.
TEST_F(ScoreFixture, BestScoreTiesCountAndLowerTotalsLeaveIt) {
  store().SetInt("3BESTSCORE", 5000);
  Start(0, 0, 0, 0);
  EXPECT_EQ(score->bestScore, 5000);
  score->SetScore(4999);
  score->SetScoreALL(0, 0, 0, 0);
  EXPECT_FALSE(score->isnewbestscore);
  EXPECT_EQ(store().GetInt("3BESTSCORE"), 5000);

  // A second try on the same manager needs this reset, since SetScore adds to curScore: without it
  // the tie would start from 4999.
  score->_resetScore();
  EXPECT_EQ(score->curScore, 0);
  EXPECT_EQ(score->totalScore, 0);
  score->SetScore(5000);
  score->SetScoreALL(0, 0, 0, 0);
  EXPECT_EQ(score->totalScore, 5000);  // the reset left nothing of the first try
  EXPECT_TRUE(score->isnewbestscore);
  EXPECT_EQ(store().GetInt("3BESTSCORE"), 5000);

  score->NewBestOnAnimation();
  EXPECT_TRUE(like->activeSelf());
  score->HideNewBestAnimation();
  EXPECT_FALSE(score->isnewbestscore);
}

// Played as a normal level this round would total 50000 + 200 + 250 + 500 + 300 = 51250, pay 63
// coins and beat the record of 10. The points row still shows the damage, while the coin row shows
// dashes.
TEST_F(ScoreFixture, ACustomLevelPaysNothingAndKeepsEveryRecord) {
  store().SetInt("3BESTSCORE", 10);
  BadLogic::isPlayCustomize = true;
  Start();
  score->SetScore(50000);
  score->SetScoreALL(2, 1, 1, 1);
  EXPECT_EQ(score->texts[0], "---");
  EXPECT_EQ(score->texts[1], "50000");
  EXPECT_EQ(CoinManager::coin, 100);
  EXPECT_EQ(store().GetInt("COIN"), 100);
  // The custom level would otherwise take over map 3's record.
  EXPECT_EQ(store().GetInt("3BESTSCORE"), 10);
  EXPECT_FALSE(score->isnewbestscore);
  for (const char* key : {"AirTime", "BoneBreaking", "FlipTime", "VehicleBreaking"}) EXPECT_FALSE(store().HasKey(key)) << key;
}

// The second SetScore would pass INT_MAX by 590, the row points would add 115000 more, and the
// wallet starts 5 below the limit. Each of these sums has to stop at INT_MAX, because a wrapped
// one would turn negative.
TEST_F(ScoreFixture, SumsSaturateInsteadOfWrapping) {
  Start();
  score->SetScore(INT_MAX - 10);
  score->SetScore(600);
  EXPECT_EQ(score->curScore, INT_MAX);
  score->SetScoreALL(100, 100, 100, 100);
  EXPECT_EQ(score->totalScore, INT_MAX);
  EXPECT_EQ(score->coinEarned, 36474);
  CoinManager::coin = INT_MAX - 5;
  score->_resetScore();
  score->SetScore(INT_MAX);
  score->SetScoreALL(0, 0, 0, 0);
  EXPECT_EQ(CoinManager::coin, INT_MAX);
}

}  // namespace
