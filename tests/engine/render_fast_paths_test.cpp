// The renderer's fast paths (vector blending, rectangles as spans, a disc's
// interior as one span) against the plain per-pixel sums they stand in for:
// every pixel must come out the same, over opaque and translucent targets.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/render/coverage_rasterizer.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/pixel_blend.h"
#include "engine/render/rect_spans.h"
#include "engine/render/software_renderer.h"

namespace eng {
namespace {

// A target that is mostly opaque with translucent and clear pixels strewn
// in, so vector groups meet both kinds.
Image MixedTarget(int w, int h, std::mt19937& rng) {
  Image im(w, h);
  std::uniform_int_distribution<int> byte(0, 255), kind(0, 9);
  for (size_t i = 0; i < im.pixels.size(); i += 4) {
    for (int c = 0; c < 3; ++c) im.pixels[i + c] = uint8_t(byte(rng));
    const int k = kind(rng);
    im.pixels[i + 3] = k < 7 ? 255 : (k == 7 ? 0 : uint8_t(byte(rng)));
  }
  return im;
}

Image OpaqueTarget(int w, int h, std::mt19937& rng) {
  Image im = MixedTarget(w, h, rng);
  for (size_t i = 3; i < im.pixels.size(); i += 4) im.pixels[i] = 255;
  return im;
}

Color RandomColor(std::mt19937& rng) {
  std::uniform_real_distribution<float> unit(0, 1);
  const float alphas[] = {1.0f, 0.5f, 0.35f, 0.999f, 0.004f, unit(rng)};
  return {unit(rng), unit(rng), unit(rng), alphas[std::uniform_int_distribution<int>(0, 5)(rng)]};
}

TEST(RenderFastPaths, EveryRowBlenderGivesThePerPixelBlend) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> unit(0, 1);
  std::uniform_int_distribution<int> length(0, 45), pick(0, 5), byte(0, 255);
  const auto blenders = AvailableRowBlenders();
  ASSERT_FALSE(blenders.empty());
  for (int round = 0; round < 400; ++round) {
    const int count = length(rng);
    const Image start = MixedTarget(count + 3, 1, rng);
    const PaintColor paint = PaintColor::From(RandomColor(rng));
    // Coverage with exact zeros and ones, runs of them, and values past 0..1.
    std::vector<float> coverage(size_t(count) + 3);
    for (float& c : coverage) {
      const float choices[] = {0.0f, 1.0f, unit(rng), unit(rng), -0.25f, 1.5f};
      c = choices[pick(rng)];
    }
    const unsigned a = round % 7 == 0 ? (round % 2 ? 0u : 255u) : unsigned(byte(rng));
    Image wantCoverage = start, wantConstant = start;
    for (int i = 0; i < count; ++i) {
      if (coverage[i] > 0) BlendPixel(wantCoverage.Row(0) + (i + 1) * 4, paint, CoverageAlpha(coverage[i], paint));
      BlendPixel(wantConstant.Row(0) + (i + 1) * 4, paint, a);
    }
    for (const RowBlender& blender : blenders) {
      Image got = start;
      blender.coverage(got.Row(0) + 4, coverage.data(), count, paint);  // one pixel in: unaligned
      ASSERT_EQ(got.pixels, wantCoverage.pixels) << blender.name << " coverage, round " << round;
      got = start;
      blender.constant(got.Row(0) + 4, count, paint, a);
      ASSERT_EQ(got.pixels, wantConstant.pixels) << blender.name << " constant " << a << ", round " << round;
    }
  }
}

// The rectangle as the general path draws it: the rasteriser's coverage.
void RasterizeOutline(const std::vector<Vec2>& outline, const PaintColor& paint, int x0, int y0, int x1, int y1,
                      Image& target) {
  CoverageRasterizer raster;
  raster.Begin(x0, y0, x1, y1);
  raster.AddPolygon(outline);
  raster.Resolve(
      [&](int y, int x, int count, const float* c) { BlendCoverageRow(target.Row(y) + x * 4, c, count, paint); },
      [&](int y, int x, int count, float c) {
        BlendConstantRow(target.Row(y) + x * 4, count, paint, CoverageAlpha(c, paint));
      });
}

TEST(RenderFastPaths, RectanglesAsSpansMatchTheRasterisersCoverage) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> coord(-20, 90), frac(0, 1);
  std::uniform_int_distribution<int> whole(-5, 75), pick(0, 3);
  int drawn = 0;
  for (int round = 0; round < 600; ++round) {
    // Whole, half and arbitrary coordinates, some past the target's sides.
    auto value = [&] {
      switch (pick(rng)) {
        case 0: return float(whole(rng));
        case 1: return float(whole(rng)) + 0.5f;
        default: return coord(rng);
      }
    };
    float ax = value(), bx = value(), ay = value(), by = value();
    if (round % 9 == 0) bx = ax + 3.0f * frac(rng);  // narrow: both sides in one or two cells
    if (round % 13 == 0) bx = ax + (round % 2 ? 1.0f : 0.5f);  // ImGui's one-texel runs
    if (round % 11 == 0) by = ay + frac(rng) * 0.2f;  // a sliver one row high
    const Vec2 lo{std::min(ax, bx), std::min(ay, by)}, hi{std::max(ax, bx), std::max(ay, by)};
    std::vector<Vec2> outline = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    if (round % 2) std::reverse(outline.begin(), outline.end());  // the other winding
    std::rotate(outline.begin(), outline.begin() + round % 4, outline.end());
    // The box as the renderer clips it, sometimes narrowed further like a clip rectangle.
    const int W = 64, H = 48;
    int x0 = int(std::floor(std::clamp(lo.x, 0.0f, float(W)))), x1 = int(std::ceil(std::clamp(hi.x, 0.0f, float(W))));
    int y0 = int(std::floor(std::clamp(lo.y, 0.0f, float(H)))), y1 = int(std::ceil(std::clamp(hi.y, 0.0f, float(H))));
    if (round % 5 == 0) { x0 += 3; y1 -= 2; }
    if (x0 >= x1 || y0 >= y1) continue;
    const PaintColor paint = PaintColor::From(RandomColor(rng));
    const Image start = round % 3 ? OpaqueTarget(W, H, rng) : MixedTarget(W, H, rng);
    Image want = start, got = start;
    RasterizeOutline(outline, paint, x0, y0, x1, y1, want);
    if (!FillAxisAlignedRect(outline, paint, x0, y0, x1, y1, got)) {
      EXPECT_EQ(got.pixels, start.pixels) << "a refused rectangle draws nothing";
      continue;
    }
    ++drawn;
    ASSERT_EQ(got.pixels, want.pixels) << "round " << round << ": " << lo.x << "," << lo.y << " " << hi.x << "," << hi.y;
  }
  EXPECT_GT(drawn, 400);
}

TEST(RenderFastPaths, OnlyAxisAlignedFourSidedOutlinesTakeTheSpanPath) {
  Image im(16, 16);
  const PaintColor paint = PaintColor::From({1, 0, 0, 1});
  const std::vector<std::vector<Vec2>> refused = {
      {{2, 2}, {12, 3}, {12, 12}, {2, 12}},            // a slanted side
      {{2, 2}, {12, 2}, {12, 12}},                     // a triangle
      {{2, 2}, {7, 2}, {12, 2}, {12, 12}, {2, 12}},    // five corners
  };
  for (const auto& outline : refused) EXPECT_FALSE(FillAxisAlignedRect(outline, paint, 0, 0, 16, 16, im));
  EXPECT_TRUE(FillAxisAlignedRect({{{2, 2}, {12, 2}, {12, 12}, {2, 12}}}, paint, 0, 0, 16, 16, im));
  EXPECT_TRUE(FillAxisAlignedRect({{{2, 2}, {2.4f, 2}, {2.4f, 12}, {2, 12}}}, paint, 0, 0, 16, 16, im));
}

// The disc as the renderer drew it pixel by pixel before its interior became one span.
void PerPixelDisc(Vec2 center, float radius, Color color, Image& target) {
  const float outerIn2 = radius > 0.5f ? (radius - 0.5f) * (radius - 0.5f) : -1.0f;
  const float outerOut2 = (radius + 0.5f) * (radius + 0.5f);
  const PaintColor paint = PaintColor::From(color);
  const float w = float(target.width), h = float(target.height);
  const int y0 = int(std::floor(Clamp(center.y - radius - 1, 0, h)));
  const int y1 = int(std::ceil(Clamp(center.y + radius + 1, 0, h)));
  for (int y = y0; y < y1; ++y) {
    const float dy = float(y) + 0.5f - center.y;
    const float span2 = outerOut2 - dy * dy;
    if (span2 <= 0) continue;
    const float span = std::sqrt(span2);
    const int x0 = int(std::floor(Clamp(center.x - span, 0, w)));
    const int x1 = int(std::ceil(Clamp(center.x + span, 0, w)));
    for (int x = x0; x < x1; ++x) {
      const float dx = float(x) + 0.5f - center.x;
      const float d2 = dx * dx + dy * dy;
      const float cov = d2 <= outerIn2 ? 1 : (d2 >= outerOut2 ? 0 : radius + 0.5f - std::sqrt(d2));
      const float c = Clamp01(cov);
      if (c > 0) BlendPixel(target.Row(y) + x * 4, paint, CoverageAlpha(c, paint));
    }
  }
}

TEST(RenderFastPaths, DiscInteriorsAsSpansMatchThePerPixelDisc) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> pos(-30, 110), unit(0, 1);
  const float radii[] = {0.3f, 0.5f, 0.75f, 1.0f, 2.5f, 7.0f, 30.0f, 64.0f};
  SoftwareRenderer renderer;
  for (int round = 0; round < 300; ++round) {
    const Vec2 center = round % 4 ? Vec2{pos(rng), pos(rng)} : Vec2{std::round(pos(rng)), std::round(pos(rng)) + 0.5f};
    const float radius = radii[round % 8] + (round % 3 ? unit(rng) : 0.0f);
    const Color color = RandomColor(rng);
    const Image start = round % 2 ? OpaqueTarget(80, 70, rng) : MixedTarget(80, 70, rng);
    Image want = start, got = start;
    PerPixelDisc(center, radius, color, want);
    DrawList list(80, 70);
    list.FillCircle(center, radius, color);
    renderer.Draw(list.Commands()[0], got);
    ASSERT_EQ(got.pixels, want.pixels) << "round " << round << ": " << center.x << "," << center.y << " r " << radius;
  }
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// A window's memory: rows further apart than the picture is wide, bytes in
// B, G, R, A order. The renderer draws the same picture there, and nothing
// between the rows.
TEST(RenderFastPaths, BorrowedMemoryInEitherByteOrderGetsTheSamePicture) {
  DrawList list(37, 23);
  list.clearColor = {0.2f, 0.4f, 0.6f, 1};
  list.FillRect({2.5f, 3.25f}, {30.75f, 9}, {1, 0.5f, 0.1f, 0.6f});
  list.FillCircle({18, 14}, 7.3f, {0.1f, 0.9f, 0.3f, 0.8f});
  list.Line({0, 22}, {36, 1}, 2.5f, {0.9f, 0.1f, 0.7f, 0.5f});
  SoftwareRenderer renderer;
  Image owned;
  renderer.Render(list, owned);
  for (bool blueFirst : {false, true}) {
    const int pitch = 37 * 4 + 12;
    std::vector<uint8_t> memory(size_t(pitch) * 23, 0xAB);
    Image borrowed = Image::Borrow(memory.data(), 37, 23, pitch, blueFirst);
    renderer.Render(list, borrowed);
    ASSERT_TRUE(borrowed.borrowed()) << "drawing at its own size keeps the borrowed memory";
    for (int y = 0; y < 23; ++y) {
      for (int x = 0; x < 37; ++x) ASSERT_EQ(borrowed.At(x, y), owned.At(x, y)) << x << "," << y << " " << blueFirst;
      const uint8_t* red = &memory[size_t(y) * pitch + 4 * 3];
      EXPECT_EQ(red[blueFirst ? 2 : 0], owned.At(3, y).r);
      for (int pad = 37 * 4; pad < pitch; ++pad) ASSERT_EQ(memory[size_t(y) * pitch + pad], 0xAB) << "row " << y;
    }
  }
}

}  // namespace
}  // namespace eng
