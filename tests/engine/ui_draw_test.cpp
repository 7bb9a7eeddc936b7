// What canvases put in the draw list: order, fill amounts, tints, fades,
// text placement and clipping by scroll views.
#include <algorithm>
#include <cmath>

#include "engine/ui/ui_picture.h"
#include "tests/engine/ui_test_scene.h"

namespace {

using eng::Color;
using eng::DrawCommand;
using eng::Rect;
using eng::Vec2;
using uitest::ExpectRect;

// Smallest upright rectangle around a command, outline width not added. It grows from the first
// point rather than from zero, which would pull the origin in, so a command that is not a circle
// needs at least one point.
Rect Bounds(const DrawCommand& c) {
  if (c.kind == DrawCommand::Kind::Circle) return {c.center - Vec2{c.radius, c.radius}, c.center + Vec2{c.radius, c.radius}};
  Rect r{c.points.front(), c.points.front()};
  for (Vec2 p : c.points) {
    r.min = {std::fmin(r.min.x, p.x), std::fmin(r.min.y, p.y)};
    r.max = {std::fmax(r.max.x, p.x), std::fmax(r.max.y, p.y)};
  }
  return r;
}

// Keeps polygons and circles of width 0, in draw order. The result points into the vector passed
// in, so it is good only while that list stays alive and unchanged.
std::vector<const DrawCommand*> Fills(const std::vector<DrawCommand>& commands) {
  std::vector<const DrawCommand*> out;
  for (auto& c : commands)
    if (c.kind == DrawCommand::Kind::Polygon || (c.kind == DrawCommand::Kind::Circle && c.width == 0)) out.push_back(&c);
  return out;
}

struct UIDrawTest : uitest::UIScene {};

TEST_F(UIDrawTest, FillAmountIsClampedInWhatIsDrawn) {
  eng::UIImage* image = Image("bar", {0, 0}, {200, 100});
  struct Case {
    float amount;
    eng::FillMethod method;
    eng::FillOrigin origin;
    bool drawn;
    Rect expected;
  };
  const float nan = std::nanf("");
  using M = eng::FillMethod;
  using O = eng::FillOrigin;
  // On the 200 by 100 image, 0.25 from the right covers x 150 to 200, and 0.5 from the bottom
  // covers y 50 to 100, as y grows downward. 1.7 counts as 1. Zero, negative and NaN amounts must
  // give no fill at all, not an empty one.
  const Case cases[] = {
      {0.25f, M::Horizontal, O::Left, true, {{0, 0}, {50, 100}}},
      {0.25f, M::Horizontal, O::Right, true, {{150, 0}, {200, 100}}},
      {0.5f, M::Vertical, O::Bottom, true, {{0, 50}, {200, 100}}},
      {0.5f, M::Vertical, O::Top, true, {{0, 0}, {200, 50}}},
      {1.7f, M::Horizontal, O::Left, true, {{0, 0}, {200, 100}}},
      {1.0f, M::Vertical, O::Bottom, true, {{0, 0}, {200, 100}}},
      {0.0f, M::Horizontal, O::Left, false, {}},
      {-0.5f, M::Horizontal, O::Left, false, {}},
      {nan, M::Horizontal, O::Left, false, {}},
  };
  for (const Case& c : cases) {
    image->fillAmount = c.amount;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    auto fills = Fills(Draw());
    std::string what = "fill " + std::to_string(c.amount) + " origin " + std::to_string(int(c.origin));
    ASSERT_EQ(fills.size(), c.drawn ? 1u : 0u) << what;
    if (c.drawn) ExpectRect(Bounds(*fills[0]), c.expected, what);
  }

  // A partly filled circle keeps its round edge: the left half of the disc.
  image->shape = eng::ImageShape::Circle;
  // The disc is stretched over the 200 by 100 rectangle, so its left half runs from x 0 to 100.
  image->fillAmount = 0.5f;
  image->fillMethod = M::Horizontal;
  image->fillOrigin = O::Left;
  auto fills = Fills(Draw());
  ASSERT_EQ(fills.size(), 1u);
  ExpectRect(Bounds(*fills[0]), {{0, 0}, {100, 100}}, "half circle");
  // Half a rectangle would have four corners; more than eight points shows the curve survived the
  // cut.
  EXPECT_GT(fills[0]->points.size(), 8u);
}

TEST_F(UIDrawTest, HierarchyOrderWithinACanvasAndSortingOrderAcross) {
  // Carries an id in the red channel: 3 becomes 0.3, and rounding 0.3 * 10 below gives 3 again
  // despite float error.
  auto colorOf = [](int id) { return Color(id / 10.0f, 0, 0, 1); };
  canvas->sortingOrder = 1;
  Image("a1", {0, 0}, {10, 10})->color = colorOf(1);
  Image("a1child", {0, 0}, {5, 5}, world.Find("a1"))->color = colorOf(2);
  Image("a2", {20, 0}, {10, 10})->color = colorOf(3);
  // Inactive, scaled to zero height or switched off: a fill from any of these three would add a
  // fifth entry to the order below.
  Image("hidden", {0, 0}, {10, 10})->gameObject().SetActive(false);
  Image("collapsed", {0, 0}, {10, 10})->gameObject().localScale = {1, 0};
  Image("switchedOff", {0, 0}, {10, 10})->SetEnabled(false);
  // Created later but sorted below the first canvas.
  auto* backObject = world.CreateObject("Back");
  backObject->AddComponent<eng::Canvas>()->sortingOrder = 0;
  Image("b", {0, 0}, {10, 10}, backObject)->color = colorOf(4);

  std::vector<int> order;
  for (auto* c : Fills(Draw())) order.push_back(int(std::lround(c->color.r * 10)));
  // 4 is on the canvas with sorting order 0, so it comes first. Then a1, its child ahead of its
  // next sibling, and a2.
  EXPECT_EQ(order, (std::vector<int>{4, 1, 2, 3}));
}

TEST_F(UIDrawTest, TintsAndFades) {
  eng::UIButton* button = Button("button", {0, 0}, {100, 100});
  auto* image = button->gameObject().GetComponent<eng::UIImage>();
  image->color = Color(1, 0.5f, 0, 1);
  auto drawn = [&] { return Fills(Draw()).at(0)->color; };
  EXPECT_EQ(drawn(), Color(1, 0.5f, 0, 1));
  button->Press();
  EXPECT_EQ(drawn(), eng::MultiplyColors(image->color, button->pressedColor));
  button->Release();
  button->interactable = false;
  EXPECT_EQ(drawn(), eng::MultiplyColors(image->color, button->disabledColor));
  // Restored before the group is added, so a disabled tint seen later can only come from the
  // group.
  button->interactable = true;

  auto* group = canvasObject->AddComponent<eng::CanvasGroup>();
  group->alpha = 0.5f;
  EXPECT_FLOAT_EQ(drawn().a, 0.5f);
  group->interactable = false;  // a group can disable every control below it
  // The group's 0.5 fade is still set, so the expected alpha has to take in both the fade and the
  // disabled tint.
  EXPECT_EQ(drawn(), eng::MultiplyColors(image->color, button->disabledColor.WithAlpha(0.25f)));
  group->alpha = 0;
  EXPECT_TRUE(Fills(Draw()).empty());
}

TEST_F(UIDrawTest, TextSitsByItsAlignmentAndScalesWithTheCanvas) {
  eng::UIRect* rect = Element("label", {100, 200}, {200, 100});
  auto* text = rect->gameObject().AddComponent<eng::UIText>();
  text->text = "<color=#FF0000>12</color>,345";
  text->fontSize = 36;
  text->alignment = eng::TextAlign::Right;
  text->verticalAlignment = eng::TextVAlign::Bottom;
  // Halves the scale: the rectangle from (100, 200) to (300, 300) lands on (50, 100) to (150,
  // 150), so right and bottom alignment anchor the text at (150, 150), and font size 36 becomes
  // 18.
  world.SetScreenSize(960, 540);
  const auto& commands = Draw();
  ASSERT_EQ(commands.size(), 1u);
  const DrawCommand& c = commands[0];
  EXPECT_EQ(c.kind, DrawCommand::Kind::Text);
  EXPECT_EQ(c.text, text->text);  // tags pass through to the text renderer
  EXPECT_EQ(c.center, Vec2(150, 150));
  EXPECT_FLOAT_EQ(c.fontSize, 18);
  EXPECT_EQ(c.align, eng::TextAlign::Right);
  EXPECT_EQ(c.valign, eng::TextVAlign::Bottom);
  EXPECT_FLOAT_EQ(c.maxWidth, 100);  // the rectangle's width on screen bounds the drawn text

  text->maxVisibleCharacters = 1;  // a label typing out is sized for its whole text
  EXPECT_FLOAT_EQ(Draw().at(0).maxWidth, 100);
  EXPECT_EQ(Draw().at(0).fitText, text->text);
}

TEST_F(UIDrawTest, ScrollViewClipsItsContent) {
  eng::UIRect* view = Element("view", {0, 0}, {200, 100});
  auto* scroll = view->gameObject().AddComponent<eng::UIScrollView>();
  eng::UIRect* content = Element("content", {0, 0}, {200, 300}, &view->gameObject());
  scroll->SetContent(content);
  Image("inside", {0, 0}, {200, 50}, &content->gameObject());
  Image("straddling", {0, 75}, {200, 50}, &content->gameObject())->outlineWidth = 2;
  auto* label = Element("label", {0, 80}, {200, 40}, &content->gameObject())->gameObject().AddComponent<eng::UIText>();
  label->text = "7";  // its middle lies below the viewport; its top shows
  Image("below", {0, 150}, {200, 50}, &content->gameObject());
  Image("after", {0, 150}, {200, 50});  // beside the list, not in it
  const auto commands = Draw();
  auto fills = Fills(commands);
  // These are inside, straddling and after. The image named below starts at y 150, past the
  // viewport's edge at 100, and is dropped; after covers the same area but is not part of the
  // content.
  ASSERT_EQ(fills.size(), 3u);
  ExpectRect(Bounds(*fills[0]), {{0, 0}, {200, 50}});
  ExpectRect(Bounds(*fills[1]), {{0, 75}, {200, 125}}, "whole; the renderer cuts it");
  // Everything the list draws carries the viewport; what follows it does not.
  for (const DrawCommand& c : commands) {
    if (c.clip) ExpectRect(*c.clip, {{0, 0}, {200, 100}}, "the viewport");
  }
  // Together with the check on back(), a count one short of the total means 'after' alone is
  // unclipped.
  EXPECT_EQ(std::count_if(commands.begin(), commands.end(), [](auto& c) { return c.clip.has_value(); }),
            long(commands.size()) - 1);
  EXPECT_FALSE(commands.back().clip) << "'after' is drawn unclipped";
  EXPECT_TRUE(std::any_of(commands.begin(), commands.end(),
                          [](auto& c) { return c.kind == DrawCommand::Kind::Text && c.clip; }));

  scroll->clipsContent = false;
  EXPECT_EQ(Fills(Draw()).size(), 4u);
  for (const DrawCommand& c : Draw()) EXPECT_FALSE(c.clip);
}

}  // namespace

namespace {

// Three columns over 31.7 pixels from x 10.3 would put inner edges near 20.87 and 31.43. With
// antialiasing, two texels sharing such an edge each cover its pixel only partly and the
// background shows through, so every corner must be whole.
TEST_F(UIDrawTest, PictureTexelsMeetOnWholePixelsSoRowsShowNoSeam) {
  auto* picture = Element("shot", {10.3f, 20.6f}, {31.7f, 13.1f})->gameObject().AddComponent<eng::UIPicture>();
  picture->image.Resize(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) picture->image.Set(x, y, eng::Rgba8{200, 40, uint8_t(x * 100), 255});
  const auto fills = Fills(Draw());
  // One fill for each of the 3 by 2 texels, although both rows repeat the same colours.
  ASSERT_EQ(fills.size(), 6u);
  for (const DrawCommand* c : fills)
    for (Vec2 p : c->points) {
      EXPECT_EQ(p.x, std::round(p.x));
      EXPECT_EQ(p.y, std::round(p.y));
    }
}

}  // namespace
