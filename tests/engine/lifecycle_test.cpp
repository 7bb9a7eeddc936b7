// Hook order of components through create, activate, deactivate, destroy and
// scene load, and the liveness of references.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

// Shared by all probes, so one list shows the order across objects. It outlives the worlds, so it
// has to be cleared before a scenario starts.
std::vector<std::string> g_log;

// Records its hooks as "id.hook", so several probes can be told apart in one log. Fixed updates
// are not recorded, so the number of physics steps in a frame doesn't change the expected logs.
class Probe : public eng::Component {
 public:
  explicit Probe(std::string id) : id_(std::move(id)) {}
  void OnCreate() override { g_log.push_back(id_ + ".create"); }
  void OnEnable() override { g_log.push_back(id_ + ".enable"); }
  void OnStart() override { g_log.push_back(id_ + ".start"); }
  void OnUpdate() override { g_log.push_back(id_ + ".update"); }
  void OnLateUpdate() override { g_log.push_back(id_ + ".late"); }
  void OnDisable() override { g_log.push_back(id_ + ".disable"); }
  void OnDestroy() override { g_log.push_back(id_ + ".destroy"); }

 private:
  std::string id_;
};

using Log = std::vector<std::string>;

struct LifecycleTest : ::testing::Test {
  void SetUp() override { g_log.clear(); }
  eng::World world;
};

TEST_F(LifecycleTest, HookSequences) {
  // act drives a fresh world, and expected is the whole log afterwards. A scenario that clears the
  // log midway leaves its own setup out of the comparison, and one that writes "--" marks a moment
  // that hooks must fall before or after.
  struct Case {
    const char* name;
    std::function<void(eng::World&)> act;
    Log expected;
  };
  // Create and enable run inside AddComponent; start waits for the first frame, so the first case
  // has none.
  std::vector<Case> cases = {
      {"add to active object", [](eng::World& w) { w.CreateObject("a")->AddComponent<Probe>("a"); },
       {"a.create", "a.enable"}},
      {"first frame", [](eng::World& w) {
         w.CreateObject("a")->AddComponent<Probe>("a");
         g_log.clear();
         w.Frame(1 / 64.0f);
         // The second frame shows that start runs once while update and late update repeat.
         w.Frame(1 / 64.0f);
       },
       {"a.start", "a.update", "a.late", "a.update", "a.late"}},
      {"inactive object waits for activation", [](eng::World& w) {
         auto* o = w.CreateObject("a");
         o->SetActive(false);
         o->AddComponent<Probe>("a");
         // Nothing may stand before this mark: an inactive object holds back even the create hook.
         g_log.push_back("--");
         o->SetActive(true);
       },
       {"--", "a.create", "a.enable"}},
      {"deactivate and reactivate", [](eng::World& w) {
         auto* o = w.CreateObject("a");
         o->AddComponent<Probe>("a");
         w.Frame(1 / 64.0f);
         g_log.clear();
         // Both switches are reported although the object ends up active again, so they are not
         // merged into nothing. Create and start don't come a second time.
         o->SetActive(false);
         o->SetActive(true);
         w.Frame(1 / 64.0f);
       },
       {"a.disable", "a.enable", "a.update", "a.late"}},
      {"children follow the parent", [](eng::World& w) {
         auto* p = w.CreateObject("p");
         auto* c = w.CreateObject("c", p);
         p->AddComponent<Probe>("p");
         c->AddComponent<Probe>("c");
         g_log.clear();
         // The child's own flag is not touched; it is told because its parent went off, and after
         // the parent.
         p->SetActive(false);
       },
       {"p.disable", "c.disable"}},
      {"destroy is deferred to the end of the frame", [](eng::World& w) {
         auto* o = w.CreateObject("a");
         o->AddComponent<Probe>("a");
         w.Frame(1 / 64.0f);
         g_log.clear();
         // Destroy logs nothing by itself: the object still gets its update and late update in the
         // following frame, then disable and destroy.
         w.Destroy(o);
         g_log.push_back("--");
         w.Frame(1 / 64.0f);
       },
       {"--", "a.update", "a.late", "a.disable", "a.destroy"}},
      {"builder defers hooks until the tree is complete", [](eng::World& w) {
         w.Build("root", [](eng::GameObject& root) {
           root.AddComponent<Probe>("r");
           // Comes before r.create in the log, which shows that AddComponent runs no hooks inside
           // the builder. Afterwards each component gets create and enable as a pair, the root
           // before its child.
           g_log.push_back("built-r");
           root.world().CreateObject("kid", &root)->AddComponent<Probe>("k");
         });
       },
       {"built-r", "r.create", "r.enable", "k.create", "k.enable"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::World w;
    // Also wipes whatever the teardown of the previous case's world may have written.
    g_log.clear();
    c.act(w);
    EXPECT_EQ(g_log, c.expected);
  }
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameHooks) {
  auto* o = world.CreateObject("a");
  auto* p = o->AddComponent<Probe>("a");
  p->SetEnabled(false);
  // Drops the entries from adding and disabling, so an empty log afterwards speaks for the frame
  // alone.
  g_log.clear();
  world.Frame(1 / 64.0f);
  EXPECT_TRUE(g_log.empty());
  p->SetEnabled(true);
  // Start was held back during the disabled frame and comes now, after enable and before the first
  // update.
  world.Frame(1 / 64.0f);
  EXPECT_EQ(g_log, (Log{"a.enable", "a.start", "a.update", "a.late"}));
}

TEST_F(LifecycleTest, RefsReadEmptyAfterDestruction) {
  auto* o = world.CreateObject("a");
  auto* p = o->AddComponent<Probe>("a");
  eng::Ref<eng::GameObject> ro = o->ref();
  eng::Ref<Probe> rp(p);
  world.Destroy(o);
  EXPECT_TRUE(ro);  // still there until the frame ends
  world.Frame(1 / 64.0f);
  EXPECT_FALSE(ro);
  EXPECT_FALSE(rp);
  EXPECT_EQ(rp.Get(), nullptr);
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentObjectsOnly) {
  world.RegisterScene("A", 0, [](eng::World& w) {
    auto* keep = w.CreateObject("keeper");
    keep->AddComponent<Probe>("keep");
    w.DontDestroyOnLoad(keep);
    w.CreateObject("local")->AddComponent<Probe>("local");
  });
  world.RegisterScene("B", 1, [](eng::World& w) { w.CreateObject("b")->AddComponent<Probe>("b"); });
  world.LoadSceneNow("A");
  // LoadSceneNow has already built the scene, so Find works without a frame in between. References
  // are taken because a raw pointer couldn't tell later that its object is gone.
  eng::Ref<eng::GameObject> keeper = world.Find("keeper")->ref();
  eng::Ref<eng::GameObject> local = world.Find("local")->ref();
  g_log.clear();
  // Scene 1 is B, by the index it was registered with. The old scene still plays out the whole
  // frame first.
  world.LoadScene(1);
  EXPECT_EQ(world.activeSceneName(), "A");  // loads at the end of the frame
  world.Frame(1 / 64.0f);
  EXPECT_EQ(world.activeSceneName(), "B");
  EXPECT_TRUE(keeper);
  EXPECT_FALSE(local);
  EXPECT_NE(world.Find("b"), nullptr);
  // The scene's own objects were told they were going before the new ones came.
  Log expected{"keep.start", "local.start", "keep.update", "local.update", "keep.late", "local.late",
               "local.disable", "local.destroy", "b.create", "b.enable"};
  // The persistent probe gets neither disable nor enable through the switch, and b has no start
  // yet because its first frame is still to come.
  EXPECT_EQ(g_log, expected);
}

TEST_F(LifecycleTest, TemplatesAreNamedCloneAndPlaced) {
  world.RegisterTemplate("Crate", [](eng::GameObject& root) {
    root.tag = "PLATFORM";
    root.world().CreateObject("lid", &root)->localPosition = {0, 1};
  });
  auto* parent = world.CreateObject("holder");
  parent->localPosition = {10, 0};
  // The position is in world space although a parent is given: under a holder at (10, 0) the
  // copy's local position has to be (-7, 4).
  auto* copy = world.Instantiate("Crate", {3, 4}, 90, parent);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "Crate(Clone)");
  EXPECT_EQ(copy->parent(), parent);
  EXPECT_NEAR(copy->position().x, 3, 1e-5);
  EXPECT_NEAR(copy->position().y, 4, 1e-5);
  // The lid's offset (0, 1) turns into (-1, 0), so it ends at (3 - 1, 4) = (2, 4).
  eng::Vec2 lid = copy->FindChild("lid")->position();  // rotated 90°: up becomes left
  EXPECT_NEAR(lid.x, 2, 1e-5);
  EXPECT_NEAR(lid.y, 4, 1e-5);
  EXPECT_EQ(world.Instantiate("Missing"), nullptr);
}

TEST_F(LifecycleTest, ConfigureGivesTheCopyItsOwnValuesBeforeAnyHook) {
  // The component reads its value in OnCreate: it must see the configured one.
  struct Shape : eng::Component {
    int corners = 3;
    // A final -1 would mean that OnCreate never ran, and 3 that it ran before the configure step.
    int cornersAtCreate = -1;
    void OnCreate() override {
      cornersAtCreate = corners;
      g_log.push_back("shape.create");
    }
  };
  world.RegisterTemplate("Polygon", [](eng::GameObject& root) { root.AddComponent<Shape>(); });
  // The template's builder has already added Shape when this callback runs, so GetComponent finds
  // it; the hooks wait until the callback returns.
  auto* copy = world.Instantiate("Polygon", {1, 2}, 0, nullptr, [](eng::GameObject& root) {
    g_log.push_back("configure at " + std::to_string(int(root.position().x)));  // already placed
    root.GetComponent<Shape>()->corners = 7;
  });
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Shape>()->cornersAtCreate, 7);
  EXPECT_EQ(g_log, (Log{"configure at 1", "shape.create"}));
}

TEST_F(LifecycleTest, FindSeesActiveObjectsOnly) {
  auto* a = world.CreateObject("target");
  a->tag = "Head";
  EXPECT_EQ(world.Find("target"), a);
  EXPECT_EQ(world.FindWithTag("Head"), a);
  a->SetActive(false);
  EXPECT_EQ(world.Find("target"), nullptr);
  EXPECT_EQ(world.FindWithTag("Head"), nullptr);
}

// "Active in hierarchy" is kept between changes; every change of an own flag
// or a parent anywhere up the chain must show at once, down to the leaves.
TEST_F(LifecycleTest, ActiveInHierarchyFollowsEveryChangeUpTheChain) {
  auto* root = world.CreateObject("root");
  auto* mid = world.CreateObject("mid", root);
  auto* leaf = world.CreateObject("leaf", mid);
  auto* other = world.CreateObject("other");
  struct Case {
    const char* change;
    std::function<void()> act;
    bool midActive, leafActive;
  };
  // Each change starts from the state the previous ones left, so the rows can't be reordered or
  // run alone. For instance, other stays off from the fourth row on.
  const Case cases[] = {
      {"all on", [] {}, true, true},
      {"root off", [&] { root->SetActive(false); }, false, false},
      {"leaf moved out of the switched-off tree", [&] { leaf->SetParent(other); }, false, true},
      {"other off", [&] { other->SetActive(false); }, false, false},
      {"leaf back under the tree, root on", [&] {
         leaf->SetParent(mid);
         root->SetActive(true);
       }, true, true},
      {"mid off itself", [&] { mid->SetActive(false); }, false, false},
      {"mid detached to the top, still off", [&] { mid->SetParent(nullptr); }, false, false},
      {"mid on", [&] { mid->SetActive(true); }, true, true},
      {"a new child of a switched-off parent", [&] {
         other->SetActive(false);
         // The lambdas capture the pointers by reference, so rebinding leaf and mid here makes the
         // checks below look at the new pair.
         leaf = world.CreateObject("leaf2", other);
         mid = other;
       }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    (void)mid->activeInHierarchy();  // asked before the change: a kept answer must not go stale
    (void)leaf->activeInHierarchy();
    c.act();
    EXPECT_EQ(mid->activeInHierarchy(), c.midActive);
    EXPECT_EQ(leaf->activeInHierarchy(), c.leafActive);
    // No case touches the leaf's own flag, so an inactive leaf is always due to its ancestors.
    EXPECT_TRUE(leaf->activeSelf());
  }
}

TEST_F(LifecycleTest, ReparentToSameParentKeepsSiblingIndex) {
  auto* p = world.CreateObject("p");
  auto* a = world.CreateObject("a", p);
  auto* b = world.CreateObject("b", p);
  // Attaching to the parent it already has leaves the order alone; leaving for q and coming back
  // puts a behind b.
  a->SetParent(p);
  EXPECT_EQ(p->GetChild(0), a);
  auto* q = world.CreateObject("q");
  a->SetParent(q);
  a->SetParent(p);
  EXPECT_EQ(p->GetChild(0), b);
  EXPECT_EQ(p->GetChild(1), a);  // a newly attached child goes last
}

TEST_F(LifecycleTest, WorldPoseKeptOnReparent) {
  auto* p = world.CreateObject("p");
  p->localPosition = {5, 5};
  p->localRotation = 30;
  p->localScale = {2, 2};
  auto* c = world.CreateObject("c");
  c->localPosition = {1, 2};
  c->localRotation = 10;
  // With true the local values are recomputed so that the object stays put: rotation becomes 10 -
  // 30 = -20, scale 1 / 2 = 0.5, and the offset (-4, -3) is turned by -30 degrees and halved to
  // about (-2.48, -0.30).
  c->SetParent(p, true);
  EXPECT_NEAR(c->position().x, 1, 1e-4);
  EXPECT_NEAR(c->position().y, 2, 1e-4);
  EXPECT_NEAR(c->rotation(), 10, 1e-4);
  EXPECT_NEAR(c->lossyScale().x, 1, 1e-5);
}

}  // namespace
