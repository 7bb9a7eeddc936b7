#pragma once
// "Main" with its booster bar, for the booster panels' tests. Store keys and
// counters are set before the level starts, as a saved game would hold them.
#include "game/play/ragdoll/player_movement.h"
#include "game/progression/booster_manager.h"
#include "game/state/data_manager.h"
#include "game/state/fx_sound.h"
#include "game/state/translate_phrase.h"
#include <map>
#include <string>

#include "screens_fixture.h"

struct BoosterLevel : ScreensWorld {
  void SetUp() override {
    ScreensWorld::SetUp();
    BoosterManager::isWatchVideoForVane = BoosterManager::isWatchVideoForMagnet = false;
    BoosterManager::isWatchVideoForMagnetTutorial = BoosterManager::isWatchVideoForFreeCoins = false;
  }
  void TearDown() override {
    ScreensWorld::TearDown();
    BoosterManager::isWatchVideoForVane = BoosterManager::isWatchVideoForMagnet = false;
    BoosterManager::isWatchVideoForMagnetTutorial = BoosterManager::isWatchVideoForFreeCoins = false;
  }

  /// Ints of a saved game, written over the first-run defaults before the level starts.
  std::map<std::string, int> saved;

  /// Into the level, until the booster bar has come in and run its check.
  void EnterLevel(int coins = 0) {
    game::CreateStateSingletons(*world);
    Frames(1);
    for (auto& [key, value] : saved) store().SetInt(key, value);
    saved.clear();
    DataManager::Instance->ResetFreeAds();  // reloads the counters
    CoinManager::coin = coins;
    CoinManager::UpCoin();
    world->LoadSceneNow("Main");
    ASSERT_TRUE(Until([this] { return LaunchPanel() && LaunchPanel()->IsInState("Shown"); }, 5));
    ASSERT_TRUE(Until([this] { return boosters().BoosterAnimator->IsInState("Shown"); }, 5));
  }

  /// A stand-in fan control the round driver switches on when a vane is owned.
  eng::GameObject& FanControl() {
    eng::GameObject* o = world->CreateObject("TestJoystick");
    o->SetActive(false);
    pcm()._joystick = o;
    return *o;
  }

  BoosterManager& boosters() { return *BoosterManager::Instance.Get(); }
  DataManager& data() { return *DataManager::Instance; }
  /// Lets the panels' clips run to their ends.
  void Settle() { RealSeconds(0.4); }
  bool Shown(eng::Ref<eng::Animator>& a) { return a->IsInState("Shown"); }
  bool Hidden(eng::Ref<eng::Animator>& a) { return a->IsInState("Hidden"); }
  bool BarAndMenuBack() { return Shown(boosters().BoosterAnimator) && Shown(boosters().StartAnimator); }
  bool NoticeShowing() { return boosters().NotiAnimator->IsInState("NotificationShow"); }
};
