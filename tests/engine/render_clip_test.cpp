// A draw command's clip rectangle: the software renderer leaves every pixel
// outside it as it was and draws the inside exactly as without a clip.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/software_renderer.h"
#include "engine/text/text_engine.h"

namespace eng {
namespace {

// Draws each shape twice, once freely and once under a clip, and compares the two pictures pixel
// by pixel. Render is the shared path: it records into an 80 by 60 list and returns the finished
// image, and Lit counts the pixels that hold some red. As the background is black and the shapes
// are kRed, red above zero means something was drawn there. The last test looks only at the
// recorded commands and renders nothing.
constexpr Color kRed{1, 0, 0, 1};

TextEngine& Text() {
  static TextEngine engine;
  return engine;
}

Image Render(const std::function<void(DrawList&)>& record, std::optional<Rect> clip) {
  DrawList list(80, 60);
  list.clearColor = Color::Black();
  // Must come before record, since the list stamps its current clip on commands as they are added.
  list.SetClip(clip);
  record(list);
  SoftwareRenderer renderer(&Text());
  Image image;
  renderer.Render(list, image);
  return image;
}

int Lit(const Image& im) {
  int n = 0;
  for (int y = 0; y < im.height; ++y)
    for (int x = 0; x < im.width; ++x) n += im.At(x, y).r > 0;
  return n;
}

TEST(RenderClip, EveryKindOfCommandStaysInsideItsClip) {
  struct Case {
    std::string what;
    std::function<void(DrawList&)> record;
  };
  const std::vector<Case> cases = {
      {"rect", [](DrawList& l) { l.FillRect({-5, -5}, {85, 65}, kRed); }},
      {"triangles", [](DrawList& l) {
         // Two triangles sharing a diagonal, which together cover the whole target.
         const Vec2 corners[6] = {{0, 0}, {80, 0}, {80, 60}, {0, 0}, {80, 60}, {0, 60}};
         l.FillTriangles(corners, kRed);
       }},
      {"polyline", [](DrawList& l) { l.Line({0, 30}, {80, 30}, 9, kRed); }},
      {"disc", [](DrawList& l) { l.FillCircle({40, 30}, 28, kRed); }},
      {"ring", [](DrawList& l) { l.StrokeCircle({40, 30}, 24, 6, kRed); }},
      {"text", [](DrawList& l) { l.Text("8888", {40, 30}, 40, kRed, TextAlign::Center, TextVAlign::Middle); }},
  };
  // A fractional edge rounds to the nearest pixel boundary.
  const Rect clip{{20.4f, 10.6f}, {50, 40}};
  for (const Case& c : cases) {
    const Image whole = Render(c.record, std::nullopt);
    const Image cut = Render(c.record, clip);
    int inside = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 80; ++x) {
        // Left 20.4 rounds to 20 and top 10.6 to 11; the far edges are exclusive, so column 49 is
        // in and column 50 is out.
        const bool in = x >= 20 && x < 50 && y >= 11 && y < 40;
        const Rgba8 expected = in ? whole.At(x, y) : Rgba8{0, 0, 0, 255};
        ASSERT_EQ(cut.At(x, y), expected) << c.what << " at " << x << "," << y;
        inside += in && whole.At(x, y).r > 0;
      }
    // Without these two checks, a shape that drew nothing, or lay wholly inside the clip, would
    // pass the comparison above.
    EXPECT_GT(inside, 0) << c.what << " must reach into the clip for the case to mean something";
    EXPECT_GT(Lit(whole), inside) << c.what << " must cross the clip's edge";
  }
}

TEST(RenderClip, AClipOutsideTheTargetOrEmptyDrawsNothing) {
  auto rect = [](DrawList& l) { l.FillRect({0, 0}, {80, 60}, kRed); };
  // In turn: right of the target, above and left of it, zero width, and reversed with min.x 50
  // past max.x 20.
  for (Rect clip : {Rect{{100, 0}, {200, 60}}, Rect{{-50, -50}, {-1, -1}}, Rect{{30, 30}, {30, 50}},
                    Rect{{50, 10}, {20, 40}}}) {
    EXPECT_EQ(Lit(Render(rect, clip)), 0) << clip.min.x << "," << clip.min.y << " " << clip.max.x << "," << clip.max.y;
  }
  // A clip larger than the target is the whole target.
  EXPECT_EQ(Lit(Render(rect, Rect{{-1e9f, -1e9f}, {1e9f, 1e9f}})), 80 * 60);
}

TEST(RenderClip, TheListGivesItsClipToWhatIsRecordedAfterIt) {
  DrawList list(80, 60);
  list.FillRect({0, 0}, {10, 10}, kRed);
  list.SetClip(Rect{{1, 2}, {3, 4}});
  list.FillCircle({5, 5}, 3, kRed);
  list.Text("a", {0, 0}, 12, kRed);
  list.SetClip(std::nullopt);
  list.Line({0, 0}, {5, 5}, 1, kRed);
  const auto& c = list.Commands();
  ASSERT_EQ(c.size(), 4u);
  EXPECT_FALSE(c[0].clip);
  // Stops the test here if either is empty, as the next line reads through the optional.
  ASSERT_TRUE(c[1].clip && c[2].clip);
  EXPECT_EQ(c[1].clip->max, Vec2(3, 4));
  EXPECT_FALSE(c[3].clip);
  // Sets a clip again so that Clear has one to drop; the list is unclipped by now, and the last
  // check would otherwise prove nothing.
  list.SetClip(Rect{{1, 2}, {3, 4}});
  list.Clear();  // a new frame starts unclipped
  list.FillRect({0, 0}, {1, 1}, kRed);
  EXPECT_FALSE(list.Commands()[0].clip);
}

}  // namespace
}  // namespace eng
