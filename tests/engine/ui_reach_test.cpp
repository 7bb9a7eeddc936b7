// Where a scripted press lands: the hit-test a player's pointer goes
// through, at the centre of the element's on-screen part.
#include <nlohmann/json.hpp>

#include "tests/engine/ui_test_scene.h"

namespace {

using eng::Vec2;

// Checks where a scripted press on a named element would land and, when it cannot land, the exact
// reason given. The lookup takes the centre of the element's on-screen part and returns either
// that point or an error naming the obstacle. The control listing reports the same reasons for
// everything shown, so both must agree on what blocks a press.
struct UIReachTest : uitest::UIScene {};

TEST_F(UIReachTest, PressesOnlyWhatAPlayerCouldPress) {
  Button("free", {0, 0}, {100, 100});
  // A label inside a button does not stand in its way.
  auto* labelled = Button("labelled", {200, 0}, {100, 100});
  Element("caption", {0, 0}, {100, 100}, &labelled->gameObject())->gameObject().AddComponent<eng::UIText>()->text = "Go";
  Button("under", {400, 0}, {100, 100});
  // Spans x = 350 to 550 and is created after the button at 400 to 500, so it lies over the
  // button's centre at (450, 50).
  Image("panel", {350, 0}, {200, 200});
  Button("off", {600, 0}, {100, 100})->interactable = false;
  auto* grouped = Button("grouped", {800, 0}, {100, 100});
  // The button's own flag stays true; the group on the same object is enough to block it.
  grouped->gameObject().AddComponent<eng::CanvasGroup>()->interactable = false;
  Image("picture", {1000, 0}, {100, 100});
  // Half past the right edge: pressed in the middle of what shows.
  Button("edge", {1870, 0}, {100, 100});
  // A canvas sorted above covers one created earlier.
  Button("belowOverlay", {0, 500}, {100, 100});
  auto* overlay = world.CreateObject("Overlay");
  overlay->AddComponent<eng::Canvas>()->sortingOrder = 5;
  Image("shade", {0, 500}, {300, 300}, overlay);

  struct Case {
    const char* name;
    const char* error;  // "" when reachable
  } cases[] = {
      {"free", ""},
      {"labelled", ""},
      {"under", "'under' is covered by 'panel' (Canvas/panel) at (450, 50)"},
      {"off", "'off' is not interactable"},
      {"grouped", "'grouped' is not interactable"},
      {"picture", "'picture' is not interactable (nothing there takes a press)"},
      {"edge", ""},
      {"belowOverlay", "'belowOverlay' is covered by 'shade' (Overlay/shade) at (50, 550)"},
      {"missing", "no UI element named 'missing' is shown"},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::ReachUIElement(world, c.name).error, c.error) << c.name;

  EXPECT_EQ(eng::ReachUIElement(world, "free").point, (Vec2{50, 50}));
  // The button spans x = 1870 to 1970 on a screen 1920 wide. The visible part ends at 1920, and
  // its middle is 1895.
  EXPECT_EQ(eng::ReachUIElement(world, "edge").point, (Vec2{1895, 50}));
}

TEST_F(UIReachTest, OfSeveralOfOneNameTheReachableOneIsPressed) {
  Button("twin", {0, 0}, {100, 100});
  // Covers only the first twin, so the search has to go on past a blocked match to the one at x =
  // 300.
  Image("cover", {0, 0}, {100, 100});
  Button("twin", {300, 0}, {100, 100});
  auto reach = eng::ReachUIElement(world, "twin");
  EXPECT_TRUE(reach.ok()) << reach.error;
  EXPECT_EQ(reach.point, (Vec2{350, 50}));
}

TEST_F(UIReachTest, ShownControlsListTheirRectanglesAndWhatBlocksThem) {
  Button("play", {10, 20}, {100, 50});
  Button("hidden", {0, 0}, {100, 100})->gameObject().SetActive(false);
  Button("covered", {300, 0}, {100, 100});
  Image("panel", {300, 0}, {100, 100});
  Image("picture", {600, 0}, {100, 100});

  // The inactive button is left out, and so is the picture, which is no control. A covered button
  // is still listed, with the reason under "blocked"; a reachable one has no such key.
  nlohmann::json expected = nlohmann::json::parse(R"json([
    {"name": "play", "rect": [10, 20, 100, 50]},
    {"name": "covered", "rect": [300, 0, 100, 100],
     "blocked": "'covered' is covered by 'panel' (Canvas/panel) at (350, 50)"}
  ])json");
  EXPECT_EQ(eng::ShownControlsJson(world), expected);
}

}  // namespace
