// Scene-bound event lists: each entry calls its target with its own
// argument, in order; entries whose target is gone are skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_event.h"
#include "engine/core/world.h"

namespace {

// The calls in the order they were made. It lives outside the targets, so it can still be read
// after they are destroyed, and it must be cleared before each round.
std::vector<std::string> calls;

struct Target : eng::Component {
  void Say(std::string word) { calls.push_back(word); }
  void Twice(const std::string& word) { calls.push_back(word + word); }
  void Ping() { calls.push_back("ping"); }
};

TEST(SceneEventTest, EntriesCallTheirTargetsWithTheirOwnArgumentsAndSkipTheGone) {
  calls.clear();
  eng::World world;
  auto* a = world.CreateObject("a")->AddComponent<Target>();
  auto* b = world.CreateObject("b")->AddComponent<Target>();
  eng::SceneEvent event;
  EXPECT_FALSE(event.HasListeners());
  event.AddListener(a, &Target::Say, "one");
  event.AddListener(b, &Target::Twice, std::string("two"));
  event.AddListener(a, &Target::Ping);
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"one", "twotwo", "ping"}));

  calls.clear();
  // Two of the three entries belong to a, so both "one" and "ping" fall silent, while b's entry
  // keeps HasListeners true.
  world.Destroy(&a->gameObject());
  world.Frame(1 / 64.0f);
  EXPECT_TRUE(event.HasListeners());
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"twotwo"}));
  world.Destroy(&b->gameObject());
  world.Frame(1 / 64.0f);
  // No entry was removed by hand: the event counts only those whose target still exists.
  EXPECT_FALSE(event.HasListeners());
}

}  // namespace
