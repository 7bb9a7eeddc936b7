#pragma once
// A level scene "Main" in a world of its own, with an in-memory store.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/boot/game_install.h"
#include "game/play/player_control_manager.h"
#include "game/play/ragdoll/player_movement.h"
#include "game/state/bad_logic.h"
#include "game/state/coin_manager.h"

struct RoundFixture : ::testing::Test {
  static constexpr float kDt = 1 / 64.0f;
  eng::World world;

  void SetUp() override {
    world.SetStore(eng::KeyValueStore::OpenInMemory().store);
    BadLogic::playing = false;
    BadLogic::pause = false;
    CoinManager::coin = 0;
    PlayerControlManager::OnFinish.Clear();
    game::InstallGame(world);
    world.LoadSceneNow("Main");
    Frames(70);  // the first ragdoll spawns 1 s after the scene starts
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kDt);
  }
  PlayerControlManager& pcm() { return *PlayerControlManager::Instance.Get(); }
  PlayerMovement* ragdoll() { return PlayerMovement::Instance.Get(); }
};
