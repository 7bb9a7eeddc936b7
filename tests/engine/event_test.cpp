// Static events outlive scenes: handlers of destroyed owners are dropped.
#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

TEST(Event, HandlersOfDestroyedOwnersAreNeverCalled) {
  static eng::Event<int> launched;  // like a static launch event
  launched.Clear();
  eng::World world;
  world.RegisterScene("Level", 0, [](eng::World& w) {
    auto* turret = w.CreateObject("turret")->AddComponent<eng::Component>();
    launched.Subscribe([](int) { FAIL() << "called into a destroyed scene"; }, turret);
  });
  world.RegisterScene("Other", 1, [](eng::World&) {});
  world.LoadSceneNow("Level");
  world.LoadSceneNow("Other");
  int unowned = 0;
  launched.SubscribeForWholeRun([&](int v) { unowned += v; });
  launched.Invoke(2);
  EXPECT_EQ(unowned, 2);
  EXPECT_EQ(launched.Count(), 1u);
}

TEST(Event, HandlerGoesWithAnyOfItsOwnersAndNeedsOne) {
  // A button wired to a panel that also drives a second controller: once the
  // controller is gone the handler must not run, although the panel lives on.
  eng::World world;
  eng::Event<> clicked;
  auto* panel = world.CreateObject("panel")->AddComponent<eng::Component>();
  auto* controller = world.CreateObject("controller")->AddComponent<eng::Component>();
  auto* state = world.CreateObject("state");
  int calls = 0;
  clicked.Subscribe([&calls, controller] { ++calls, (void)controller->enabled(); }, panel, controller, state);
  clicked.Invoke();
  EXPECT_EQ(calls, 1);
  world.Destroy(&controller->gameObject());
  world.Frame(1 / 64.0f);
  clicked.Invoke();  // ASan reports a read of the freed controller
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(clicked.Count(), 0u);

  const eng::Component* none = nullptr;
  EXPECT_THROW(clicked.Subscribe([] {}, panel, none), std::invalid_argument);
  EXPECT_EQ(clicked.Count(), 0u);
}

TEST(Event, HandlersMayUnsubscribeThemselvesWhileRaised) {
  eng::Event<> e;
  int a = 0, b = 0;
  int idA = 0;
  idA = e.SubscribeForWholeRun([&] {
    ++a;
    e.Unsubscribe(idA);
    e.SubscribeForWholeRun([&] { ++b; });  // added during the call: runs next time
  });
  e.Invoke();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  e.Invoke();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
}

TEST(Find, ByNameTagAndComponentType) {
  struct Marker : eng::Component {};
  eng::World world;
  auto* a = world.CreateObject("a");
  a->tag = "Head";
  auto* b = world.CreateObject("b", a);
  auto* m = b->AddComponent<Marker>();
  EXPECT_EQ(world.Find("b"), b);
  EXPECT_EQ(world.FindGameObjectsWithTag("Head").size(), 1u);
  EXPECT_EQ(world.FindObjectOfType<Marker>(), m);
  a->SetActive(false);
  EXPECT_EQ(world.FindObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(world.FindObjectOfType<Marker>(true), m);
  EXPECT_EQ(a->GetComponentInChildren<Marker>(true), m);
}

}  // namespace
