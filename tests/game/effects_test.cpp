// The effect pools and the effects: hand-out, reuse, the self-ending copies,
// blood splats, explosions and the coin label.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/explosion_force2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_text.h"
#include "game/content/effect_templates.h"
#include "game/content/layers.h"
#include "game/play/effects/create_object_pooling.h"
#include "game/play/effects/effect_add_coin.h"
#include "game/play/effects/explosion_effect.h"
#include "game/play/effects/self_ending_effects.h"
#include "game/screens/panel_animator.h"
#include "game/state/bad_logic.h"
#include "game/state/state_singletons.h"

namespace {

// Runs the pools and effects in a real world that is stepped by hand, with an in-memory store and
// an audio backend that records what would be played. SetUp fills the store and registers the
// content before it creates the singletons and the ground, then runs one frame, so a test can
// build pools or instantiate templates at once. A test asks for an effect, steps the world with
// Frames or Seconds, and reads back flags, positions, particle counts or velocities. The recorder
// pointer is borrowed from the world's audio system and is valid only as long as the world lives.
struct Effects : ::testing::Test {
  // A power of two, so frame times add up without rounding error; Seconds turns a time into the
  // nearest whole number of these frames.
  static constexpr float kDt = 1 / 64.0f;
  std::unique_ptr<eng::World> world = std::make_unique<eng::World>();
  eng::RecordingAudioBackend* recorder = nullptr;
  eng::GameObject* ground = nullptr;

  void SetUp() override {
    world->SetStore(eng::KeyValueStore::OpenInMemory().store);
    auto backend = std::make_unique<eng::RecordingAudioBackend>();
    recorder = backend.get();
    world->AddSystem(std::make_unique<eng::AudioSystem>(std::move(backend)));
    // Written before CreateStateSingletons below, so whatever the singletons read from the store
    // at creation is already there.
    world->store().SetInt("FIRSTTIME", 1);
    world->store().SetInt("Sound", 1);
    content::RegisterLayers();
    content::RegisterEffectTemplates(*world);
    game::CreateStateSingletons(*world);
    // Centred at y = -1 and 2 high, so its top surface lies at y = 0; the blood test drops from
    // just above that.
    ground = world->Build("Ground", [](eng::GameObject& g) {
      g.tag = "PLATFORM";
      g.layer = content::kLayerGround;
      g.localPosition = {0, -1};
      g.AddComponent<eng::BoxCollider2D>(eng::Vec2{40, 2});
    });
    Frames(1);
  }
  // The flag is static and outlives the world, so a test that sets it would otherwise change the
  // next one.
  void TearDown() override { BadLogic::playing = false; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Frame(kDt);
  }
  // Rounds to the nearest frame: 1.3 s is 83.2 frames and runs 83.
  void Seconds(float s) { Frames(int(s / kDt + 0.5f)); }

  CreateObjectPooling* MakePool(const char* pref, int size, eng::Vec2 at = {}) {
    CreateObjectPooling* pool = nullptr;
    world->Build("Pool", [&](eng::GameObject& o) {
      o.localPosition = at;
      // The template name and size are set inside the build callback because the pool is already
      // filled when Build returns: tests read objectsPool without running a frame.
      pool = o.AddComponent<CreateObjectPooling>();
      pool->pref = pref;
      pool->maxnumOb = size;
    });
    return pool;
  }
  // Gives the slot of a copy, or -1 for an object the pool does not hold, so a hand-out check also
  // proves the copy came from this pool.
  int IndexOf(const CreateObjectPooling& pool, const eng::GameObject* copy) {
    for (size_t i = 0; i < pool.objectsPool.size(); ++i)
      if (pool.objectsPool[i] == copy) return int(i);
    return -1;
  }
  int CountNamed(std::string_view name) const {
    int n = 0;
    // An object already marked for destruction may still be in the list, so it is skipped and
    // counts as gone.
    for (auto& o : world->objects())
      if (o->name == name && !o->IsDestroyPending()) ++n;
    return n;
  }
};

TEST_F(Effects, APoolMakesNamedIdleCopiesUnderItself) {
  CreateObjectPooling* pool = MakePool(content::kDustTemplate, 3);
  ASSERT_EQ(pool->objectsPool.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    eng::GameObject* copy = pool->objectsPool[size_t(i)].Get();
    EXPECT_EQ(copy->name, "DustEffect" + std::to_string(i));
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->parent(), &pool->gameObject());
  }
  // A pool of size zero is legal: it holds nothing and each request gets null.
  EXPECT_TRUE(MakePool(content::kDustTemplate, 0)->objectsPool.empty());
  EXPECT_EQ(MakePool(content::kDustTemplate, 0)->_ChooseEffect({1, 1}), nullptr);
}

TEST_F(Effects, HandOutTakesTheFirstIdleCopyAndDropsWhenAllAreBusy) {
  CreateObjectPooling* pool = MakePool(content::kDustTemplate, 3);
  eng::GameObject* first = pool->_ChooseEffect({2, 3});
  ASSERT_EQ(IndexOf(*pool, first), 0);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(first->position(), (eng::Vec2{2, 3}));
  // No frame runs in this test, so no puff can end by itself and each request has to move on to
  // the next slot.
  EXPECT_EQ(IndexOf(*pool, pool->_ChooseEffect({0, 0})), 1);
  EXPECT_EQ(IndexOf(*pool, pool->_ChooseEffect({0, 0})), 2);
  EXPECT_EQ(pool->_ChooseEffect({0, 0}), nullptr);  // a fourth puff while three play
  // Slot 0 stays busy while 1 and 2 are freed, so the lowest idle slot is 1.
  pool->objectsPool[1]->SetActive(false);
  pool->objectsPool[2]->SetActive(false);
  EXPECT_EQ(IndexOf(*pool, pool->_ChooseEffect({0, 0})), 1);
}

TEST_F(Effects, PropsHandOutIsRelativeToThePool) {
  CreateObjectPooling* pool = MakePool(content::kDustTemplate, 2, {5, 2});
  EXPECT_EQ(pool->_ChooseEffectProps({0, 0})->position(), (eng::Vec2{5, 2}));
  // The first copy is still active, so this is the second one, at {5 + 1, 2 - 1} = {6, 1}.
  eng::GameObject* second = pool->_ChooseEffectProps({1, -1});
  EXPECT_EQ(second->position(), (eng::Vec2{6, 1}));
  EXPECT_EQ(second->parent(), nullptr);
}

TEST_F(Effects, SelfEndingCopiesReturnAfterEveryUse) {
  for (const char* pref : {content::kDustTemplate, content::kBloodTemplate, content::kCoinSparkleTemplate,
                           content::kGearTemplate}) {
    SCOPED_TRACE(pref);
    CreateObjectPooling* pool = MakePool(pref, 3);
    for (int use = 0; use < 10; ++use) {
      SCOPED_TRACE(use);
      eng::GameObject* copy = pool->_ChooseEffect({float(use), 4});
      // Slot 0 on each of the ten uses shows that the copy went idle again in between; if it
      // stayed active, the second use would get slot 1.
      ASSERT_EQ(IndexOf(*pool, copy), 0);
      Frames(2);
      EXPECT_GT(copy->GetComponent<eng::ParticleSystem>()->particleCount(), 0);
      Seconds(1.3f);  // longer than any of these effects
      EXPECT_FALSE(copy->activeSelf());
      // Leftover particles would show up again at the next place the copy is used.
      EXPECT_EQ(copy->GetComponent<eng::ParticleSystem>()->particleCount(), 0);
    }
  }
}

TEST_F(Effects, DisableGameObjectEndsThreeRealSecondsAfterEachActivation) {
  eng::GameObject* o = world->Build("Flash", [](eng::GameObject& g) { g.AddComponent<DisableGameObject>(); });
  for (int use = 0; use < 3; ++use) {
    o->SetActive(true);
    world->time.timeScale = 0;  // real seconds: runs while the game stands still
    // 2.9 s rounds to 186 frames, about 2.91 s; the 13 frames below bring it to about 3.11 s, so
    // the switch-off must fall between the two. Later rounds show that the count starts afresh on
    // each activation.
    Seconds(2.9f);
    EXPECT_TRUE(o->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(o->activeSelf());
    world->time.timeScale = 1;
  }
}

TEST_F(Effects, BloodLeavesSplatsOnPlatformsOnlyForFiveSeconds) {
  CreateObjectPooling* pool = MakePool(content::kBloodTemplate, 1);
  pool->_ChooseEffect({0, 0.5f});
  // 40 frames are 0.625 s, enough for drops from half a unit up to land and well short of a
  // splat's five seconds.
  Frames(40);
  int splats = CountNamed("BloodSplat(Clone)");
  EXPECT_GT(splats, 0);
  Seconds(5.5f);
  EXPECT_EQ(CountNamed("BloodSplat(Clone)"), 0);

  // Only the tag changes; layer and collider stay, so the tag alone decides whether a splat is
  // left. The pool's single copy is idle again by now and can be reused.
  ground->tag = "Untagged";
  pool->_ChooseEffect({0, 0.5f});
  // Longer than the 40 frames that were enough above, yet shorter than a splat's life, so a splat
  // that was made would still be counted.
  Seconds(1.5f);
  EXPECT_EQ(CountNamed("BloodSplat(Clone)"), 0);
}

// A small round body without gravity, at rest, so the velocity a test reads comes from the
// explosion alone. The world owns it.
eng::Rigidbody2D* FreeBody(eng::World& w, eng::Vec2 at, float mass = 1) {
  eng::Rigidbody2D* rb = nullptr;
  w.Build("Body", [&](eng::GameObject& o) {
    o.localPosition = at;
    rb = o.AddComponent<eng::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetMass(mass);
    o.AddComponent<eng::CircleCollider2D>(0.1f);
  });
  return rb;
}

TEST_F(Effects, AnExplosionPushesWhatIsInsideItsRadiusEveryTimeItPlays) {
  eng::GameObject* fx = world->Instantiate(content::kEffectRocketTemplate, {0, 10});
  Frames(1);
  auto* rocket = fx->GetComponent<EffectRocket>();
  float radius = rocket->_explosion->radius;
  // Apart along three directions, so they never meet.
  eng::Rigidbody2D* nearBody = FreeBody(*world, eng::Vec2{0, 10} + eng::Vec2{0.5f * radius, 0});
  eng::Rigidbody2D* farBody = FreeBody(*world, eng::Vec2{0, 10} + eng::Vec2{0, 0.9f * radius});
  eng::Rigidbody2D* outside = FreeBody(*world, eng::Vec2{0, 10} + eng::Vec2{-1.5f * radius, 0});
  Frames(1);
  for (int play = 0; play < 2; ++play) {
    SCOPED_TRACE(play);
    // Cleared before each play, so the second round measures its own push and not what is left of
    // the first.
    for (auto* rb : {nearBody, farBody, outside}) rb->SetVelocity({0, 0});
    rocket->Play();
    // Two frames are 1/32 s, which covers at least one 0.02 s physics step; the push shows in the
    // velocity only after a step.
    Frames(2);
    // Each body is pushed along its own axis, so x of the near one is compared with y of the far
    // one: the push weakens with distance.
    EXPECT_GT(nearBody->velocity().x, farBody->velocity().y);
    EXPECT_GT(farBody->velocity().y, 0);
    EXPECT_NEAR(nearBody->velocity().y, 0, 1e-4);
    EXPECT_NEAR(farBody->velocity().x, 0, 1e-4);
    EXPECT_EQ(outside->velocity().Length(), 0);
  }
}

TEST_F(Effects, TNTFiresBothForcesAndOnlySoundsWhilePlaying) {
  eng::GameObject* tnt = world->Instantiate(content::kEffectTNTTemplate, {0, 10});
  eng::GameObject* rocket = world->Instantiate(content::kEffectRocketTemplate, {30, 10});
  Frames(1);
  float radius = tnt->GetComponent<EffectTNT>()->_explosion->radius;
  // Heavy, so they hardly move away between the bursts.
  eng::Rigidbody2D* byTnt = FreeBody(*world, {0.5f * radius, 10}, 100);
  eng::Rigidbody2D* byRocket = FreeBody(*world, {30 + 0.5f * radius, 10}, 100);
  Frames(1);
  BadLogic::playing = false;
  tnt->GetComponent<EffectTNT>()->Play();
  rocket->GetComponent<EffectRocket>()->Play();
  Seconds(0.3f);  // the three bursts are 0.1 s apart
  // One single burst and three more: about four times the rocket's push.
  EXPECT_GT(byTnt->velocity().x, 3.5f * byRocket->velocity().x);
  EXPECT_GT(tnt->GetComponent<eng::ParticleSystem>()->particleCount(), 0);
  EXPECT_TRUE(recorder->EventsOf(eng::AudioEventKind::PlayOneShot).empty());
  BadLogic::playing = true;
  // The recorder was empty until here, so the one shot found below belongs to this call; it is
  // read without a frame in between.
  rocket->GetComponent<EffectRocket>()->Play();
  auto shots = recorder->EventsOf(eng::AudioEventKind::PlayOneShot);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_TRUE(shots[0].clipName.starts_with("Explosion")) << shots[0].clipName;
}

TEST_F(Effects, TheForceStaysWhereItFiredWhenTheEffectMoves) {
  eng::GameObject* fx = world->Instantiate(content::kEffectRocketTemplate, {0, 10});
  Frames(1);
  auto* force = fx->GetComponent<EffectRocket>()->_explosion.Get();
  // The force sits on an object of its own with no parent, which is why moving or switching off
  // the effect below does not touch it.
  EXPECT_EQ(force->gameObject().parent(), nullptr);
  fx->GetComponent<EffectRocket>()->Play();
  fx->SetPosition({50, 50});
  fx->SetActive(false);
  EXPECT_EQ(force->gameObject().position(), (eng::Vec2{0, 10}));
  EXPECT_TRUE(force->gameObject().activeSelf());
}

TEST_F(Effects, CoinLabel) {
  eng::UIText* text = nullptr;
  eng::Animator* animator = nullptr;
  eng::GameObject* label = world->Build("AddCoin", [&](eng::GameObject& o) {
    eng::AnimatorController c;
    c.AddState("Idle", 0);
    c.AddState("Show", 0.5f);
    c.AddTransition("Idle", "Show").OnTrigger("show");
    animator = o.AddComponent<eng::Animator>(c);
    auto* panel = o.AddComponent<PanelAnimator>();
    panel->anim = animator;
    text = o.AddComponent<eng::UIText>();
    auto* fx = o.AddComponent<EffectAddCoin>();
    fx->anim = panel;
    fx->textCoin = text;
  });
  // Switched off before its first frame, so showCoin must find the label through Instance and
  // activate it itself.
  label->SetActive(false);
  Frames(1);
  EffectAddCoin::Instance->showCoin(25);
  EXPECT_EQ(text->text, "+ 25");
  EXPECT_TRUE(label->activeSelf());
  // No frame has run since showCoin, so the animator has not yet used up the trigger.
  EXPECT_TRUE(animator->IsTriggerSet("show"));
}

}  // namespace
