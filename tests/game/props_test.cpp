// Placed props: the map's spot markers, the props shop and its purchases,
// and the pooled copies a pick puts on a spot.
#include <string>

#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "game/content/props/prop_table.h"
#include "game/play/effects/create_object_pooling.h"
#include "game/play/props/props_manager.h"
#include "game/play/props/props_position_manager.h"
#include "game/play/props/props_select_manager.h"
#include "game/state/data_manager.h"
#include "game/state/stored_keys.h"
#include "screens_fixture.h"

namespace {

struct Props : ScreensWorld {
  void SetUp() override {
    ScreensWorld::SetUp();
    StartLevel();
  }
  PropsPositionManager& spots() { return *world->FindWithTag("formaps")->GetComponent<PropsPositionManager>(); }
  PropsSelectManager& shop() { return *gui().propsleSelect.Get(); }
  eng::GameObject* Marker(int k) { return Object("objDirectPos" + std::to_string(k)); }
  eng::Vec2 MarkerCentre(int k) { return Marker(k)->GetComponent<eng::UIRect>()->screenRect().Center(); }
  int ShopOpens() { return TriggerCount(*shop().anim.Get(), "PropShow"); }
  /// A tap on spot k's marker, then a pick of prop n, placed 0.3 real s later.
  void Place(int k, int n) {
    spots().OnTap(MarkerCentre(k));
    ASSERT_EQ(spots().getorderPosition, std::to_string(k));
    PropsManager::Instance->ChangeProps(n);
    RealSeconds(0.35);
  }
  eng::GameObject* Pool(int n) { return PropsManager::Instance->gameObject().GetChild(n); }
  int ActiveCopies(int n) {
    int active = 0;
    for (auto& c : Pool(n)->GetComponent<CreateObjectPooling>()->objectsPool) active += c && c->activeSelf();
    return active;
  }
  eng::GameObject* SpotObject(int k) { return spots().listPosition[size_t(k)].Get(); }
};

TEST_F(Props, AMapWithSpotsShowsAMarkerOverEachAndLabelsThePreviewProps) {
  EXPECT_TRUE(PropsPositionManager::HaveProps);
  EXPECT_EQ(spots().numMax, 3);
  EXPECT_EQ(spots().BtnList.size(), 3u);
  EXPECT_EQ(gui().propsleSelect->itemProps.size(), content::kProps.size());
  // The preview zooms out over the map: each marker sits where its spot is shown.
  Tap("btnZoomOut");
  RealSeconds(2.5);
  eng::Camera* cam = world->mainCamera();
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    eng::Vec2 shown = cam->View(world->screenWidth(), world->screenHeight()).ToScreen(SpotObject(k)->position());
    EXPECT_NEAR(MarkerCentre(k).x, shown.x, 1.5f);
    EXPECT_NEAR(MarkerCentre(k).y, shown.y, 1.5f);
    // Nothing else of the level's UI lies under a marker: a tap on it is a pick.
    auto hits = eng::UIRaycastAll(*world, MarkerCentre(k));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].name, "objDirectPos" + std::to_string(k));
  }
}

TEST_F(Props, ATapOnOneMarkerAloneOpensTheShopForItsSpotAndHidesTheMarkers) {
  struct Case {
    bool coveredByAnotherElement;
    bool opens;
  };
  for (Case c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.coveredByAnotherElement);
    SetUp();
    Tap("btnZoomOut");
    RealSeconds(1.2);
    if (c.coveredByAnotherElement) {
      // A second element over the marker: the tap hits both names.
      auto* over = eng::FindUIElement(*world, "objDirectPos1")->parent();
      auto* patch = world->CreateObject("Patch", over->parent());
      patch->AddComponent<eng::UIRect>()->sizeDelta = {4000, 4000};
      patch->AddComponent<eng::UIImage>()->color = eng::Color(1, 1, 1, 0.01f);
      patch->SetSiblingIndex(over->GetSiblingIndex());  // under the markers
      Frames(1);
    }
    int opens = ShopOpens();
    spots().OnTap(MarkerCentre(1));
    EXPECT_EQ(ShopOpens() - opens, c.opens ? 1 : 0);
    EXPECT_EQ(spots().getorderPosition, c.opens ? "1" : "");
    EXPECT_EQ(Object("PropsMarkers")->activeSelf(), !c.opens);
  }
  // A tap on empty sky hits nothing and does nothing.
  SetUp();
  int opens = ShopOpens();
  spots().OnTap({2, 2});
  EXPECT_EQ(ShopOpens(), opens);
}

TEST_F(Props, APickOfARaisedPropGoesAboveTheSpotAndTheNextPickReplacesIt) {
  Place(1, 19);
  eng::GameObject* raised = world->Find("thisPos1");
  ASSERT_NE(raised, nullptr);
  EXPECT_TRUE(raised->IsChildOf(Pool(19)));
  eng::Vec2 spot = SpotObject(1)->position();
  EXPECT_NEAR(raised->position().x, spot.x, 1e-4f);
  EXPECT_NEAR(raised->position().y, spot.y + 1.25f, 1e-4f);
  EXPECT_EQ(store().GetInt(stored_keys::GetPropsNumber, -1), 19);
  // The markers are back, and the spot remembered is the spot itself.
  EXPECT_TRUE(Object("PropsMarkers")->activeSelf());
  EXPECT_EQ(spots()._getPosition, SpotObject(1)->localPosition);

  Place(1, 5);
  EXPECT_FALSE(raised->activeSelf());
  EXPECT_EQ(ActiveCopies(19), 0);
  eng::GameObject* now = world->Find("thisPos1");
  ASSERT_NE(now, nullptr);
  EXPECT_TRUE(now->IsChildOf(Pool(5)));
  EXPECT_NEAR(now->position().y, spot.y, 1e-4f);
}

TEST_F(Props, OnePropOnThreeSpotsUsesItsThreeCopiesAndARepickReusesTheSpotsOwn) {
  for (int k = 0; k < 3; ++k) Place(k, 7);
  EXPECT_EQ(ActiveCopies(7), 3);
  for (int k = 0; k < 3; ++k) {
    eng::GameObject* placed = world->Find("thisPos" + std::to_string(k));
    ASSERT_NE(placed, nullptr) << k;
    EXPECT_NEAR(placed->position().x, SpotObject(k)->position().x, 1e-4f);
  }
  eng::GameObject* before = world->Find("thisPos1");
  Place(1, 7);
  EXPECT_EQ(ActiveCopies(7), 3);
  EXPECT_EQ(world->Find("thisPos1"), before);  // switched off and handed out again
  // Prop 0 is never named: its copies stay out and run out after three picks.
  for (int i = 0; i < 4; ++i) Place(0, 0);
  EXPECT_EQ(ActiveCopies(0), 3);
  EXPECT_EQ(world->Find("thisPos0"), nullptr);  // prop 7 there went back to its pool
}

TEST_F(Props, PlacedPropsStayThroughPlayAgain) {
  Place(2, 5);
  eng::GameObject* placed = world->Find("thisPos2");
  ASSERT_NE(placed, nullptr);
  EndScoredRound();
  UntilEndShow();
  Tap("btnAgain");
  RealSeconds(1.5);
  EXPECT_TRUE(placed->activeInHierarchy());
  EXPECT_EQ(world->Find("thisPos2"), placed);
  EXPECT_NEAR(placed->position().x, SpotObject(2)->position().x, 1e-4f);
  EXPECT_EQ(store().GetInt(stored_keys::GetPropsNumber, -1), 5);
}

TEST_F(Props, BuyingAPropNeedsItsWholePrice) {
  const content::PropEntry& prop = content::kProps[4];
  for (int shortBy : {0, 1}) {
    SCOPED_TRACE(shortBy);
    SetUp();
    itemPropsScripts& entry = *shop().itemProps[4].Get();
    ASSERT_FALSE(entry.unlocked);
    CoinManager::coin = prop.price - shortBy;
    int owned = DataManager::Instance->Props();
    entry.ClickUnlock();
    bool bought = shortBy == 0;
    EXPECT_EQ(entry.unlocked, bought);
    EXPECT_EQ(store().GetInt(stored_keys::UnlockedKey(prop.keyName), 0), bought ? 1 : 0);
    EXPECT_EQ(CoinManager::coin, bought ? 0 : prop.price - 1);
    EXPECT_EQ(DataManager::Instance->Props(), owned + (bought ? 1 : 0));
    EXPECT_EQ(entry.btnUnlock->gameObject().activeSelf(), !bought);
  }
}

TEST_F(Props, OnlyTheFirstThreeSpotsOfAMapCanBeChosen) {
  // A map listing four spots: the fourth gets a marker, but a tap on it alone
  // opens nothing.
  world->FindWithTag("formaps")->SetActive(false);
  auto* markers = world->CreateObject("FourMarkers", Object("PropsMarkers")->parent());
  markers->AddComponent<eng::UIRect>()->FillParent();
  world->Build("FourSpots", [&](eng::GameObject& o) {
    o.tag = "formaps";
    auto* ppm = o.AddComponent<PropsPositionManager>();
    ppm->isHaveProps = true;
    ppm->PropsPrefabs = "PropMarker";
    ppm->ObjectParentObj = markers;
    for (int i = 0; i < 4; ++i) {
      auto* spot = world->CreateObject("Spot" + std::to_string(i), &o);
      spot->localPosition = {float(i) * 2 - 3, 2};
      ppm->listPosition.emplace_back(spot);
    }
  });
  Frames(2);
  auto& four = *world->Find("FourSpots")->GetComponent<PropsPositionManager>();
  ASSERT_EQ(four.numMax, 4);
  ASSERT_EQ(markers->childCount(), 4);
  int opens = ShopOpens();
  four.OnTap(markers->GetChild(3)->GetComponent<eng::UIRect>()->screenRect().Center());
  EXPECT_EQ(ShopOpens(), opens);
  four.OnTap(markers->GetChild(2)->GetComponent<eng::UIRect>()->screenRect().Center());
  EXPECT_EQ(ShopOpens(), opens + 1);
  EXPECT_EQ(four.getorderPosition, "2");
}

TEST_F(Props, TheShopCoversThePreviewAndSendsItsDoneButtonAside) {
  Tap("btnZoomOut");
  RealSeconds(1.2);
  spots().OnTap(MarkerCentre(0));
  RealSeconds(0.5);
  EXPECT_TRUE(shop().anim->IsInState("Shown"));
  // The preview's done button cannot be pressed through or beside the shop.
  EXPECT_EQ(eng::FindUIElement(*world, "btnDone"), nullptr);
  EXPECT_TRUE(DrawnOver("btnCloseProps").empty());
  Tap("btnCloseProps");
  RealSeconds(0.6);
  EXPECT_FALSE(shop().anim->IsInState("Shown"));
  EXPECT_NE(eng::FindUIElement(*world, "btnDone"), nullptr);
  EXPECT_TRUE(Object("PropsMarkers")->activeSelf());  // back half a second later
}

}  // namespace
