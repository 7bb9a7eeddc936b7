#pragma once
// A small level for the turrets: the game state, a camera with its control
// and slow motion, the round's score and effect pools, a flat "PLATFORM"
// ground (top at y = 0) and a standing ragdoll that can be made dynamic.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/storage/key_value_store.h"
#include "game/content/hazards/hazard_builders.h"
#include "game/content/hazards/turret_templates.h"
#include "game/content/layers.h"
#include "game/content/ragdoll_template.h"
#include "game/content/round_scoring.h"
#include "game/content/round_tuning.h"
#include "game/play/camera/camera_control.h"
#include "game/play/camera/slow_motion_manager.h"
#include "game/play/effects/create_object_pooling.h"
#include "game/play/player_control_manager.h"
#include "game/play/ragdoll/player_movement.h"
#include "game/play/score/score_manager.h"
#include "game/state/bad_logic.h"
#include "game/state/state_singletons.h"

struct TurretFixture : ::testing::Test {
  static constexpr float kDt = 1 / 64.0f;
  std::unique_ptr<eng::World> world;
  eng::DrawList drawList{640, 360};
  eng::GameObject* ground = nullptr;
  eng::GameObject* level = nullptr;
  ScoreManager* score = nullptr;

  void SetUp() override {
    world = std::make_unique<eng::World>(eng::WorldOptions{640, 360, true});
    world->SetStore(eng::KeyValueStore::OpenInMemory().store);
    world->AddSystem(std::make_unique<eng::AudioSystem>(std::make_unique<eng::RecordingAudioBackend>()));
    world->store().SetInt("FIRSTTIME", 1);
    world->SetDrawList(&drawList);
    BadLogic::playing = false;
    PlayerControlManager::OnFinish.Clear();
    content::RegisterLayers();
    content::RegisterRagdollTemplates(*world);
    content::RegisterTurretTemplates(*world);
    game::CreateStateSingletons(*world);
    level = world->Build("Level", [this](eng::GameObject& root) {
      eng::World& w = root.world();
      auto* cam = w.CreateObject("Main Camera", &root);
      cam->tag = "MainCamera";
      cam->localPosition = {0, 4};
      cam->AddComponent<eng::Camera>()->orthographicSize = 9;
      cam->AddComponent<CameraControl>();
      w.CreateObject("SlowMotionManager", &root)->AddComponent<SlowMotionManager>();
      score = w.CreateObject("ScoreManager", &root)->AddComponent<ScoreManager>();
      ground = w.CreateObject("Ground", &root);
      ground->tag = "PLATFORM";
      ground->layer = content::kLayerGround;
      ground->localPosition = {0, -1};
      ground->AddComponent<eng::BoxCollider2D>(eng::Vec2{200, 2});
      content::BuildRoundScoring(w);
    });
    Frames(1);
  }
  void TearDown() override {
    BadLogic::playing = false;
    PlayerControlManager::OnFinish.Clear();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Frame(kDt);
  }
  void Seconds(float s) { Frames(int(s / kDt + 0.5f)); }
  /// Runs frames until `s` scaled seconds have passed: hits bring slow motion.
  void ScaledSeconds(float s) {
    double until = world->time.time + s - 1e-6;
    for (int i = 0; i < 64 * 60 && world->time.time < until; ++i) world->Frame(kDt);
  }

  /// A standing ragdoll with its root at `x` (still kinematic, as before a launch).
  PlayerMovement* Ragdoll(float x, float y = content::kPoses[0].posStart.y) {
    world->Instantiate(content::RagdollTemplateName(content::kPoses[0]), {x, y});
    Frames(1);
    return PlayerMovement::Instance.Get();
  }
  /// Every body of the ragdoll becomes dynamic, as at a launch with no power.
  static void Release(PlayerMovement& pm) {
    pm.ratio = 0;
    pm._AddForceAtPosition();
  }
  /// The launch event, as the release of the launch button raises it.
  void Launch() {
    BadLogic::playing = true;
    PlayerControlManager::OnFinish.Invoke();
    PlayerControlManager::OnFinish.Clear();
  }
  static int Busy(const CreateObjectPooling* pool) {
    int n = 0;
    if (pool)
      for (auto& o : pool->objectsPool)
        if (o && o->activeInHierarchy()) ++n;
    return n;
  }
  /// A collider on the "Player" layer, to play the zone's enter and leave.
  eng::Collider2D& PlayerCollider() {
    if (!probe_) {
      probe_ = world->CreateObject("Probe");
      probe_->layer = content::kLayerPlayer;
      probe_->localPosition = {0, 500};
      probeCollider_ = probe_->AddComponent<eng::BoxCollider2D>(eng::Vec2{0.1f, 0.1f});
    }
    return *probeCollider_;
  }

 private:
  eng::GameObject* probe_ = nullptr;
  eng::Collider2D* probeCollider_ = nullptr;
};
