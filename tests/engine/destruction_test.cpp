// Destruction that hooks can rearrange: objects created, moved or removed from
// inside the hooks of a dying tree, requests queued while it dies, nested
// sequences of a destroyed callee, and the bookkeeping of pending and timed
// destroys. Each case once reached freed memory; run under AddressSanitizer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/hinge_joint2d.h"
#include "tests/engine/physics_scene.h"

namespace {

constexpr float kDt = 1 / 64.0f;

/// Runs the given code from its hooks.
class Hooks : public eng::Component {
 public:
  std::function<void(Hooks&)> onDisable, onDestroy;
  int destroyed = 0;
  void OnDisable() override {
    if (onDisable) onDisable(*this);
  }
  void OnDestroy() override {
    ++destroyed;
    if (onDestroy) onDestroy(*this);
  }
};

struct Destruction : ::testing::Test {
  eng::World world;
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) world.Frame(kDt);
  }
  size_t Objects() const { return world.objects().size(); }
};

TEST_F(Destruction, CreationUnderADyingObjectIsRefused) {
  world.RegisterTemplate("splat", [](eng::GameObject& g) { g.AddComponent<Hooks>(); });
  eng::GameObject* dying = world.CreateObject("dying");
  eng::GameObject* child = world.CreateObject("child", dying);
  std::vector<eng::GameObject*> made;
  for (eng::GameObject* o : {dying, child})
    o->AddComponent<Hooks>()->onDestroy = [&](Hooks& h) {
      made.push_back(world.CreateObject("late", &h.gameObject()));
      made.push_back(world.Instantiate("splat", {}, 0, &h.gameObject()));
      made.push_back(world.Build("built", [](eng::GameObject&) {}, &h.gameObject()));
    };
  const size_t before = Objects();
  world.Destroy(dying);
  Frames();
  EXPECT_EQ(made, std::vector<eng::GameObject*>(6, nullptr));
  EXPECT_EQ(Objects(), before - 2);
  EXPECT_EQ(world.Find("late"), nullptr);  // walks every parent chain: ASan reports a freed parent
  Frames(2);
}

TEST_F(Destruction, ChildMovedAwayByItsDyingParentSurvivesOneDyingItselfDoesNot) {
  struct Case {
    const char* what;
    bool parentMovesChild;  // else the child's own destroy hook moves it
    bool survives;
  };
  for (Case c : {Case{"parent's hook moves the child", true, true},
                 Case{"child's own hook moves it", false, false}}) {
    SCOPED_TRACE(c.what);
    eng::GameObject* keeper = world.CreateObject("keeper");
    eng::GameObject* body = world.CreateObject("body");
    eng::GameObject* arrow = world.CreateObject("arrow", body);
    eng::GameObject* tip = world.CreateObject("tip", arrow);
    auto* arrowHooks = arrow->AddComponent<Hooks>();
    auto* tipHooks = tip->AddComponent<Hooks>();
    auto moveArrow = [&](Hooks&) { arrow->SetParent(keeper); };
    if (c.parentMovesChild)
      body->AddComponent<Hooks>()->onDestroy = moveArrow;
    else
      arrowHooks->onDestroy = moveArrow;
    eng::Ref<eng::GameObject> arrowRef = arrow, tipRef = tip;
    world.Destroy(body);
    Frames();
    EXPECT_EQ(bool(arrowRef), c.survives);
    EXPECT_EQ(bool(tipRef), c.survives);  // a child goes wherever its parent goes
    ASSERT_EQ(keeper->childCount(), c.survives ? 1 : 0);
    if (c.survives) {
      EXPECT_EQ(arrow->parent(), keeper);
      EXPECT_TRUE(arrow->activeInHierarchy());
      EXPECT_EQ(arrowHooks->destroyed + tipHooks->destroyed, 0);
    }
    Frames(2);
    world.Destroy(keeper);
    Frames();
  }
  EXPECT_EQ(Objects(), 0u);
}

TEST_F(Destruction, ObjectMovedIntoADyingTreeGoesWithIt) {
  eng::GameObject* dying = world.CreateObject("dying");
  eng::GameObject* bystander = world.CreateObject("bystander");
  auto* told = bystander->AddComponent<Hooks>();
  dying->AddComponent<Hooks>()->onDestroy = [&](Hooks&) { bystander->SetParent(dying); };
  eng::Ref<eng::GameObject> ref = bystander;
  world.Destroy(dying);
  Frames();
  EXPECT_FALSE(ref);
  EXPECT_EQ(Objects(), 0u);
  (void)told;  // freed with the tree; its hook ran (ASan checks the order)
}

TEST_F(Destruction, ComponentRemovalRequestedWhileItsObjectDiesIsDropped) {
  // A leave handler that switches a joint off (by removing it) runs while
  // the object holding the joint is being destroyed.
  using namespace physics_test;
  world.physics().SetGravity({0, 0});
  eng::GameObject* zone = StaticBox(world, "zone", {0, 0}, {2, 2});
  zone->GetComponent<eng::BoxCollider2D>()->SetTrigger(true);
  eng::GameObject* rider = Box(world, "rider", {0, 0}, {0.2f, 0.2f}, eng::RigidbodyType2D::Dynamic);
  eng::GameObject* seat = Box(world, "seat", {0, 0.5f}, {0.2f, 0.2f}, eng::RigidbodyType2D::Dynamic);
  auto* joint = rider->AddComponent<eng::HingeJoint2D>();
  joint->SetConnectedBody(seat->GetComponent<eng::Rigidbody2D>());
  std::vector<std::string> log;
  auto* rec = zone->AddComponent<Recorder>(log, "zone");
  (void)rec;
  struct Unhook : eng::Component {
    eng::Ref<eng::HingeJoint2D> joint;
    void OnTriggerExit(eng::Collider2D& other) override {
      if (auto* j = joint.Get()) j->gameObject().DestroyComponent(j);
    }
  };
  zone->AddComponent<Unhook>()->joint = joint;
  Step(world, 2);
  ASSERT_EQ(Count(log, "zone.tenter:rider"), 1);
  world.Destroy(rider);
  Step(world);
  EXPECT_EQ(Count(log, "zone.texit:rider"), 1);
  Step(world, 3);  // the queued removal must not reach the freed rider
  EXPECT_EQ(world.Find("rider"), nullptr);
}

TEST_F(Destruction, NestedSequenceEndsWithItsCalleeAndTheCallerGoesOn) {
  struct Callee : eng::Component {
    int beats = 0;
    eng::Sequence Beat() {
      for (;;) {
        co_await eng::WaitUntil([this] { return beats >= 0; });  // the condition reads the callee
        ++beats;
      }
    }
  };
  struct Caller : eng::Component {
    eng::Ref<Callee> callee;
    std::vector<std::string> log;
    eng::Sequence Run() {
      log.push_back("waiting");
      co_await callee->Beat();
      log.push_back("callee gone");
      co_await eng::NextFrame();
      log.push_back("next frame");
    }
  };
  auto* callee = world.CreateObject("drum")->AddComponent<Callee>();
  auto* caller = world.CreateObject("player")->AddComponent<Caller>();
  caller->callee = callee;
  caller->StartSequence(caller->Run());
  Frames(3);
  EXPECT_EQ(callee->beats, 3);
  world.Destroy(&callee->gameObject());
  Frames(3);  // ASan reports a read or write of the freed callee
  EXPECT_EQ(caller->log, (std::vector<std::string>{"waiting", "callee gone", "next frame"}));
  EXPECT_EQ(world.sequences().RunningCount(), 0u);
}

TEST_F(Destruction, SequenceOfAComponentStartedByAnotherEndsWithIt) {
  struct Pulse : eng::Component {
    int pulses = 0;
    eng::Sequence Run() {
      for (;;) {
        co_await eng::NextFrame();
        ++pulses;
      }
    }
  };
  auto* pulse = world.CreateObject("pulse")->AddComponent<Pulse>();
  auto* starter = world.CreateObject("starter")->AddComponent<eng::Component>();
  starter->StartSequence(pulse->Run());
  Frames(2);
  pulse->gameObject().DestroyComponent(pulse);
  Frames(3);
  EXPECT_EQ(world.sequences().RunningCount(), 0u);
}

TEST_F(Destruction, PendingDestroyIsNeverMistakenForANewObjectAtTheSameAddress) {
  // The tree goes first, freeing its child; a later hook in the same pass
  // creates objects, which the allocator may place where the child was.
  eng::GameObject* tree = world.CreateObject("tree");
  eng::GameObject* leaf = world.CreateObject("leaf", tree);
  eng::GameObject* spawner = world.CreateObject("spawner");
  std::vector<eng::Ref<eng::GameObject>> spawned;
  spawner->AddComponent<Hooks>()->onDestroy = [&](Hooks&) {
    for (int i = 0; i < 8; ++i) spawned.push_back(world.CreateObject("spawned"));
  };
  world.Destroy(tree);
  world.Destroy(spawner);
  world.Destroy(leaf);  // already going with the tree
  Frames();
  ASSERT_EQ(spawned.size(), 8u);
  for (auto& s : spawned) EXPECT_TRUE(s);
  EXPECT_EQ(Objects(), 8u);
}

TEST_F(Destruction, TimedDestroyOfAPersistentObjectSurvivesASceneLoad) {
  world.RegisterScene("Home", 0, [](eng::World&) {});
  world.RegisterScene("Main", 1, [](eng::World&) {});
  world.LoadSceneNow("Home");
  eng::GameObject* music = world.CreateObject("music");
  world.DontDestroyOnLoad(music);
  eng::GameObject* splat = world.CreateObject("splat");
  eng::Ref<eng::GameObject> musicRef = music, splatRef = splat;
  world.Destroy(music, 1);
  world.Destroy(splat, 1);
  Frames(8);
  world.LoadScene("Main");
  Frames(1);
  EXPECT_TRUE(musicRef);
  EXPECT_FALSE(splatRef);  // went with its scene
  Frames(64);
  EXPECT_FALSE(musicRef);
}

TEST(DestructionTeardown, HooksCreatingObjectsWhileTheWorldEndsAreSafe) {
  auto world = std::make_unique<eng::World>();
  std::vector<eng::GameObject*> made;
  for (int i = 0; i < 4; ++i)
    world->CreateObject("o")->AddComponent<Hooks>()->onDestroy = [&](Hooks& h) {
      made.push_back(h.world().CreateObject("late"));
    };
  world.reset();  // ASan reports the object list reallocated under its own loop
  EXPECT_EQ(made, std::vector<eng::GameObject*>(4, nullptr));
}

}  // namespace
