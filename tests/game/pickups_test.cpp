// Coins and items of a level: which groups show, the coin flight and its pay,
// the item record and its counters, the magnet pull and the item banners.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "game/content/layers.h"
#include "game/content/maps/map_layouts.h"
#include "game/play/pickups/coin_controller.h"
#include "game/play/pickups/item_control_manager.h"
#include "game/play/pickups/item_manager.h"
#include "game/play/pickups/item_random.h"
#include "game/play/pickups/move_item.h"
#include "game/play/pickups/tween_sprite.h"
#include "game/play/ragdoll/player_movement.h"
#include "game/state/data_manager.h"
#include "screens_fixture.h"

namespace {

// Starts a level with a chosen ad state and play count, then finds its coins and items by type.
// Most tests call the trigger handlers directly with a made-up body part, and a few let the
// physics produce the contact.
struct PickupLevel : ScreensWorld {
  /// Map 1 carries pickups; `playTimes` is the play counter before this level.
  void Start(bool adLoaded, int playTimes) {
    // All three settings must be in place before StartLevel, since the start decides from them
    // which groups to show.
    AdsController::rewardLoadedForTests = adLoaded;
    store().SetInt("PlayTimes", playTimes);
    BadLogic::nameMap = 1;
    StartLevel();
  }
  ItemControlManager& control() { return *world->FindObjectOfType<ItemControlManager>(true); }
  // Counts active groups. The references are dereferenced unchecked, so each group in the list
  // must still exist.
  static int Shown(const std::vector<eng::Ref<eng::GameObject>>& groups) {
    int n = 0;
    for (auto& g : groups) n += g->activeSelf();
    return n;
  }
  /// A stand-in body part with the tag and layer the pickups check.
  eng::Collider2D& Part(const std::string& tag, int layer = content::kLayerPlayer) {
    // The part is created without a parent and is never moved, because the tests hand it to
    // OnTriggerEnter themselves.
    auto* o = world->CreateObject("part", nullptr);
    o->tag = tag;
    o->layer = layer;
    return *o->AddComponent<eng::CircleCollider2D>(0.2f);
  }
  CoinController* FirstCoin() {
    // Returns the first coin found, or null when the level shows none. Tests that need a coin
    // therefore start with a ready ad and an earlier play, and assert on the result.
    for (auto* c : world->FindObjectsOfType<CoinController>()) return c;
    return nullptr;
  }
  ItemManager* ShownItem() {
    for (auto* i : world->FindObjectsOfType<ItemManager>()) return i;
    return nullptr;
  }
  int BannerCopies() {
    int n = 0;
    // The banner template carries a TweenSprite too. The name suffix picks out only the copies
    // made for showing.
    for (auto& o : world->objects()) n += o->GetComponent<TweenSprite>() && o->name.find("(Clone)") != std::string::npos;
    return n;
  }
};

TEST_F(PickupLevel, GroupsShowOnlyWithAReadyAdAndTheFirstPlayGetsTheLastGroupWithoutCoins) {
  struct Case {
    bool ad;
    int playTimesBefore;
    int itemsShown, coinsShown;
    bool lastGroupOnly;
  };
  // Without a ready ad nothing shows, whatever the play count. With one, a single item group
  // shows. The first play gets no coins, and a later play gets three coin groups.
  for (const Case c : {Case{false, 0, 0, 0, false}, Case{false, 7, 0, 0, false}, Case{true, 0, 1, 0, true},
                       Case{true, 7, 1, 3, false}}) {
    SCOPED_TRACE(testing::Message() << "ad " << c.ad << " plays " << c.playTimesBefore);
    SetUp();
    Start(c.ad, c.playTimesBefore);
    ItemControlManager& m = control();
    ASSERT_EQ(m.itemGroup.size(), 4u);
    // The level start has already counted this play, hence the one more.
    EXPECT_EQ(DataManager::Instance->PlayTimes(), c.playTimesBefore + 1);
    EXPECT_EQ(Shown(m.itemGroup), c.itemsShown);
    EXPECT_EQ(Shown(m.itemCoins), c.coinsShown);
    if (c.lastGroupOnly) { EXPECT_TRUE(m.itemGroup.back()->activeSelf()); }
    if (c.itemsShown) {
      // The stored name is the item the shown spot shows.
      ItemRandom* spot = world->FindObjectOfType<ItemRandom>();
      ASSERT_NE(spot, nullptr);
      // Starts at -1 for none, takes the index of the first active item, and falls to -2 at a
      // second one. With items 0 and 2 active it goes -1, 0, -2. The check for zero or more thus
      // rejects both none and several.
      int shown = -1;
      for (size_t k = 0; k < spot->items.size(); ++k)
        if (spot->items[k]->activeSelf()) shown = shown == -1 ? int(k) : -2;
      ASSERT_GE(shown, 0) << "exactly one item shows";
      EXPECT_EQ(store().GetString("iteamname"), ItemRandom::kItemNames[size_t(shown)]);
      // The default of -1 tells a missing key from a stored 0, which stands here before an item
      // has been taken.
      EXPECT_EQ(store().GetInt("isItem", -1), 0);
    }
  }
}

TEST_F(PickupLevel, ACoinTouchedByTheHeadFliesForAboutOneScaledSecondAndPaysFiveOnce) {
  Start(true, 7);
  CoinController* coin = FirstCoin();
  ASSERT_NE(coin, nullptr);
  ASSERT_NE(coin->endCoinPositon.Get(), nullptr);
  eng::Collider2D& head = Part("Head");
  const int before = CoinManager::coin;
  coin->OnTriggerEnter(head);
  coin->OnTriggerEnter(head);  // a second touch while flying changes nothing
  // Taken from game time and not from the frame count, because the flight is measured in scaled
  // seconds.
  const float start = world->time.time;
  ASSERT_TRUE(Until([&] { return !coin->gameObject().activeSelf(); }, 3));
  EXPECT_NEAR(world->time.time - start, 1.0f, 0.05f);
  EXPECT_EQ(CoinManager::coin, before + 5);
  EXPECT_EQ(store().GetInt("COIN"), before + 5);
  // A touch after the coin has gone must not start a second flight. 80 frames last longer than the
  // one-second flight, so a second payment would have arrived by the check.
  coin->OnTriggerEnter(head);
  Frames(80);
  EXPECT_EQ(CoinManager::coin, before + 5);
}

// The coin lands where the player sees the wallet: under the coin counter,
// also with the camera moved and zoomed out since the level started.
TEST_F(PickupLevel, ACollectedCoinEndsItsFlightOnTheCoinCounter) {
  Start(true, 7);
  CoinController* coin = FirstCoin();
  ASSERT_NE(coin, nullptr);
  eng::Camera* camera = world->mainCamera();
  // Camera position and zoom change before the touch, so a flight aimed at the counter's place
  // from the level start would miss it.
  camera->gameObject().SetPosition(camera->gameObject().position() + eng::Vec2{6, 2});
  camera->orthographicSize = 14;
  coin->OnTriggerEnter(Part("Head"));
  eng::Vec2 last;
  ASSERT_TRUE(Until([&] {
    // Activity is tested before the position is stored, so last keeps where the coin was on its
    // final visible frame.
    if (!coin->gameObject().activeSelf()) return true;
    last = coin->gameObject().position();
    return false;
  }, 3));
  // The coin lives in world units and the counter in screen units. The position is converted
  // through the camera as it is now, so that the two can be compared.
  eng::Vec2 onScreen = camera->View(world->screenWidth(), world->screenHeight()).ToScreen(last);
  eng::Rect counter = Object("CoinBox")->GetComponent<eng::UIRect>()->screenRect();
  EXPECT_TRUE(counter.Contains(onScreen)) << "the coin ended at " << onScreen.x << ", " << onScreen.y;
}

// Every map counts a play when it starts, the first map (which carries no
// coins or items) too, so the first-play choice of pickups happens once.
TEST_F(PickupLevel, EveryMapCountsItsPlays) {
  for (size_t map = 0; map < content::NormalMaps().size(); ++map) {
    SCOPED_TRACE(testing::Message() << "map " << map);
    SetUp();
    store().SetInt("PlayTimes", 3);
    BadLogic::nameMap = int(map);
    StartLevel();
    EXPECT_EQ(DataManager::Instance->PlayTimes(), 4);
  }
}

TEST_F(PickupLevel, OnlyTheRagdollsLayersPickUpCoinsThroughThePhysics) {
  Start(true, 7);
  CoinController* coin = FirstCoin();
  ASSERT_NE(coin, nullptr);
  // Places a weightless body right on the coin, gives the physics four frames to report the
  // contact, and removes the body so that the next layer is tested alone.
  auto drop = [&](int layer) {
    auto* o = world->CreateObject("body", nullptr);
    o->layer = layer;
    o->SetPosition(coin->gameObject().position());
    o->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
    o->AddComponent<eng::CircleCollider2D>(0.3f);
    Frames(4);
    world->Destroy(o);
    Frames(1);
  };
  // The layers that must be ignored come first. Once the coin has been triggered the flag would
  // already be set, and a later check for false would mean nothing.
  drop(content::kLayerProjectile);
  drop(0);
  EXPECT_FALSE(coin->checkTrigger) << "an arrow or a meteor took the coin";
  drop(content::kLayerPlayer);
  EXPECT_TRUE(coin->checkTrigger);
}

TEST_F(PickupLevel, ATakenItemRecordsItsValueCountsItAndPlaysItsBanners) {
  struct Case {
    ItemType type;
    int isItem;
    int (DataManager::*counter)() const;
    int banners;
  };
  // Each case pairs the item with the value stored under isItem, its counter and its number of
  // banners. Discount1 has no counter, hence the null member pointer.
  for (const Case c : {Case{ItemType::Diamond3, 3, &DataManager::Diamond3, 2},
                       Case{ItemType::UnlockMaps, 6, &DataManager::FreeMaps, 2},
                       Case{ItemType::Discount1, 0, nullptr, 1}}) {
    SCOPED_TRACE(int(c.type));
    SetUp();
    Start(true, 7);
    ItemManager* item = ShownItem();
    ASSERT_NE(item, nullptr);
    // The level picks its shown item itself, so the type is overwritten to test a known one.
    item->_itemType = c.type;
    DataManager& data = *DataManager::Instance;
    const int counted = c.counter ? (data.*c.counter)() : 0;
    // The sum of the six counters also catches an item that raises a second or a wrong counter: it
    // must grow by one, or by nothing for Discount1.
    const int diamonds = data.Diamond1() + data.Diamond2() + data.Diamond3() + data.Discount2() + data.FreeSpin() +
                         data.FreeMaps();
    // The tag is deliberately neutral: an item is taken by a part on the player layer that is not
    // the head.
    eng::Collider2D& part = Part("Untagged");
    item->OnTriggerEnter(part);
    // The second touch must change nothing. The counter, the sound and the banner copies below are
    // all checked for a single pickup.
    item->OnTriggerEnter(part);
    EXPECT_EQ(store().GetInt("isItem", -1), c.isItem);
    if (c.counter) { EXPECT_EQ((data.*c.counter)(), counted + 1); }
    EXPECT_EQ(data.Diamond1() + data.Diamond2() + data.Diamond3() + data.Discount2() + data.FreeSpin() +
                  data.FreeMaps(),
              diamonds + (c.counter ? 1 : 0));
    EXPECT_FALSE(item->gameObject().activeSelf());
    EXPECT_EQ(OneShots("Item"), 1);
    EXPECT_EQ(BannerCopies(), c.banners);
    Frames(200);  // 1.9 s of steps, then the copies go
    EXPECT_EQ(BannerCopies(), 0);
  }
}

TEST_F(PickupLevel, TheMagnetPullsOnlyPickupsWithMoveItemAFractionOfTheGapEachStep) {
  // Started without a ready ad, so the level shows no pickups of its own beside the ones made
  // here.
  Start(false, 7);
  auto* des = world->CreateObject("CircleDes", nullptr);
  des->tag = "CircleDes";
  auto make = [&](bool magnetic) {
    auto* o = world->CreateObject("pickup", nullptr);
    o->SetPosition({70, 0});
    return magnetic ? o->AddComponent<MoveItem>() : nullptr;
  };
  MoveItem* pulled = make(true);
  eng::GameObject& plain = *world->CreateObject("plain", nullptr);
  plain.SetPosition({70, 0});
  ASSERT_FLOAT_EQ(world->time.fixedDeltaTime, 0.02f);
  eng::Collider2D& magnet = Part("CircleMagnet");
  pulled->OnTriggerEnter(magnet);
  // The first step happens inside the trigger call, before a frame has run: 70 minus 1/70 of the
  // gap leaves 69.
  EXPECT_NEAR(pulled->gameObject().position().x, 69.0f, 1e-4f);  // 1/70 of 70
  EXPECT_TRUE(pulled->isCollected);
  Frames(40);  // 0.6 s of steps and some more: the pull is over
  const float x = pulled->gameObject().position().x;
  // The fraction has to grow. A constant 1/70 over the 30 steps of 0.02 s would still leave the
  // pickup at about 45.
  EXPECT_LT(x, 1.0f);
  EXPECT_GT(x, 0.0f);
  Frames(40);
  // Another 40 frames must not move it, so the pull ends by time and stops a little short of the
  // magnet.
  EXPECT_FLOAT_EQ(pulled->gameObject().position().x, x);
  EXPECT_FLOAT_EQ(plain.position().x, 70.0f);
  EXPECT_EQ(OneShots("MagnetEffect"), 1);
}

TEST_F(PickupLevel, TheRagdollsMagnetCircleReachesAPickupAndPullsItToTheMagnet) {
  Start(true, 7);
  PlayerMovement* ragdoll = PlayerMovement::Instance.Get();
  ASSERT_NE(ragdoll, nullptr);
  CoinController* coin = FirstCoin();
  ASSERT_NE(coin, nullptr);
  auto* move = coin->gameObject().GetComponent<MoveItem>();
  ASSERT_NE(move, nullptr);
  coin->gameObject().SetPosition(ragdoll->gameObject().position() + eng::Vec2{3, 0});
  auto* root = ragdoll->gameObject().GetComponent<eng::Rigidbody2D>();
  // The body takes part in the physics, but without gravity it does not fall away from the coin
  // placed three units beside it.
  root->SetBodyType(eng::RigidbodyType2D::Dynamic);
  root->SetGravityScale(0);
  Frames(3);
  // Checked before UseMagnet, so the later contact can be put down to the magnet and not to the
  // ragdoll's own colliders.
  EXPECT_FALSE(move->isCollected) << "no magnet yet";
  ragdoll->UseMagnet();
  Frames(3);
  EXPECT_TRUE(move->isCollected);
}

TEST_F(PickupLevel, SetTextKeepsTheFirstFontSizeWhenNoneIsGiven) {
  Start(true, 7);
  TweenSprite* banner = nullptr;
  for (auto* t : world->FindObjectsOfType<TweenSprite>()) banner = t;
  ASSERT_NE(banner, nullptr);
  const float first = banner->text->fontSize;
  // A different size is set in between, so the call with 0 shows that the fallback is the first
  // size and not the last one used.
  banner->SetText("a", 90);
  EXPECT_FLOAT_EQ(banner->text->fontSize, 90);
  banner->SetText("b", 0);
  EXPECT_EQ(banner->text->text, "b");
  EXPECT_FLOAT_EQ(banner->text->fontSize, first);
}

}  // namespace
