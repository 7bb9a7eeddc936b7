// Text drawn with a width limit: a label longer than its box (a longer
// translation) is drawn smaller so its ink stays inside; one that fits is
// drawn as it was.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/software_renderer.h"
#include "engine/text/text_engine.h"

namespace eng {
namespace {

struct Ink {
  int left = -1, right = -1;
  int Width() const { return left < 0 ? 0 : right - left + 1; }
};

// The columns that hold any text pixel of a white-on-black render.
Ink InkColumns(const Image& image) {
  Ink ink;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.Row(y)[x * 4] > 40) {
        if (ink.left < 0 || x < ink.left) ink.left = x;
        if (x > ink.right) ink.right = x;
      }
  return ink;
}

Ink Render(TextEngine& engine, const std::string& text, float maxWidth, const std::string& fitText = {},
           TextAlign align = TextAlign::Center) {
  DrawList list(600, 80);
  list.clearColor = Color(0, 0, 0, 1);
  list.Text(text, {300, 40}, 40, Color::White(), align, TextVAlign::Middle, maxWidth, fitText);
  SoftwareRenderer renderer(&engine);
  Image image;
  renderer.Render(list, image);
  return InkColumns(image);
}

TEST(TextFit, LongLabelsShrinkIntoTheirWidthAndShortOnesKeepTheirSize) {
  TextEngine engine;
  ASSERT_TRUE(engine.Ok()) << engine.Error();
  constexpr float kBox = 160;
  const char* longLabels[] = {"COULEUR DU THÈME", "ТАБЛИЦА ЛИДЕРОВ", "ÜBERRASCHUNGSBOX", "مبارزة عبر الإنترنت"};
  for (const char* label : longLabels) {
    const Ink free = Render(engine, label, 0);
    ASSERT_GT(free.Width(), kBox) << label << " should overflow the box unlimited";
    const Ink fitted = Render(engine, label, kBox);
    EXPECT_GT(fitted.Width(), kBox * 0.8f) << label;
    EXPECT_LE(fitted.Width(), kBox) << label;
    EXPECT_GE(fitted.left, 300 - kBox / 2 - 1) << label << " stays centred on its anchor";
    EXPECT_LE(fitted.right, 300 + kBox / 2 + 1) << label;
  }
  // A line typing out is drawn at the size its whole text fits: its first
  // half takes as much room as in the finished line.
  const Ink whole = Render(engine, "ТАБЛИЦА ЛИДЕРОВ", kBox, {}, TextAlign::Left);
  const Ink typed = Render(engine, "ТАБЛИЦА", kBox, "ТАБЛИЦА ЛИДЕРОВ", TextAlign::Left);
  const Ink alone = Render(engine, "ТАБЛИЦА", 0, {}, TextAlign::Left);
  EXPECT_LT(typed.Width(), alone.Width());
  EXPECT_LT(typed.Width(), whole.Width());
  EXPECT_EQ(typed.left, whole.left);

  const Ink plain = Render(engine, "PLAY", 0);
  const Ink limited = Render(engine, "PLAY", kBox);
  EXPECT_EQ(limited.left, plain.left);
  EXPECT_EQ(limited.right, plain.right);
}

}  // namespace
}  // namespace eng
