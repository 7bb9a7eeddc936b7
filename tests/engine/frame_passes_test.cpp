// The per-frame passes reach components in frame order (object creation, then
// the order components were added) and see changes made during the pass as a
// walk over the objects would: a component switched on ahead of the pass runs
// in it, one behind it waits a frame, one switched off before its turn is
// skipped, and one destroyed is never reached again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

std::vector<std::string> g_log;

class Ticker : public eng::Component {
 public:
  explicit Ticker(std::string id, std::function<void()> onUpdate = {}) : id_(std::move(id)), onUpdate_(std::move(onUpdate)) {}
  void OnStart() override { g_log.push_back(id_ + ".start"); }
  void OnUpdate() override {
    g_log.push_back(id_);
    if (onUpdate_) onUpdate_();
  }
  void OnFixedUpdate() override { g_log.push_back(id_ + ".fixed"); }

 private:
  std::string id_;
  std::function<void()> onUpdate_;
};

// Only starts: the update passes never list it.
class Starter : public eng::Component {
 public:
  explicit Starter(std::function<void()> onStart) : onStart_(std::move(onStart)) {}
  void OnStart() override { onStart_(); }

 private:
  std::function<void()> onStart_;
};

using Log = std::vector<std::string>;

// Runs a frame and keeps only the update entries.
Log UpdatesOfOneFrame(eng::World& w) {
  g_log.clear();
  w.time.fixedDeltaTime = 0;  // no physics steps
  w.Frame(1 / 64.0f);
  Log out;
  for (auto& e : g_log)
    if (e.find('.') == std::string::npos) out.push_back(e);
  return out;
}

TEST(FramePasses, ChangesDuringAPassActAsAWalkOverTheObjects) {
  struct Case {
    const char* name;
    std::function<void(eng::World&)> build;  // after it, one frame starts everything
    Log firstFrame, secondFrame;
  };
  std::vector<Case> cases = {
      {"a component added later to an older object runs before newer objects'",
       [](eng::World& w) {
         auto* a = w.CreateObject("a");
         auto* b = w.CreateObject("b");
         b->AddComponent<Ticker>("b");
         a->AddComponent<Ticker>("a");
       },
       {"a", "b"}, {"a", "b"}},
      {"switched on ahead of the pass: runs in it; behind it: next frame",
       [](eng::World& w) {
         eng::GameObject* a = w.CreateObject("a");
         eng::GameObject* b = w.CreateObject("b");
         eng::GameObject* c = w.CreateObject("c");
         auto* ta = a->AddComponent<Ticker>("a");
         auto* tc = c->AddComponent<Ticker>("c");
         b->AddComponent<Ticker>("b", [ta, tc] {
           if (!ta->enabled()) ta->SetEnabled(true);
           if (!tc->enabled()) tc->SetEnabled(true);
         });
         w.Frame(1 / 64.0f);  // all started
         ta->SetEnabled(false);
         tc->SetEnabled(false);
       },
       {"b", "c"}, {"a", "b", "c"}},
      {"switched off before its turn: skipped",
       [](eng::World& w) {
         eng::GameObject* a = w.CreateObject("first");
         eng::GameObject* c = w.CreateObject("later");
         c->AddComponent<Ticker>("c");
         a->AddComponent<Ticker>("a", [c] { c->SetActive(!c->activeSelf()); });
         w.Frame(1 / 64.0f);
         c->SetActive(true);
       },
       {"a"}, {"a", "c"}},
      {"destroyed during the pass: runs out its frame, then never again",
       [](eng::World& w) {
         eng::GameObject* victim = w.CreateObject("victim");
         victim->AddComponent<Ticker>("v");
         eng::Ref<eng::GameObject> ref = victim->ref();
         victim->AddComponent<Ticker>("v2", [&w, ref] {
           if (eng::GameObject* v = ref.Get()) w.Destroy(v);
         });
       },
       {"v", "v2"}, {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::World w;
    c.build(w);
    EXPECT_EQ(UpdatesOfOneFrame(w), c.firstFrame);
    EXPECT_EQ(UpdatesOfOneFrame(w), c.secondFrame);
  }
}

TEST(FramePasses, StartsFollowFrameOrderAndReachObjectsCreatedDuringThePass) {
  eng::World w;
  w.time.fixedDeltaTime = 0;
  eng::GameObject* early = w.CreateObject("early");
  early->SetActive(false);
  early->AddComponent<Ticker>("early");
  w.CreateObject("spawner")->AddComponent<Starter>([&w, early] {
    g_log.push_back("spawner.start");
    early->SetActive(true);  // behind the pass: starts at the frame's next start pass
    w.CreateObject("spawned")->AddComponent<Ticker>("spawned");  // ahead: starts in this one
  });
  g_log.clear();
  w.Frame(1 / 64.0f);
  EXPECT_EQ(g_log, (Log{"spawner.start", "spawned.start", "early.start", "early", "spawned"}));
}

TEST(FramePasses, FixedStepsReachOnlyStartedComponentsThatStep) {
  eng::World w;
  w.CreateObject("a")->AddComponent<Ticker>("a");
  w.time.fixedDeltaTime = 1 / 64.0f;
  g_log.clear();
  w.Frame(1 / 64.0f);
  EXPECT_EQ(g_log, (Log{"a.start", "a.fixed", "a"}));
  // A component switched off and on again keeps its place.
  w.FindWithTag("Untagged")->GetComponent<Ticker>()->SetEnabled(false);
  w.CreateObject("b")->AddComponent<Ticker>("b");
  w.FindWithTag("Untagged")->GetComponent<Ticker>()->SetEnabled(true);
  g_log.clear();
  w.Frame(1 / 64.0f);
  EXPECT_EQ(g_log, (Log{"b.start", "a.fixed", "b.fixed", "a", "b"}));
}

}  // namespace
