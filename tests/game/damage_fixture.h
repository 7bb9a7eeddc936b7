/*
 * SetUp builds the world in layers: the store and audio come first, then settings and global
 * flags, templates and singletons, the level, and finally the ragdoll. Tests feed contacts
 * straight into a body part with Hit, advance time with Frames or Seconds, and read the outcome
 * from the score, the effect pools and the recorded sounds. The BadLogic flags are static, so
 * SetUp sets them and TearDown clears them around each test.
 */
#pragma once
// A world with the game state, a recording audio backend, the round's score
// and effect pools, a "PLATFORM" ground and one ragdoll of the first pose,
// whose parts take contacts with a force the test chooses.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/storage/key_value_store.h"
#include "game/content/layers.h"
#include "game/content/ragdoll_parts.h"
#include "game/content/ragdoll_template.h"
#include "game/content/round_scoring.h"
#include "game/content/round_tuning.h"
#include "game/play/effects/create_object_pooling.h"
#include "game/play/effects/dust_manager.h"
#include "game/play/ragdoll/collision_control.h"
#include "game/play/ragdoll/player_movement.h"
#include "game/play/score/score_manager.h"
#include "game/state/bad_logic.h"
#include "game/state/state_singletons.h"

struct DamageFixture : ::testing::Test {
  // 1/64 is exact in binary floating point, so frame times add up without drift and 64 frames make
  // exactly one second.
  static constexpr float kDt = 1 / 64.0f;
  std::unique_ptr<eng::World> world;
  // Not owned: the backend belongs to the audio system, so this pointer is good only while the
  // world lives.
  eng::RecordingAudioBackend* recorder = nullptr;
  eng::GameObject* ground = nullptr;
  eng::GameObject* crate = nullptr;  // something solid that is not a platform
  PlayerMovement* ragdoll = nullptr;
  ScoreManager* score = nullptr;

  /// Runs before the ragdoll is made (to pick a character, say).
  virtual void BeforeRagdoll() {}

  void SetUp() override {
    world = std::make_unique<eng::World>();
    world->SetStore(eng::KeyValueStore::OpenInMemory().store);
    auto backend = std::make_unique<eng::RecordingAudioBackend>();
    // Taken before the move below, which leaves `backend` null.
    recorder = backend.get();
    world->AddSystem(std::make_unique<eng::AudioSystem>(std::move(backend)));
    world->store().SetInt("FIRSTTIME", 1);
    world->store().SetInt("Sound", 1);
    BadLogic::playing = true;
    BadLogic::isPlayCustomize = false;
    content::RegisterLayers();
    content::RegisterRagdollTemplates(*world);
    game::CreateStateSingletons(*world);
    world->Build("Level", [this](eng::GameObject& level) {
      eng::World& w = level.world();
      score = w.CreateObject("ScoreManager", &level)->AddComponent<ScoreManager>();
      ground = w.CreateObject("Ground", &level);
      ground->tag = "PLATFORM";
      ground->layer = content::kLayerGround;
      ground->localPosition = {0, -3};
      ground->AddComponent<eng::BoxCollider2D>(eng::Vec2{40, 2});
      crate = w.CreateObject("Crate", &level);
      crate->localPosition = {10, 0};
      crate->AddComponent<eng::BoxCollider2D>(eng::Vec2{1, 1});
      content::BuildRoundScoring(w);
    });
    // Runs once the store, singletons and level exist but before the ragdoll does, so an override
    // can still change what the ragdoll reads when it is made.
    BeforeRagdoll();
    world->Instantiate(content::RagdollTemplateName(content::kPoses[0]), {0, 0});
    // Gives the new ragdoll a frame to start before its Instance is read.
    Frames(1);
    ragdoll = PlayerMovement::Instance.Get();
    ASSERT_NE(ragdoll, nullptr);
    // One limit for every part, so a given force has the same expected alpha and points wherever
    // it lands.
    for (auto& c : ragdoll->collisionControl) c->maxForce = 3000;
  }
  void TearDown() override {
    BadLogic::playing = false;
    BadLogic::isPlayCustomize = false;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Frame(kDt);
  }
  // Rounds to the nearest whole frame: 0.6 s is 38.4 and runs 38 frames, 1.2 s is 76.8 and runs
  // 77.
  void Seconds(float s) { Frames(int(s / kDt + 0.5f)); }

  CollisionControl& Part(std::string_view name) {
    for (auto& c : ragdoll->collisionControl)
      if (c->gameObject().name == name) return *c.Get();
    // Throwing makes a mistyped name fail the test that used it, with the name in the message.
    throw std::runtime_error("no part " + std::string(name));
  }
  /// A contact of `part` with `other` at a point, with the reaction force `force`.
  void Hit(CollisionControl& part, float force, eng::GameObject* other, bool pointEnabled = true) {
    // The contact is made by hand and passed directly to the part, so the force is exactly the one
    // given and the solver has no say in it.
    eng::Collision2D c;
    c.gameObject = other;
    c.enabled = pointEnabled;
    c.contactCount = 1;
    c.contacts[0].point = part.gameObject().position() + eng::Vec2{0, -0.2f};
    part.OnContact(force, c);
  }

  // Pooled objects stay in the list when idle, so being active in the hierarchy is what marks one
  // as in use. Empty slots are skipped.
  static int Busy(const CreateObjectPooling* pool) {
    int n = 0;
    for (auto& o : pool->objectsPool)
      if (o && o->activeInHierarchy()) ++n;
    return n;
  }
  int BusyBlood() const { return Busy(DustManager::Instance->Bloods.Get()); }
  int BusyDust() const { return Busy(DustManager::Instance->obs.Get()); }
  /// One-shots played so far whose clip name starts with `prefix`.
  int OneShots(std::string_view prefix) const {
    int n = 0;
    for (auto& e : recorder->EventsOf(eng::AudioEventKind::PlayOneShot))
      if (std::string_view(e.clipName).starts_with(prefix)) ++n;
    return n;
  }
};
