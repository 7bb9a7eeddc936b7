// Vehicles: buying one in the shop, the motors on the real clock, the eject,
// the rider's exit and first re-touch, and broken parts in the score.
#include "engine/core/game_object.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/weld_joint2d.h"
#include "engine/physics/wheel_joint2d.h"
#include "engine/ui/ui_button.h"
#include "game/content/layers.h"
#include "game/content/vehicles/vehicle_table.h"
#include "game/play/score/score_manager.h"
#include "game/play/vehicles/rigidbody_contact.h"
#include "game/play/vehicles/vehicle_shop.h"
#include "game/play/vehicles/vehicles_movement.h"
#include "game/play/vehicles/wheel_script.h"
#include "game/screens/gui_manager.h"
#include "game/state/data_manager.h"
#include "game/state/state_singletons.h"
#include "round_fixture.h"

namespace {

struct Vehicles : RoundFixture {
  void SetUp() override {
    RoundFixture::SetUp();
    game::CreateStateSingletons(world);
    Frames(1);
  }
  VehiclesMovement& Ride(int n) {
    world.FindObjectsOfType<VehiclesManager>().front()->ChangeVehicle(n);
    Frames(2);
    return *pcm().vehiclesMovement.Get();
  }
  bool MotorsOn(VehiclesMovement& v) {
    bool on = false;
    for (auto& w : v.wheelJonit2D)
      if (auto* wheel = w.Get()) on |= wheel->useMotor();
    return on;
  }
  ItemVehicleScript& Entry(int i) {
    return *world.Find("ItemVehicle" + std::to_string(i))->GetComponent<ItemVehicleScript>();
  }
  bool RiderCollides() {
    return eng::Physics2D::LayersCollide(content::kLayerPlayer, content::kLayerVehicles);
  }
};

TEST_F(Vehicles, BuyingTakesExactlyThePriceAndOneCoinShortChangesNothing) {
  const int price = content::kVehicles[3].price;
  int owned = DataManager::Instance->Vehicle();
  ItemVehicleScript& entry = Entry(3);
  ASSERT_FALSE(entry.unlocked);
  EXPECT_TRUE(entry.btnUnlock->gameObject().activeSelf());

  CoinManager::coin = price - 1;
  CoinManager::UpCoin();
  entry.ClickUnlock();
  EXPECT_EQ(world.store().GetInt("COIN", -1), price - 1);
  EXPECT_EQ(world.store().GetInt(entry.keyName + "unlocked", 0), 0);
  EXPECT_EQ(DataManager::Instance->Vehicle(), owned);
  EXPECT_TRUE(entry.btnUnlock->gameObject().activeSelf());

  CoinManager::coin = price;
  CoinManager::UpCoin();
  entry.ClickUnlock();
  EXPECT_EQ(world.store().GetInt("COIN", -1), 0);
  EXPECT_EQ(world.store().GetInt(entry.keyName + "unlocked", 0), 1);
  EXPECT_EQ(DataManager::Instance->Vehicle(), owned + 1);
  EXPECT_FALSE(entry.btnUnlock->gameObject().activeSelf());
  // A new level start reads the stored key.
  world.LoadSceneNow("Main");
  Frames(2);
  EXPECT_TRUE(Entry(3).unlocked);
  // The free vehicle has no key and no price showing.
  EXPECT_TRUE(Entry(0).unlocked);
  EXPECT_FALSE(Entry(0).btnUnlock->gameObject().activeSelf());
}

TEST_F(Vehicles, MotorsRunOnTheRealClockForTheLaunchRatio) {
  // duration × 1.1 × ratio real seconds; a shorter duration keeps the test short.
  VehiclesMovement& v = Ride(0);
  EXPECT_FALSE(MotorsOn(v));
  v.duration = 1;
  v._MoveVehicles(0.5f);
  EXPECT_TRUE(MotorsOn(v));
  world.time.timeScale = 0.2f;  // slow motion does not stretch it
  Frames(int(0.5f * 64));
  EXPECT_TRUE(MotorsOn(v));
  Frames(int(0.1f * 64));
  EXPECT_FALSE(MotorsOn(v));

  VehiclesMovement& stopped = Ride(0);
  stopped._MoveVehicles(0);
  Frames(1);
  EXPECT_FALSE(MotorsOn(stopped));
}

TEST_F(Vehicles, TheEjectFreesTheArmsThrowsTheRiderAndOpensTheSeat) {
  VehiclesMovement& v = Ride(0);  // the bicycle's rider holds the handlebar
  ASSERT_TRUE(v.contactARM);
  RigidbodyContact& arms = *v.rgTemp.Get();
  ASSERT_EQ(arms.fixedJoint2DARM.size(), 2u);
  for (auto& j : arms.fixedJoint2DARM) EXPECT_TRUE(j && j->IsConnected());
  pcm().OnStartPress();
  Frames(10);
  pcm().OnFinishPress();
  Frames(5);
  EXPECT_FALSE(RiderCollides());
  eng::Rigidbody2D& hips = *v.playerMovenent->rg2d.Get();
  float upBefore = hips.velocity().y;
  pcm().__OnClickEject();
  for (auto& j : arms.fixedJoint2DARM) EXPECT_FALSE(j && j->IsConnected());
  Frames(1);
  EXPECT_GT(hips.velocity().y, upBefore + 1);  // thrown up and forward
  for (int i = 0; i < 120 && !v.playerExit; ++i) Frames(1);
  ASSERT_TRUE(v.playerExit);
  Frames(1);
  EXPECT_FALSE(v.ignorePlayer);
  EXPECT_FALSE(GUIManager::Instance->goBtnEject->activeSelf());
  for (auto& part : v.playerMovenent->rg2dchils) EXPECT_FLOAT_EQ(part->inertia(), 0.05f);
}

TEST_F(Vehicles, AfterTheExitTheFirstTouchCollidesAndLaterOnesPassThrough) {
  VehiclesMovement& v = Ride(6);  // the wheelchair: no arm joints
  ASSERT_FALSE(v.contactARM);
  v._MoveVehicles(0);
  // Lift the rider off its seat: the seat line misses and collisions come back.
  eng::GameObject& rider = *v.rider.Get();
  rider.SetPosition(rider.position() + eng::Vec2{0, 6});
  Frames(2);
  ASSERT_TRUE(v.playerExit);
  EXPECT_TRUE(RiderCollides());
  EXPECT_FALSE(v.ignore_);
  // It falls back onto the vehicle: that touch is real, then the pair is off.
  for (int i = 0; i < 200 && !v.ignore_; ++i) Frames(1);
  EXPECT_TRUE(v.ignore_);
  EXPECT_FALSE(RiderCollides());
  Frames(60);
  EXPECT_FALSE(RiderCollides());
  // OutVehicle opens the check again.
  v.OutVehicle();
  EXPECT_FALSE(v.ignore_);
}

TEST_F(Vehicles, ThreeBrokenPartsScoreThreeInTheVehicleRow) {
  VehiclesMovement& v = Ride(0);
  // Two wheels and the basket give at the first load.
  int weak = 0;
  for (auto& w : v.wheelScripts) {
    WheelScript* part = w.Get();
    if (part->isWheel) part->wheelJoint2D->SetBreakForce(0.01f);
    else if (part->gameObject().name == "Basket") part->fixedJoint2D->SetBreakForce(0.01f);
    else continue;
    ++weak;
  }
  ASSERT_EQ(weak, 3);
  pcm().OnStartPress();
  Frames(2);
  pcm().OnFinishPress();
  v._MoveVehicles(0);  // no drive: the try comes to rest
  Frames(5);
  int broken = 0;
  for (auto& w : v.wheelScripts) broken += w->breaked ? 1 : 0;
  EXPECT_EQ(broken, 3);
  PlayerMovement& rider = *v.playerMovenent.Get();
  ASSERT_TRUE(rider.checking);
  ScoreManager::Instance->curScore = 100;  // a round scores only after some damage
  for (int i = 0; i < 64 * 20 && rider.checking; ++i) Frames(1);
  ASSERT_FALSE(rider.checking);  // the round ended
  ASSERT_GT(ScoreManager::Instance->texts.size(), 5u);
  EXPECT_FLOAT_EQ(world.store().GetFloat("VehicleBreaking", 0), 3);
  EXPECT_NE(ScoreManager::Instance->texts[5].find("3"), std::string::npos) << ScoreManager::Instance->texts[5];
}

TEST_F(Vehicles, EveryVehicleAndVariantSpawnsWithItsRiderSeated) {
  for (size_t n = 0; n < content::kVehicles.size(); ++n) {
    for (int k = 0; k < content::kVehicles[n].variantCount; ++k) {
      SCOPED_TRACE(testing::Message() << content::kVehicles[n].name << " variant " << k);
      VehiclesMovement& v = Ride(int(n));
      for (int step = 0; step < k; ++step) {
        pcm().NextPose();
        Frames(2);
      }
      VehiclesMovement& cur = *pcm().vehiclesMovement.Get();
      EXPECT_EQ(cur.gameObject().GetChild(0), cur.rider.Get());
      EXPECT_TRUE(cur.playerMovenent->withVehicles);
      EXPECT_FALSE(cur.playerExit);
      EXPECT_EQ(cur.contactARM, content::kVehicles[n].arms);
      EXPECT_EQ(cur.wheelJonit2D.size(), 2u);
      (void)v;
    }
  }
  // Back on foot.
  Entry(0).SelectVehicle00();
  Frames(2);
  EXPECT_FALSE(pcm().isVehicles);
  EXPECT_FALSE(pcm().vehiclesMovement);
}

}  // namespace
