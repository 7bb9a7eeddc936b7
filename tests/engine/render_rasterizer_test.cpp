// The software rasteriser: which pixels shapes cover, their anti-aliased
// edges, clipping, and blending.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/image.h"
#include "engine/render/software_renderer.h"

namespace eng {
namespace {

constexpr Color kRed{1, 0, 0, 1};

Image RenderList(const DrawList& list) {
  SoftwareRenderer renderer;
  Image image;
  renderer.Render(list, image);
  return image;
}

DrawList BlackList(int w = 64, int h = 64) {
  DrawList list(w, h);
  list.clearColor = Color::Black();
  return list;
}

// Red channel 0..1: with red on black it is the pixel's coverage.
float RedAt(const Image& im, int x, int y) { return im.At(x, y).r / 255.0f; }

float TotalRed(const Image& im) {
  float sum = 0;
  for (int y = 0; y < im.height; ++y)
    for (int x = 0; x < im.width; ++x) sum += RedAt(im, x, y);
  return sum;
}

TEST(RenderRasterizer, PixelAlignedRectCoversExactlyItsPixels) {
  DrawList list = BlackList();
  list.FillRect({10, 12}, {20, 15}, kRed);
  const Image im = RenderList(list);
  ASSERT_EQ(im.width, 64);
  ASSERT_EQ(im.height, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool inside = x >= 10 && x < 20 && y >= 12 && y < 15;
      ASSERT_EQ(im.At(x, y), (inside ? Rgba8{255, 0, 0, 255} : Rgba8{0, 0, 0, 255})) << x << "," << y;
    }
  }
}

TEST(RenderRasterizer, EdgesThroughPixelsGiveFractionalCoverage) {
  DrawList list = BlackList();
  list.FillRect({10.5f, 10.25f}, {20.5f, 20}, kRed);
  const Image im = RenderList(list);
  EXPECT_NEAR(RedAt(im, 10, 15), 0.5f, 0.01f);   // left edge halves the column
  EXPECT_NEAR(RedAt(im, 20, 15), 0.5f, 0.01f);   // right edge too
  EXPECT_NEAR(RedAt(im, 15, 10), 0.75f, 0.01f);  // top edge leaves three quarters
  EXPECT_NEAR(RedAt(im, 10, 10), 0.375f, 0.01f);
  EXPECT_NEAR(TotalRed(im), 10.0f * 9.75f, 0.1f);
}

TEST(RenderRasterizer, PolygonWindingDoesNotMatterAndConcaveNotchStaysEmpty) {
  // An L shape: the top-right square is the notch.
  const std::vector<Vec2> ccw = {{8, 8}, {8, 40}, {40, 40}, {40, 24}, {24, 24}, {24, 8}};
  const std::vector<Vec2> cw(ccw.rbegin(), ccw.rend());
  DrawList a = BlackList(), b = BlackList();
  a.FillPolygon(ccw, kRed);
  b.FillPolygon(cw, kRed);
  const Image ia = RenderList(a), ib = RenderList(b);
  EXPECT_EQ(ia.pixels, ib.pixels);
  EXPECT_EQ(RedAt(ia, 12, 12), 1.0f);
  EXPECT_EQ(RedAt(ia, 35, 35), 1.0f);
  EXPECT_EQ(RedAt(ia, 30, 12), 0.0f);  // in the notch
  EXPECT_NEAR(TotalRed(ia), 32 * 32 - 16 * 16, 0.1f);
}

TEST(RenderRasterizer, TriangleAreaMatchesItsGeometry) {
  DrawList list = BlackList();
  const Vec2 tri[3] = {{5.3f, 7.1f}, {50.2f, 20.7f}, {17.9f, 55.4f}};
  list.FillPolygon(tri, kRed);
  const float area = std::fabs(Vec2::Cross(tri[1] - tri[0], tri[2] - tri[0])) * 0.5f;
  EXPECT_NEAR(TotalRed(RenderList(list)), area, area * 0.005f);
}

TEST(RenderRasterizer, ShapesPartlyOffScreenAreClipped) {
  DrawList list = BlackList(32, 32);
  list.FillRect({-10, -10}, {5, 5}, kRed);
  list.FillPolygon(std::vector<Vec2>{{20, 20}, {1e6f, 20}, {1e6f, 1e6f}, {20, 1e6f}}, kRed);
  const Image im = RenderList(list);
  EXPECT_NEAR(TotalRed(im), 25 + 12 * 12, 0.1f);
  EXPECT_EQ(RedAt(im, 0, 0), 1.0f);
  EXPECT_EQ(RedAt(im, 31, 31), 1.0f);
  EXPECT_EQ(RedAt(im, 10, 10), 0.0f);
}

TEST(RenderRasterizer, RandomRectsAcrossTheBordersCoverTheirClippedArea) {
  // Far-off and border-straddling corners exercise the clipping of edges
  // against the target and the spare cells past its right border.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> coord(-60, 100);
  for (int i = 0; i < 300; ++i) {
    float x0 = coord(rng), x1 = coord(rng), y0 = coord(rng), y1 = coord(rng);
    if (i % 5 == 0) x1 = 37;  // exactly on the right border
    DrawList list = BlackList(37, 23);
    list.FillRect({x0, y0}, {x1, y1}, kRed);
    const float w = std::max(0.0f, std::min(std::max(x0, x1), 37.0f) - std::max(std::min(x0, x1), 0.0f));
    const float h = std::max(0.0f, std::min(std::max(y0, y1), 23.0f) - std::max(std::min(y0, y1), 0.0f));
    ASSERT_NEAR(TotalRed(RenderList(list)), w * h, 0.05f + w * h * 0.002f) << x0 << " " << y0 << " " << x1 << " " << y1;
  }
}

TEST(RenderRasterizer, BrokenGeometryDrawsNothingAndDoesNotCrash) {
  DrawList list = BlackList(16, 16);
  list.FillPolygon(std::vector<Vec2>{{0, 0}, {NAN, 5}, {10, 10}}, kRed);
  list.FillPolygon(std::vector<Vec2>{{2, 2}, {8, 8}, {14, 14}}, kRed);  // no area
  list.Line({3, 3}, {3, 3}, 4, kRed);                                    // no length
  list.FillCircle({INFINITY, 4}, 3, kRed);
  list.FillRect({0, 0}, {16, 16}, Color{NAN, 1, 0, NAN});
  EXPECT_EQ(TotalRed(RenderList(list)), 0.0f);
}

TEST(RenderRasterizer, FilledCircleCoversItsDisc) {
  DrawList list = BlackList();
  list.FillCircle({32, 32}, 20, kRed);
  const Image im = RenderList(list);
  EXPECT_NEAR(TotalRed(im), 3.14159f * 400, 400 * 0.02f);
  EXPECT_EQ(RedAt(im, 32, 32), 1.0f);
  EXPECT_EQ(RedAt(im, 32 + 18, 32), 1.0f);
  EXPECT_EQ(RedAt(im, 32 + 21, 32), 0.0f);
  EXPECT_EQ(RedAt(im, 32 + 15, 32 + 15), 0.0f);  // corner of the box, outside the disc
}

TEST(RenderRasterizer, StrokedCircleIsARingAroundItsRadius) {
  DrawList list = BlackList();
  list.StrokeCircle({32, 32}, 20, 4, kRed);
  const Image im = RenderList(list);
  EXPECT_EQ(RedAt(im, 32, 32), 0.0f);       // hollow
  EXPECT_EQ(RedAt(im, 32 + 20, 32), 1.0f);  // on the radius
  EXPECT_EQ(RedAt(im, 32, 32 - 21), 1.0f);
  EXPECT_EQ(RedAt(im, 32 + 24, 32), 0.0f);
  EXPECT_NEAR(TotalRed(im), 3.14159f * (22 * 22 - 18 * 18), 10.0f);
}

TEST(RenderRasterizer, LineOfAWidthCoversItsBand) {
  DrawList list = BlackList();
  list.Line({10, 20}, {50, 20}, 4, kRed);
  const Image im = RenderList(list);
  for (int y = 17; y <= 22; ++y) EXPECT_EQ(RedAt(im, 30, y), (y >= 18 && y < 22) ? 1.0f : 0.0f) << y;
  EXPECT_NEAR(TotalRed(im), 40 * 4, 0.1f);  // butt ends
}

TEST(RenderRasterizer, TranslucentPolylineJoinsAreNotBlendedTwice) {
  // Each corner is covered by two segment quads and a join: the union must
  // still be blended once, so a corner looks like the middle of a segment.
  for (bool closed : {false, true}) {
    DrawList list = BlackList();
    const std::vector<Vec2> path = {{10, 10}, {50, 10}, {50, 50}, {10, 50}};
    list.Polyline(path, 6, kRed.WithAlpha(0.5f), closed);
    const Image im = RenderList(list);
    const float mid = RedAt(im, 30, 10);
    EXPECT_NEAR(mid, 0.5f, 0.01f);
    EXPECT_NEAR(RedAt(im, 50, 10), mid, 0.01f) << "closed=" << closed;
    EXPECT_NEAR(RedAt(im, 52, 8), mid, 0.01f) << "mitred outer corner, closed=" << closed;
    EXPECT_EQ(RedAt(im, 8, 8) > 0.4f, closed) << "the closing corner only when closed";
    EXPECT_EQ(RedAt(im, 8, 30) > 0.4f, closed) << "the closing segment only when closed";
  }
}

TEST(RenderRasterizer, StrokedRectHasSquareCorners) {
  DrawList list = BlackList();
  list.StrokeRect({10, 10}, {40, 30}, 2, kRed);
  const Image im = RenderList(list);
  EXPECT_EQ(RedAt(im, 9, 9), 1.0f);  // mitre fills the outer corner pixel
  EXPECT_EQ(RedAt(im, 25, 20), 0.0f);
  EXPECT_NEAR(TotalRed(im), 32 * 22 - 28 * 18, 0.5f);
}

TEST(RenderRasterizer, AlphaBlendsOverOpaqueAndTranslucentTargets) {
  struct Case {
    Color clear, paint;
    Rgba8 expected;
  };
  const Case cases[] = {
      {Color::Black(), Color::White().WithAlpha(0.5f), {128, 128, 128, 255}},
      {Color{0, 0, 1, 1}, Color{1, 0, 0, 0.25f}, {64, 0, 191, 255}},
      // Over nothing the colour keeps its own value and the pixel takes its alpha.
      {Color::Clear(), Color{1, 0.5f, 0, 0.5f}, {255, 128, 0, 128}},
      {Color::Clear(), Color::White().WithAlpha(0), {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    DrawList list(8, 8);
    list.clearColor = c.clear;
    list.FillRect({0, 0}, {8, 8}, c.paint);
    const Rgba8 got = RenderList(list).At(4, 4);
    EXPECT_NEAR(got.r, c.expected.r, 1);
    EXPECT_NEAR(got.g, c.expected.g, 1);
    EXPECT_NEAR(got.b, c.expected.b, 1);
    EXPECT_NEAR(got.a, c.expected.a, 1);
  }
}

TEST(RenderRasterizer, LaterCommandsPaintOverEarlierOnes) {
  DrawList list = BlackList(16, 16);
  list.FillRect({0, 0}, {16, 16}, kRed);
  list.FillCircle({8, 8}, 4, Color{0, 1, 0, 1});
  const Image im = RenderList(list);
  EXPECT_EQ(im.At(8, 8), (Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(im.At(1, 1), (Rgba8{255, 0, 0, 255}));
}

TEST(RenderRasterizer, MeshTrianglesSharingAnEdgeLeaveNoSeam) {
  // A 48 x 16 rectangle cut along its diagonal, the halves wound oppositely
  // (a mesh may mix them); drawn as a mesh its inside is solid.
  World world;
  GameObject* o = world.CreateObject("Block");
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{8, 8}, {8, 24}, {56, 24}, {56, 8}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  mesh->colors.assign(4, kRed);
  o->AddComponent<MeshFilter>()->mesh = mesh;
  auto* renderer = o->AddComponent<MeshRenderer>();
  DrawList list = BlackList();
  ViewTransform view{{32, 32}, 1, 64, 64};  // world y up, screen y down: the same box on screen
  renderer->Draw(list, view);
  ASSERT_EQ(list.Commands().size(), 1u);
  const Image im = RenderList(list);
  for (int y = 40; y < 56; ++y)
    for (int x = 8; x < 56; ++x) ASSERT_EQ(RedAt(im, x, y), 1.0f) << x << "," << y;
  EXPECT_NEAR(TotalRed(im), 48 * 16, 0.1f);

  // Triangles of another colour stay a shape of their own.
  mesh->colors[3] = Color{0, 1, 0, 1};
  DrawList two = BlackList();
  renderer->Draw(two, view);
  EXPECT_EQ(two.Commands().size(), 2u);
}

}  // namespace
}  // namespace eng
