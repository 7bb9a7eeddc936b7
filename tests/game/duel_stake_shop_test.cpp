// The duel's stake and pause penalty, its screen-fit tables, and its character
// shop: the name table, buying, and choosing only an owned character.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "game/content/duel/duel_settings.h"
#include "game/duel/character_manager_pvp.h"
#include "game/duel/duel_stake.h"
#include "game/duel/item_character_sripts_pvp.h"
#include "game/state/coin_manager.h"
#include "game/state/stored_keys.h"
#include "state_test_support.h"

namespace {

// A win pays the whole balance again, 1001 + 1001, or half rounded down, 500, when one player is
// left. A loss takes that same 500. The completed rows fit one coin for each whole 405 points: 404
// gives 0, 810 gives 2, 4050 gives 10. At the top the balance stops at INT32_MAX while the amount
// still reports the full sum: INT32_MAX / 2 + 10 doubled would be 19 too many. Unknown text
// changes nothing, even with a total of 810.
TEST(DuelStake, SettlesEachOutcome) {
  struct Case {
    const char* text;
    int32_t coin;
    int playersLeft;
    int32_t total;
    int32_t coinAfter, amount;
  } cases[] = {
      {"!!! YOU WIN !!!", 1001, 2, 0, 2002, 1001},      // the opponent stayed
      {"!!! you win !!!", 1001, 1, 0, 1501, 500},       // the opponent left: half
      {"!!! YOU LOSE !!!", 1001, 2, 0, 501, 500},
      {"BROKEN COMPLETED!", 1001, 1, 404, 1001, 0},
      {"broken completed!", 1001, 1, 810, 1003, 2},
      {"!!! YOU WIN !!!", INT32_MAX / 2 + 10, 2, 0, INT32_MAX, INT32_MAX / 2 + 10},  // saturates
      {"BROKEN COMPLETED!", INT32_MAX - 1, 1, 4050, INT32_MAX, 10},
      {"something else", 1001, 2, 810, 1001, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    duel::Settlement s = duel::SettleStake(duel::OutcomeOf(c.text), c.coin, c.playersLeft, c.total);
    EXPECT_EQ(s.coin, c.coinAfter);
    EXPECT_EQ(s.amount, c.amount);
  }
  // Case is ignored but nothing else is: one trailing space makes it no outcome.
  EXPECT_EQ(duel::OutcomeOf("!!! YOU WIN !!! "), 0);
}

// Odd balances round up, and the second call takes the first one's result: 1001 gives 501, then
// 251.
TEST(DuelStake, EachPauseTakesHalf) {
  EXPECT_EQ(duel::PausePenalty(1001), 501);
  EXPECT_EQ(duel::PausePenalty(501), 251);
  EXPECT_EQ(duel::PausePenalty(0), 0);
}

// The wide ratios are a list of exact values, not a threshold: 2.06 and 2.11 shrink to 0.85 while
// 2.08 and 2.1 between them do not. A stored 0 gets the ordinary scale.
TEST(DuelScreenFit, WideRatiosShrinkTheMatchAndResults) {
  const struct {
    float stored;
    float scale;
  } panel[] = {{2.0f, 0.85f}, {2.06f, 0.85f}, {2.11f, 0.85f}, {2.16f, 0.85f}, {2.17f, 0.85f},
               {1.78f, 0.95f}, {2.08f, 0.95f}, {2.1f, 0.95f}, {0, 0.95f}};
  for (auto c : panel) EXPECT_FLOAT_EQ(content::duel::MatchPanelScale(c.stored), c.scale) << c.stored;

  // Here the ratio is worked out from the pixels and rounded to two decimals before the lookup, so
  // 2250 x 1080 becomes 2.08 and misses the list. A height of 0 gets the ordinary placement.
  const struct {
    int w, h;
    float x, scale;
  } results[] = {{2160, 1080, 545, 0.85f},  // 2.00
                 {2220, 1080, 545, 0.85f},  // 2.0555 rounds to 2.06
                 {2340, 1080, 545, 0.85f},  // 2.1666 rounds to 2.17
                 {1920, 1080, 608, 0.95f},
                 {2250, 1080, 608, 0.95f},  // 2.0833
                 {100, 0, 608, 0.95f}};
  for (auto c : results) {
    content::duel::Placement p = content::duel::ResultContentPlacement(c.w, c.h);
    EXPECT_FLOAT_EQ(p.x, c.x) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(p.scale, c.scale) << c.w << "x" << c.h;
  }
}

// Names must match exactly, in case and spacing. An unknown name gives 0, which is also the index
// of STICK MAN, so a caller cannot tell the two apart.
TEST(DuelShop, NameTable) {
  const struct {
    const char* name;
    int index;
  } cases[] = {{"STICK MAN", 0},    {"STICK ZOMBIE", 1}, {"STICK HULK", 3}, {"STICK VISION", 10},
               {"STICK NINJA", 11}, {"stick hulk", 0},   {"STICK  HULK", 0}, {"", 0}, {"STICK PIRATE", 0}};
  for (auto c : cases) EXPECT_EQ(CharacterManagerPVP::_GetIndex(c.name), c.index) << c.name;
}

struct DuelShopWorld : ::testing::Test {
  std::unique_ptr<eng::World> world = state_test::MakeWorld(state_test::MemoryStore());

  // The button and the label are wired up before SetInfo, which decides at once whether the unlock
  // button shows; the tests read that state without running a frame.
  itemCharacterSriptsPVP* Item(const std::string& name, int price) {
    auto* o = world->CreateObject("item " + name);
    auto* item = o->AddComponent<itemCharacterSriptsPVP>();
    auto* unlock = world->CreateObject("unlock", o);
    item->btnUnlock = unlock->AddComponent<eng::UIButton>();
    item->txtName = world->CreateObject("name", o)->AddComponent<eng::UIText>();
    item->SetInfo(ITEM_CHARACTERPVP{{}, name, price});
    return item;
  }
  // The balance is static and outlives each test's world, so a test sets it before relying on it.
  void Wallet(int coins) {
    CoinManager::coin = coins;
    CoinManager::UpCoin();
  }
};

TEST_F(DuelShopWorld, StickManIsOwnedAndAPurchaseNeedsThePrice) {
  auto* man = Item("STICK MAN", 0);
  EXPECT_TRUE(man->unlocked);
  EXPECT_FALSE(man->btnUnlock->gameObject().activeSelf());

  // One coin short of the price: the refused purchase must leave the balance, the flag and the
  // stored key as they were.
  Wallet(1999);
  auto* hulk = Item("STICK HULK", 2000);
  EXPECT_TRUE(hulk->btnUnlock->gameObject().activeSelf());
  hulk->ClickUnlock();
  EXPECT_FALSE(hulk->unlocked);
  EXPECT_EQ(world->store().GetInt(stored_keys::COIN, -1), 1999);
  EXPECT_EQ(world->store().GetInt("STICK HULKunlocked", 0), 0);

  // Exactly the price is enough and leaves 0.
  Wallet(2000);
  hulk->ClickUnlock();
  EXPECT_TRUE(hulk->unlocked);
  EXPECT_EQ(world->store().GetInt(stored_keys::COIN, -1), 0);
  EXPECT_EQ(world->store().GetInt("STICK HULKunlocked", 0), 1);
  EXPECT_FALSE(hulk->btnUnlock->gameObject().activeSelf());
}

TEST_F(DuelShopWorld, OnlyAnOwnedCharacterIsChosen) {
  auto* manager = world->CreateObject("CharacterManagerPVP")->AddComponent<CharacterManagerPVP>();
  world->store().SetInt(stored_keys::GetCharacterNumber, 0);
  manager->ChangeCharacter("STICK NINJA");  // not bought
  EXPECT_EQ(world->store().GetInt(stored_keys::GetCharacterNumber, -1), 0);
  // Ownership is the name followed by "unlocked" in the store. Writing it directly is enough for
  // the next call, so the manager does not hold on to its earlier refusal.
  world->store().SetInt("STICK NINJAunlocked", 1);
  manager->ChangeCharacter("STICK NINJA");
  EXPECT_EQ(world->store().GetInt(stored_keys::GetCharacterNumber, -1), 11);
  manager->ChangeCharacter("NOBODY");  // falls back to the stick man, always owned
  EXPECT_EQ(world->store().GetInt(stored_keys::GetCharacterNumber, -1), 0);
}

}  // namespace
