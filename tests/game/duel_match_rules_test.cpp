// The duel match's rules that take peer data: which published final scores
// are trusted, which map variant a published value shows, which received
// states the mirror accepts; and the score rows and the results table's texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/duel/manger_map_pvp.h"
#include "game/duel/player_control_manager_pvp.h"
#include "game/duel/player_movement_pvp.h"
#include "game/duel/player_overview_panel_pvp.h"
#include "game/duel/score_manager_pvp.h"
#include "game/state/stored_keys.h"
#include "state_test_support.h"

namespace {

// Checks the rules that judge what another phone published, then the scores this phone stores and
// the result rows it shows. Published builds a player from int properties, and Final builds on it
// a complete, consistent final, so the winner cases differ only in who scored what. Most rules are
// called directly on tables of cases; ScoreManagerPVP needs a world, and its results are read back
// from that world's in-memory store.
eng::RoomPlayer Published(std::initializer_list<std::pair<const char*, int32_t>> ints) {
  eng::RoomPlayer p;
  p.actor = 2;
  p.nickname = "Bob";
  for (auto [k, v] : ints) p.props.emplace_back(k, v);
  return p;
}

// A final is present once TotalSco and score are both there and equal: 400 against a score of 100
// is not. It is valid only if all four rows are there too and add up, as 100 + 50 + 0 + 250 = 400,
// below a ceiling that 10000000 breaks.
TEST(DuelFinalScore, TrustsOnlyAConsistentFinal) {
  const struct {
    const char* what;
    eng::RoomPlayer p;
    bool present, valid;
  } cases[] = {
      {"final and rows agree", Published({{"DamageSco", 100}, {"AirSco", 50}, {"FlipSco", 0}, {"BoneSco", 250}, {"TotalSco", 400}, {"score", 400}}), true, true},
      {"score still the running damage", Published({{"DamageSco", 100}, {"AirSco", 50}, {"FlipSco", 0}, {"BoneSco", 250}, {"TotalSco", 400}, {"score", 100}}), false, false},
      {"no total yet", Published({{"score", 100}}), false, false},
      {"rows do not add up", Published({{"DamageSco", 1}, {"AirSco", 0}, {"FlipSco", 0}, {"BoneSco", 0}, {"TotalSco", 999}, {"score", 999}}), true, false},
      {"a row missing", Published({{"DamageSco", 999}, {"AirSco", 0}, {"FlipSco", 0}, {"TotalSco", 999}, {"score", 999}}), true, false},
      {"over the ceiling", Published({{"DamageSco", 10000000}, {"AirSco", 0}, {"FlipSco", 0}, {"BoneSco", 0}, {"TotalSco", 10000000}, {"score", 10000000}}), true, false},
  };
  for (const auto& c : cases) {
    FinalScore f = ReadFinalScore(c.p);
    EXPECT_EQ(f.present, c.present) << c.what;
    EXPECT_EQ(f.valid, c.valid) << c.what;
  }
  eng::RoomPlayer typed = Published({{"DamageSco", 5}, {"AirSco", 0}, {"FlipSco", 0}, {"BoneSco", 0}, {"TotalSco", 5}});
  typed.props.emplace_back("score", 5.0f);  // a float is not the int score
  EXPECT_FALSE(ReadFinalScore(typed).present);
}

// A player whose final score is in: the four rows (all damage here) and the total.
eng::RoomPlayer Final(int32_t actor, const char* nickname, int32_t total) {
  // The whole total sits in the damage row, so the rows add up to it whatever total a case asks
  // for.
  eng::RoomPlayer p = Published({{"DamageSco", total}, {"AirSco", 0}, {"FlipSco", 0}, {"BoneSco", 0},
                                 {"TotalSco", total}, {"score", total}});
  p.actor = actor;
  p.nickname = nickname;
  return p;
}

// A later player must score strictly more to take the lead, so 250 against 250 gives Ann or Bob by
// list order alone; callers that must agree on a tie need the same order. An empty list gives
// actor 0 and still counts as trusted.
TEST(DuelWinner, HighestFinalWinsAndATieGoesToTheFirstListed) {
  const struct {
    const char* what;
    std::vector<eng::RoomPlayer> players;
    int32_t actor;
    const char* nickname;
  } cases[] = {
      {"higher second", {Final(1, "Ann", 10), Final(2, "Bob", 11)}, 2, "Bob"},
      {"higher first", {Final(1, "Ann", 11), Final(2, "Bob", 10)}, 1, "Ann"},
      {"tie", {Final(1, "Ann", 250), Final(2, "Bob", 250)}, 1, "Ann"},
      {"tie, the other listed first", {Final(2, "Bob", 250), Final(1, "Ann", 250)}, 2, "Bob"},
      {"both scored nothing", {Final(1, "Ann", 0), Final(2, "Bob", 0)}, 1, "Ann"},
      {"alone", {Final(1, "Ann", 0)}, 1, "Ann"},
      {"nobody", {}, 0, ""},
  };
  for (const auto& c : cases) {
    WinnerPick pick = PickWinner(c.players);
    EXPECT_EQ(pick.actor, c.actor) << c.what;
    EXPECT_EQ(pick.nickname, c.nickname) << c.what;
    EXPECT_TRUE(pick.trusted) << c.what;
  }
  // A final that is not in yet makes no trusted result.
  EXPECT_FALSE(PickWinner({Final(1, "Ann", 5), Published({{"score", 9}})}).trusted);
}

TEST(DuelMap, PublishedVariantIsRangeChecked) {
  const eng::rooms::Value two = int32_t(2), three = int32_t(3), minus = int32_t(-1), text = std::string("2"),
                          flag = true;
  EXPECT_EQ(MangerMapPVP::VariantFor(&two, 3), 2);
  // With 3 variants the indexes are 0 to 2, so the count itself is already out and falls back to
  // 0.
  EXPECT_EQ(MangerMapPVP::VariantFor(&three, 3), 0);
  EXPECT_EQ(MangerMapPVP::VariantFor(&minus, 3), 0);
  EXPECT_EQ(MangerMapPVP::VariantFor(&text, 3), 0);
  EXPECT_EQ(MangerMapPVP::VariantFor(&flag, 3), 0);
  EXPECT_EQ(MangerMapPVP::VariantFor(nullptr, 3), 0);
}

TEST(DuelStateCheck, RejectsJumpsAndNonsense) {
  // Every case is held against this one state. From its 10, a jump of 9001 is refused at 10.2 and
  // taken at 10.6, while 9000 passes at 10.1. Waiting does not lift the world's bounds: 2e5 is
  // refused even at 20.
  const SyncedState last{0, 0, 0, 10, 10};
  // Comparisons with NaN are false, so a bare test for too great a distance would let it through.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* what;
    SyncedState got;
    bool accepted;
  } cases[] = {
      {"a small step", {5, 3, 0, 10.05, 0}, true},
      {"a far jump at once", {9001, 0, 0, 10.2, 0}, false},
      {"a far jump later", {9001, 0, 0, 10.6, 0}, true},
      {"just within the distance", {9000, 0, 0, 10.1, 0}, true},
      {"not a number", {nan, 0, 0, 10.1, 0}, false},
      {"outside the world", {0, 2e5f, 0, 20, 0}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(PlayerMovementPVP::validateStateOfPlayer(c.got, last), c.accepted) << c.what;
}

struct DuelScoreWorld : ::testing::Test {
  std::unique_ptr<eng::World> world = state_test::MakeWorld(state_test::MemoryStore());
};

TEST_F(DuelScoreWorld, RowsRoundHalfToEvenAndTotalTheirSumOnce) {
  auto* score = world->CreateObject("score")->AddComponent<ScoreManagerPVP>();
  world->Frame(1 / 64.0f);
  score->AirTimeScore.value = 3;
  score->FlipScore.value = 500;
  score->BoneBreakingScore.value = 250;
  score->curScore = 120;
  // The arguments are air time, bones and flips, in that order: 2.5 * 3 = 7.5, 2 * 250 = 500, 1 *
  // 500 = 500. Damage is curScore without a factor, and the total is 8 + 120 + 500 + 500 = 1128.
  score->SetScoreALL(2.5f, 2, 1);
  EXPECT_EQ(world->store().GetInt(stored_keys::airscorePVP, -1), 8);  // 7.5 rounds to 8
  EXPECT_EQ(world->store().GetInt(stored_keys::damagescorePVP, -1), 120);
  EXPECT_EQ(world->store().GetInt(stored_keys::bonebreakingscorePVP, -1), 500);
  EXPECT_EQ(world->store().GetInt(stored_keys::flipscorePVP, -1), 500);
  EXPECT_EQ(world->store().GetInt(stored_keys::totalscorePVP, -1), 1128);
  score->curScore = 9999;
  score->SetScoreALL(9, 9, 9);  // the second finish of a match publishes the same
  EXPECT_EQ(world->store().GetInt(stored_keys::totalscorePVP, -1), 1128);

  // The once-only rule belongs to the ScoreManagerPVP object, not to the store: a second object
  // overwrites the air row with 2.5 * 100 = 250.
  auto* other = world->CreateObject("score2")->AddComponent<ScoreManagerPVP>();
  other->AirTimeScore.value = 100;
  other->SetScoreALL(2.5f, 0, 0);
  EXPECT_EQ(world->store().GetInt(stored_keys::airscorePVP, -1), 250);
}

TEST(DuelResults, RowBeforeAnyScoreShowsLabelsOnly) {
  eng::RoomPlayer p;
  p.actor = 1;
  p.nickname = "<b>Ann</b>";
  const std::vector<std::string> phrases{"DMG", "AIR", "FLIP", "BONE", "TOTAL", "S", "F", "T"};
  auto empty = PlayerResultOverviewPanel::RowTexts(p, phrases);
  ASSERT_EQ(empty.size(), 7u);
  EXPECT_EQ(empty[2], "DMG ");
  // Missing values leave their places empty, so the spaces, brackets and unit stay around nothing.
  EXPECT_EQ(empty[3], "AIR  ( S)");
  EXPECT_EQ(empty[6], "TOTAL ");
  EXPECT_EQ(empty[1], std::string(40, '_'));
  EXPECT_EQ(empty[0].find("<b>"), std::string::npos);  // markup from a peer stays text

  // FlipTi comes without FlipSco, as each value is filled in by itself. 3.0 is written as 3, while
  // 1.25 keeps its decimals.
  p.props = {{"AirSco", int32_t(125)}, {"AirTi", 1.25f}, {"FlipTi", 3.0f}, {"TotalSco", int32_t(125)}};
  auto full = PlayerResultOverviewPanel::RowTexts(p, phrases);
  EXPECT_EQ(full[3], "AIR 125 (1.25 S)");
  EXPECT_EQ(full[4], "FLIP  (3 F)");
  EXPECT_EQ(full[6], "TOTAL 125");
}

}  // namespace
