// Reading the UI from scripts: the visible texts and finding elements by name.
#include <nlohmann/json.hpp>

#include "tests/engine/ui_test_scene.h"

namespace {

// Checks the read-only queries that let a script see the UI: the list of visible texts, its JSON
// form, and the lookup of an element by name. Each test mixes shown elements with ones hidden in
// different ways and expects only the shown ones back.
struct UIQueryTest : uitest::UIScene {
  eng::UIText* Label(const std::string& name, const std::string& text, eng::Vec2 topLeft,
                     eng::GameObject* parent = nullptr) {
    auto* t = Element(name, topLeft, {200, 50}, parent)->gameObject().AddComponent<eng::UIText>();
    t->text = text;
    return t;
  }
};

TEST_F(UIQueryTest, VisibleTextsListOnlyWhatIsShown) {
  auto* panel = Element("Panel", {0, 0}, {400, 400});
  Label("Coins", "1,234", {10, 10}, &panel->gameObject());
  Label("Empty", "", {10, 60});
  Label("Hidden", "secret", {10, 110})->gameObject().SetActive(false);
  Label("Shrunk", "tiny", {10, 160})->gameObject().localScale = {0, 0};
  Label("Off", "off", {10, 210})->SetEnabled(false);
  auto* faded = Element("Faded", {0, 0}, {10, 10});
  faded->gameObject().AddComponent<eng::CanvasGroup>()->alpha = 0;
  // The label itself is active and opaque; the zero alpha of its parent's group is what hides it.
  Label("Ghost", "ghost", {0, 0}, &faded->gameObject());
  Label("Title", "<color=#FF0000>NEW</color>", {10, 300});

  auto texts = eng::VisibleTexts(world);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].name, "Coins");
  EXPECT_EQ(texts[0].path, "Canvas/Panel/Coins");
  EXPECT_EQ(texts[0].text, "1,234");
  uitest::ExpectRect(texts[0].screenRect, {{10, 10}, {210, 60}});
  // Markup is returned as written, not stripped.
  EXPECT_EQ(texts[1].text, "<color=#FF0000>NEW</color>");

  auto json = eng::VisibleTextsJson(world);
  ASSERT_EQ(json.size(), 2u);
  EXPECT_EQ(json[0]["path"], "Canvas/Panel/Coins");
  // JSON rectangles are x, y, width and height, while screenRect holds two corners: (10, 10) to
  // (210, 60) becomes 10, 10, 200, 50.
  EXPECT_EQ(json[0]["rect"], nlohmann::json::array({10, 10, 200, 50}));
}

TEST_F(UIQueryTest, FindUIElementSkipsWhatIsNotShown) {
  auto* hiddenPanel = Element("Hidden", {0, 0}, {10, 10});
  // Created before the shown one, so a lookup that stopped at the first matching name would return
  // this hidden element.
  Element("Play", {0, 0}, {10, 10}, &hiddenPanel->gameObject());
  hiddenPanel->gameObject().SetActive(false);
  auto* shown = Element("Play", {0, 0}, {10, 10});
  world.CreateObject("Play");  // not under a canvas
  EXPECT_EQ(eng::FindUIElement(world, "Play"), &shown->gameObject());
  EXPECT_EQ(eng::FindUIElement(world, "Missing"), nullptr);
}

}  // namespace
