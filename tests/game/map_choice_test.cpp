// The home screen's map panel: buying maps, the half-price coupon, the lock
// animations, choosing a map and the list's scroll clamp.
#include <string>

#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/screens/button_choose_map.h"
#include "game/screens/home_scripts.h"
#include "game/screens/scroll_view_map.h"
#include "game/screens/select_map_manager.h"
#include "game/screens/start_manager.h"
#include "game/state/data_manager.h"
#include "game/state/localization_system.h"
#include "screens_fixture.h"

namespace {

struct MapPanel : ScreensWorld {
  void SetUp() override {
    ScreensWorld::SetUp();
    // These are static and outlive a test's world, so an offer left open or a map left chosen by
    // one test would leak into the next.
    ButtonChooseMap::DiscountCoupon = false;
    ButtonChooseMap::isDiscountOfferOpen = false;
    ButtonChooseMap::isMap = 0;
    // The singletons are created before Home loads, and the play click comes after, because the
    // map buttons that the helpers look up belong to the panel it opens.
    game::CreateStateSingletons(*world);
    Frames(1);
    world->LoadSceneNow("Home");
    Frames(1);
    StartManager::Instance->clickPlay();
    Frames(2);  // the panel builds its list just before its first frame
  }
  SelectMapManager& panel() { return *SelectMapManager::Instance.Get(); }
  // Buttons are found by name at each call, so the helper still works after a test reloads the
  // scene.
  ButtonChooseMap& map(int i) { return *Object("btnMap" + std::to_string(i))->GetComponent<ButtonChooseMap>(); }
  DataManager& data() { return *DataManager::Instance; }
  void Wallet(int coins) {
    CoinManager::coin = coins;
    CoinManager::UpCoin();
  }
  // The counter is changed by a difference, so this adds what is lacking to reach n: with 2 held
  // and n = 5 it adds 3. A smaller n gives a negative step.
  void Coupons(int n) { data().AddDiscount2(n - data().Discount2()); }
  // The maps share one offer, so the animator reached through map 0 also shows what a tap on map 3
  // triggered.
  eng::Animator& offer() { return *map(0).DiscountAnimator.Get(); }
};

TEST_F(MapPanel, TheFirstMapIsOwnedOnAFreshInstallAndTheOthersAreLockedAtTheirPrices) {
  EXPECT_TRUE(map(0).unlocked);
  EXPECT_FALSE(map(0).panelBlock->activeSelf());
  for (int i = 1; i < panel().count; ++i) {
    EXPECT_FALSE(map(i).unlocked) << i;
    EXPECT_TRUE(map(i).panelBlock->activeSelf()) << i;
    EXPECT_EQ(map(i).price, panel().prices[size_t(i)]);
    EXPECT_EQ(map(i).indexMap, i);
  }
  EXPECT_EQ(map(3).txtPrice->text, "1,500");
}

TEST_F(MapPanel, BuyingAMapPaysItStoresItForGoodAndRaisesTheBadge) {
  Wallet(500);
  // The count is taken before the purchase, so the checks hold whatever number a fresh install
  // starts with.
  int bought = data().Maps();
  map(1).clickUnlock();  // 300
  EXPECT_EQ(store().GetInt(map(1).key + "unlocked"), 1);
  EXPECT_EQ(store().GetInt("COIN"), 200);
  EXPECT_EQ(panel().txtCoin->text, "200");
  EXPECT_EQ(data().Maps(), bought + 1);
  EXPECT_FALSE(map(1).panelBlock->activeSelf());
  HomeScripts& home = *map(1)._HomeScripts.Get();
  EXPECT_TRUE(home.MapUnlockOBJ->activeSelf());
  EXPECT_EQ(home.MapUnlockTxt->text, std::to_string(bought + 1));

  // Home again: still owned.
  world->LoadSceneNow("Home");
  Frames(2);
  // The reload builds new buttons, so ownership here can only come from what was stored.
  EXPECT_TRUE(map(1).unlocked);
}

TEST_F(MapPanel, ChoosingALockedMapDoesNothingAndAnOwnedOneLeavesForMain) {
  map(2).clickChooseMap();
  Frames(1);
  // A locked map must leave both the chosen map and the black curtain untouched; the same two are
  // checked again once the map is owned.
  EXPECT_EQ(BadLogic::nameMap, 0);
  EXPECT_EQ(TriggerCount(*StartManager::Instance->MoreBlack.Get(), "On"), 0);
  Wallet(900);
  map(2).clickUnlock();
  map(2).clickChooseMap();
  EXPECT_EQ(BadLogic::nameMap, 2);
  EXPECT_EQ(TriggerCount(*StartManager::Instance->MoreBlack.Get(), "On"), 1);
  ASSERT_TRUE(Until([this] { return InScene("Main"); }, 3));
}

TEST_F(MapPanel, TheCouponHalvesThePriceOnceAndTheNextTapBuysAtHalf) {
  panel().prices[3] = 1000;
  // A changed entry in prices reaches the buttons through this call.
  panel().NowCheckingBack();
  Wallet(600);
  Coupons(1);
  map(3).clickUnlock();  // 600 < 1000, 600 >= 500: the offer
  EXPECT_EQ(TriggerCount(offer(), "pauseon"), 1);
  EXPECT_EQ(ButtonChooseMap::isMap, 3);
  EXPECT_EQ(map(3).price, 1000);  // the tap ends with full prices

  panel().ClickDiscount();
  // The coupon goes when the discount is applied, not when the map is bought. The purchase then
  // takes 500 of the 600 coins and leaves 100.
  EXPECT_EQ(data().Discount2(), 0);  // spent at once
  EXPECT_EQ(map(3).price, 500);
  EXPECT_EQ(TriggerCount(offer(), "pauseoff"), 1);
  map(3).clickUnlock();
  EXPECT_TRUE(map(3).unlocked);
  EXPECT_EQ(store().GetInt("COIN"), 100);
}

TEST_F(MapPanel, ASecondPressOfUseSpendsNoSecondCouponAndHalvesNoOtherMap) {
  panel().prices[3] = 1000;
  panel().NowCheckingBack();
  Wallet(600);
  Coupons(2);
  map(3).clickUnlock();
  panel().ClickDiscount();
  panel().ClickDiscount();  // a double tap, or a press while the offer closes
  EXPECT_EQ(data().Discount2(), 1);
  // Halving twice would give 250, and a second coupon would leave none of the two.
  EXPECT_EQ(map(3).price, 500);
  EXPECT_EQ(map(1).price, panel().prices[1]);
  EXPECT_EQ(TriggerCount(offer(), "pauseoff"), 1);
}

// The offer shows the coupons owned, counted again each time it opens.
TEST_F(MapPanel, TheCouponOfferShowsTheCouponsOwnedWhenItOpens) {
  Wallet(600);
  auto count = [this] {
    eng::GameObject* label = Object("txtDiscountNum");
    // A missing label yields a text that fails the comparison instead of a null dereference.
    return label ? label->GetComponent<eng::UIText>()->text : std::string("no count");
  };
  auto openOffer = [this] {
    map(2).clickUnlock();  // 800: 600 falls short but covers half
    RealSeconds(0.3);
  };
  Coupons(2);
  openOffer();
  EXPECT_NE(eng::FindUIElement(*world, "txtDiscountNum"), nullptr);
  EXPECT_EQ(count(), "2");
  map(0).LaterClicked();
  RealSeconds(0.3);
  Coupons(5);
  openOffer();
  EXPECT_EQ(count(), "5");
  panel().ClickDiscount();
  EXPECT_EQ(count(), "5");  // spent, but the closing offer keeps its figure
  // The half price of 400 leaves 200 coins, and half of 1,500 is 750, so the next tap opens no
  // offer. With 1,000 coins it does.
  map(2).clickUnlock();     // bought at half: no offer
  map(3).clickUnlock();     // 1,500 with 200 coins: too few even for half
  Coupons(4);
  Wallet(1000);
  map(3).clickUnlock();
  RealSeconds(0.3);
  EXPECT_EQ(count(), "4");
}

// The offer's question and buttons are the game's own: they follow the language
// the player chose, as the rest of the panel does.
TEST_F(MapPanel, TheCouponOfferSpeaksTheChosenLanguage) {
  world->store().SetInt("LanguageSave", int(Language::Japanese));
  LocalizationSystem::SetCurrentLanguage();
  // The scene is loaded again after the switch, so that its texts are made in the new language.
  world->LoadSceneNow("Home");
  Frames(1);
  StartManager::Instance->clickPlay();
  Frames(2);
  Wallet(600);
  Coupons(1);
  map(2).clickUnlock();
  RealSeconds(0.3);
  auto text = [this](const char* name) {
    eng::GameObject* label = Object(name);
    return label ? label->GetComponent<eng::UIText>()->text : std::string("no ") + name;
  };
  // All three texts are copied first, so that English can be restored before any check; the chosen
  // language would otherwise carry over to later tests.
  const std::string question = text("txtDiscount"), use = text("btnUseCouponLabel"), later = text("btnLaterLabel");
  world->store().SetInt("LanguageSave", int(Language::English));
  LocalizationSystem::SetCurrentLanguage();
  EXPECT_EQ(question, "50%クーポンを使って、このマップを半額で解放しますか？");
  EXPECT_EQ(use, "クーポンを使う");
  EXPECT_EQ(later, "あとで");
}

TEST_F(MapPanel, NoOfferWithoutACouponOrBelowHalfThePrice) {
  struct Case {
    int price, wallet, coupons;
    bool offered;
    int halfPrice;
  };
  // The wallet must reach half the price, and equality is enough. Half rounds down: 999 gives 499,
  // so 499 coins qualify, while 499 against a price of 1,000 is one short. In rows without an
  // offer the half price is not checked.
  const Case cases[] = {
      {1000, 600, 1, true, 500}, {1000, 499, 1, false, 500}, {1000, 600, 0, false, 500}, {999, 499, 1, true, 499},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.price << " for " << c.wallet << " with " << c.coupons);
    // A new SetUp per row also starts the trigger counts afresh, which the exact count of 1 or 0
    // relies on.
    SetUp();
    panel().prices[3] = c.price;
    panel().NowCheckingBack();
    Wallet(c.wallet);
    Coupons(c.coupons);
    map(3).clickUnlock();
    EXPECT_FALSE(map(3).unlocked);
    EXPECT_EQ(TriggerCount(offer(), "pauseon"), c.offered ? 1 : 0);
    if (!c.offered) continue;
    panel().ClickDiscount();
    EXPECT_EQ(map(3).price, c.halfPrice);
  }
}

TEST_F(MapPanel, DeclineClosesTheOfferAndTheCouponStays) {
  Wallet(800);
  Coupons(1);
  map(3).clickUnlock();  // 1500: half is 750
  panel().ClickLater();
  EXPECT_EQ(TriggerCount(offer(), "pauseoff"), 1);
  // Zero means no map is waiting for a discount, so the late press of USE below finds nothing to
  // halve and spends nothing.
  EXPECT_EQ(ButtonChooseMap::isMap, 0);
  panel().ClickDiscount();  // the offer is closed
  EXPECT_EQ(data().Discount2(), 1);
  EXPECT_EQ(map(3).price, 1500);
}

// The coupon offer covers the map panel like every panel (BACK beside it
// cannot be pressed), and LATER and USE still work when the map panel was
// closed under it.
TEST_F(MapPanel, TheCouponOfferCoversWhatLiesBehindAndItsButtonsWorkWhateverWasPressedBefore) {
  Wallet(500);
  Coupons(1);
  RealSeconds(3);  // the curtain has lifted
  // Shows that BACK can be hit before the offer opens; otherwise the shade checks below could pass
  // for another reason.
  ASSERT_TRUE(Within(HitAtCentreOf("btnBackMap"), Object("btnBackMap")));
  Tap("btnUnlockMap2");  // 800: half is 400
  for (const char* behind : {"btnBackMap", "btnUnlockMap1", "btnDailyGift"}) {
    SCOPED_TRACE(behind);
    eng::GameObject* hit = HitAtCentreOf(behind);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name, "DiscountOfferShade");
  }
  RealSeconds(0.5);
  EXPECT_TRUE(Within(HitAtCentreOf("btnLater"), Object("btnLater")));

  // BACK reached by other means (the back key's path): the map panel goes.
  StartManager::Instance->clickbackMap();
  RealSeconds(0.5);
  ASSERT_FALSE(Object("MapPanel")->activeInHierarchy());
  Tap("btnLater");
  RealSeconds(0.5);
  EXPECT_TRUE(offer().IsInState("Hidden"));
  EXPECT_EQ(ButtonChooseMap::isMap, 0);
  // The start button takes the hit again, so the closed offer's shade no longer lies over the home
  // screen.
  EXPECT_EQ(HitAtCentreOf("btnStartPlay"), Object("btnStartPlay"));

  StartManager::Instance->clickPlay();
  RealSeconds(0.5);
  Tap("btnUnlockMap2");
  StartManager::Instance->clickbackMap();
  RealSeconds(0.5);
  Tap("btnUseCoupon");
  RealSeconds(0.5);
  EXPECT_TRUE(offer().IsInState("Hidden"));
  EXPECT_EQ(data().Discount2(), 0);
  // Half of 800 was applied although the map panel had already been closed under the offer.
  EXPECT_EQ(map(2).price, 400);
}

TEST_F(MapPanel, TappingAnotherLockAfterTheCouponResetsPricesAndTheCouponIsGone) {
  Wallet(800);
  Coupons(1);
  map(3).clickUnlock();
  panel().ClickDiscount();
  EXPECT_EQ(map(3).price, 750);
  Wallet(100);
  // 100 coins do not cover even half of 800. The reset at the end of the tap restores map 3 as
  // well, not just the map tapped, and the spent coupon is not given back.
  map(2).clickUnlock();  // unaffordable: a refusal, then full prices
  EXPECT_EQ(map(3).price, 1500);
  EXPECT_EQ(data().Discount2(), 0);
}

TEST_F(MapPanel, LockAnimationsFollowTheStoredWallet) {
  // 499 lies between the two lowest prices, 300 and 800, so one lock animates and the other stays
  // still.
  Wallet(499);
  panel().NowCheckingBack();
  EXPECT_TRUE(panel().LockAnimator[1]->GetBool("lockon"));   // 300
  EXPECT_FALSE(panel().LockAnimator[2]->GetBool("lockon"));  // 800
  map(1).clickUnlock();  // 199 left
  // 499 less 300 leaves 199, still below 800.
  EXPECT_FALSE(panel().LockAnimator[2]->GetBool("lockon"));
  Wallet(5000);
  panel().NowCheckingBack();
  EXPECT_TRUE(panel().LockAnimator[2]->GetBool("lockon"));
  EXPECT_TRUE(panel().LockAnimator[3]->GetBool("lockon"));
}

TEST_F(MapPanel, TheMapListSnapsBackInsideItsLimits) {
  ScrollViewMap* clamp = nullptr;
  for (auto& o : world->objects())
    if (auto* c = o->GetComponent<ScrollViewMap>()) clamp = c;
  ASSERT_NE(clamp, nullptr);
  eng::UIRect& list = *clamp->rectContent.Get();
  // With the limits reversed or equal, the two overshoots below would not test separate edges.
  ASSERT_LT(clamp->minX, clamp->maxX);
  // Starts 300 units beyond each limit in turn; a single frame must bring the list back exactly to
  // the limit it passed.
  for (float x : {clamp->maxX + 300, clamp->minX - 300}) {
    list.SetLocalPosition({x, list.localPosition().y});
    float y = list.localPosition().y;
    Frames(1);
    EXPECT_FLOAT_EQ(list.localPosition().x, x > clamp->maxX ? clamp->maxX : clamp->minX);
    // The clamp works on x alone, so the height read before the frame has to survive it.
    EXPECT_FLOAT_EQ(list.localPosition().y, y);
  }
}

}  // namespace
