/*
 * Turns a draw list into pixels, one command at a time, in list order. Draw first stores the
 * pixels the command may touch in bounds_, and the shape methods it calls read that member, so
 * none of them may run before it is set. Polygons and strokes both become lists of outlines that
 * meet in FillOutlines, while circles and text work out their own coverage and blend straight into
 * the target's rows. The row, outline and piece buffers are members reused from command to
 * command, so one renderer cannot draw two commands at the same time.
 */
#include "engine/render/software_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/pixel_blend.h"
#include "engine/render/rect_spans.h"
#include "engine/render/stroke_geometry.h"
#include "engine/text/text_engine.h"

namespace eng {
namespace {

// The colour's bytes in the target's channel order.
PaintColor PaintFor(Color color, const Image& target) {
  // Swapping red and blue once here lets every later blend write its bytes in r, g, b order
  // without asking about the target's layout.
  PaintColor p = PaintColor::From(color);
  if (target.blueFirst()) std::swap(p.r, p.b);
  return p;
}

}  // namespace

// Overwrites rather than blends, so a translucent clear colour leaves its own alpha in the image.
// The first row is filled pixel by pixel and then copied to the others; Row(y) is asked for each
// line, so nothing here relies on rows being adjacent in memory.
void ClearImage(Image& target, Color color) {
  if (target.width == 0 || target.height == 0) return;
  const PaintColor p = PaintFor(color, target);
  const uint8_t px[4] = {p.r, p.g, p.b, static_cast<uint8_t>(p.alpha255 + 0.5f)};
  uint8_t* first = target.Row(0);
  for (int x = 0; x < target.width; ++x) std::memcpy(first + x * 4, px, 4);
  const size_t rowBytes = static_cast<size_t>(target.width) * 4;
  for (int y = 1; y < target.height; ++y) std::memcpy(target.Row(y), first, rowBytes);
}

SoftwareRenderer::Bounds SoftwareRenderer::PixelBounds(const std::optional<Rect>& clip, const Image& target) {
  Bounds b{0, 0, target.width, target.height};
  if (!clip) return b;
  // A pixel belongs to the clip when its centre does; clamp in float first
  // so a far-off rectangle cannot overflow the int conversion.
  const float w = static_cast<float>(target.width), h = static_cast<float>(target.height);
  auto edge = [](float v, float hi) { return static_cast<int>(std::lround(Clamp(v, 0, hi))); };
  // Written as negated comparisons so that a NaN edge fails them too and gives the same empty
  // bounds as an inverted clip.
  if (!(clip->min.x <= clip->max.x) || !(clip->min.y <= clip->max.y)) return {0, 0, 0, 0};
  return {edge(clip->min.x, w), edge(clip->min.y, h), edge(clip->max.x, w), edge(clip->max.y, h)};
}

void SoftwareRenderer::Render(const DrawList& list, Image& target) {
  target.Resize(list.Width(), list.Height());
  ClearImage(target, list.clearColor);
  for (const DrawCommand& c : list.Commands()) Draw(c, target);
}

void SoftwareRenderer::Draw(const DrawCommand& c, Image& target) {
  // The negated test also drops a NaN alpha. An empty target has no row to point into, so it must
  // leave here as well.
  if (!(c.color.a > 0) || target.width == 0 || target.height == 0) return;
  bounds_ = PixelBounds(c.clip, target);
  if (bounds_.x0 >= bounds_.x1 || bounds_.y0 >= bounds_.y1) return;
  switch (c.kind) {
    case DrawCommand::Kind::Polygon: FillPolygon(c, target); break;
    case DrawCommand::Kind::Polyline: StrokePolyline(c, target); break;
    case DrawCommand::Kind::Circle: DrawCircle(c, target); break;
    case DrawCommand::Kind::Text: DrawText(c, target); break;
  }
}

// Returns without drawing when any point is not finite, since the box and the rasteriser need real
// numbers. All outlines go into one raster pass, so where the pieces of a translucent stroke
// overlap they merge into one coverage instead of being blended one over another.
void SoftwareRenderer::FillOutlines(std::span<const std::span<const Vec2>> outlines, Color color, Image& target) {
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (const auto& outline : outlines) {
    for (Vec2 p : outline) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;  // a broken shape draws nothing
      minX = std::min(minX, p.x); maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y); maxY = std::max(maxY, p.y);
    }
  }
  // With no points at all the minimum is still +infinity and the maximum -infinity, so an empty
  // shape ends here.
  if (!(minX <= maxX)) return;
  // Clamp in float first: a far-off point must not overflow the int conversion.
  const float w = static_cast<float>(target.width), h = static_cast<float>(target.height);
  // The box grows outward to whole pixels before the clip cuts it: a shape from 2.3 to 4.1 covers
  // pixels [2, 5), so partly covered edge pixels are kept.
  const int x0 = std::max(bounds_.x0, static_cast<int>(std::floor(Clamp(minX, 0, w))));
  const int y0 = std::max(bounds_.y0, static_cast<int>(std::floor(Clamp(minY, 0, h))));
  const int x1 = std::min(bounds_.x1, static_cast<int>(std::ceil(Clamp(maxX, 0, w))));
  const int y1 = std::min(bounds_.y1, static_cast<int>(std::ceil(Clamp(maxY, 0, h))));
  if (x0 >= x1 || y0 >= y1) return;
  const PaintColor paint = PaintFor(color, target);
  // A lone rectangle skips the rasteriser. A false result means the outline was not such a
  // rectangle, and the general path below then draws it.
  if (outlines.size() == 1 && FillAxisAlignedRect(outlines[0], paint, x0, y0, x1, y1, target)) return;
  raster_.Begin(x0, y0, x1, y1);
  for (const auto& outline : outlines) raster_.AddPolygon(outline);
  raster_.Resolve(
      [&](int y, int x, int count, const float* coverage) {
        BlendCoverageRow(target.Row(y) + x * 4, coverage, count, paint);
      },
      [&](int y, int x, int count, float coverage) {
        BlendConstantRow(target.Row(y) + x * 4, count, paint, CoverageAlpha(coverage, paint));
      });
}

void SoftwareRenderer::FillPolygon(const DrawCommand& c, Image& target) {
  const std::span<const Vec2> points = c.points;
  pieces_.clear();
  // Splits the points into pieces of equal size that are filled as one shape. With 4 corners per
  // piece and 10 points, the pieces start at 0 and 4 and the last 2 points are left out. The spans
  // point into the command's own points, so nothing is copied.
  if (c.cornersPerPiece > 0) {
    const size_t n = size_t(c.cornersPerPiece);
    for (size_t i = 0; i + n <= points.size(); i += n) pieces_.push_back(points.subspan(i, n));
  } else {
    pieces_.push_back(points);
  }
  FillOutlines(pieces_, c.color, target);
}

void SoftwareRenderer::StrokePolyline(const DrawCommand& c, Image& target) {
  // The stroke is kept in a member because pieces_ only holds spans into it; it must stay
  // unchanged until FillOutlines returns.
  outlines_ = BuildStroke(c.points, c.width, c.closed);
  pieces_.assign(outlines_.begin(), outlines_.end());
  if (!pieces_.empty()) FillOutlines(pieces_, c.color, target);
}

void SoftwareRenderer::DrawCircle(const DrawCommand& c, Image& target) {
  if (!(c.radius > 0) || !std::isfinite(c.center.x) || !std::isfinite(c.center.y)) return;
  // A ring is the outer disc minus the inner one, each edge anti-aliased over
  // one pixel by the distance of the pixel centre from the circle.
  const bool ring = c.width > 0;
  // For radius 10 and width 4 the ring runs from inner 8 to outer 12. Pixels closer than 11.5 are
  // fully inside the outer edge and those beyond 12.5 are outside it; the inner edge fades between
  // 7.5 and 8.5 in the same way.
  const float outer = ring ? c.radius + c.width * 0.5f : c.radius;
  const float inner = ring ? std::max(0.0f, c.radius - c.width * 0.5f) : 0.0f;
  // Squared limits let most tests avoid a square root. The -1 can never be reached by a squared
  // distance, so a circle of radius 0.5 or less has no pixel that counts as fully inside.
  const float outerIn2 = outer > 0.5f ? (outer - 0.5f) * (outer - 0.5f) : -1.0f;
  const float outerOut2 = (outer + 0.5f) * (outer + 0.5f);
  const float innerIn2 = inner > 0.5f ? (inner - 0.5f) * (inner - 0.5f) : -1.0f;
  const float innerOut2 = (inner + 0.5f) * (inner + 0.5f);

  const float w = static_cast<float>(target.width), h = static_cast<float>(target.height);
  const int y0 = std::max(bounds_.y0, static_cast<int>(std::floor(Clamp(c.center.y - outer - 1, 0, h))));
  const int y1 = std::min(bounds_.y1, static_cast<int>(std::ceil(Clamp(c.center.y + outer + 1, 0, h))));
  const PaintColor paint = PaintFor(c.color, target);
  for (int y = y0; y < y1; ++y) {
    const float dy = static_cast<float>(y) + 0.5f - c.center.y;
    // Half the chord that the circle, widened by the half-pixel fade, cuts from this row. Zero or
    // less means the row passes above or below it.
    const float span2 = outerOut2 - dy * dy;
    if (span2 <= 0) continue;
    const float span = std::sqrt(span2);
    const int x0 = std::max(bounds_.x0, static_cast<int>(std::floor(Clamp(c.center.x - span, 0, w))));
    const int x1 = std::min(bounds_.x1, static_cast<int>(std::ceil(Clamp(c.center.x + span, 0, w))));
    if (x0 >= x1) continue;
    auto distance2 = [&](int x) {
      const float dx = static_cast<float>(x) + 0.5f - c.center.x;
      return dx * dx + dy * dy;
    };
    auto coverageRun = [&](int from, int to) {
      if (from >= to) return;
      row_.resize(static_cast<size_t>(to - from));
      for (int x = from; x < to; ++x) {
        const float d2 = distance2(x);
        float cov;
        if (d2 <= outerIn2) cov = 1;
        else if (d2 >= outerOut2) cov = 0;
        else cov = outer + 0.5f - std::sqrt(d2);
        // The inner disc's coverage is taken off the outer one's. In the ring from 8 to 12, a
        // pixel at distance 8 has 1 from the outer edge and loses 0.5.
        if (ring && cov > 0) {
          if (d2 <= innerIn2) cov = 0;
          else if (d2 < innerOut2) cov -= inner + 0.5f - std::sqrt(d2);
        }
        row_[x - from] = Clamp01(cov);
      }
      BlendCoverageRow(target.Row(y) + from * 4, row_.data(), to - from, paint);
    };
    // A disc's pixels wholly inside form one run (the distance falls, then
    // rises along the row): one span of full coverage between the edges.
    int inFrom = x1, inTo = x1;
    // Until a full run is found, both ends stay at x1, so the first coverageRun below handles the
    // whole row and the other two calls get empty ranges. Rings take that path on every row.
    if (!ring && outerIn2 > 0) {
      // If even the pixel closest to the centre is not fully inside, no pixel of this row is.
      const int nearest = static_cast<int>(std::floor(Clamp(c.center.x, static_cast<float>(x0), static_cast<float>(x1 - 1))));
      if (distance2(nearest) <= outerIn2) {
        const float half = std::sqrt(std::max(0.0f, outerIn2 - dy * dy));
        // The square root only gives a first guess; the loops then settle it with the same
        // distance test that coverageRun uses, so both agree at the seam. With the centre at 10
        // and half at 5, the guess is 4, whose centre is 5.5 away, so the run starts at 5.
        inFrom = static_cast<int>(std::floor(Clamp(c.center.x - 0.5f - half, static_cast<float>(x0), static_cast<float>(nearest))));
        while (inFrom < nearest && distance2(inFrom) > outerIn2) ++inFrom;
        while (inFrom > x0 && distance2(inFrom - 1) <= outerIn2) --inFrom;
        // The right end mirrors this: the guess 15 steps back to 14, and the increment below makes
        // the end exclusive, giving [5, 15).
        inTo = static_cast<int>(std::ceil(Clamp(c.center.x - 0.5f + half, static_cast<float>(nearest), static_cast<float>(x1 - 1))));
        while (inTo > nearest && distance2(inTo) > outerIn2) --inTo;
        while (inTo + 1 < x1 && distance2(inTo + 1) <= outerIn2) ++inTo;
        ++inTo;
      }
    }
    coverageRun(x0, inFrom);
    BlendConstantRow(target.Row(y) + inFrom * 4, inTo - inFrom, paint, CoverageAlpha(1.0f, paint));
    coverageRun(inTo, x1);
  }
}

// The size is judged by fitText when there is one, yet the layout returned is that of the
// command's own text, so labels sharing a fitText come out at one size. At size 20, a width of 200
// against a maximum of 150 gives size 15.
const TextLayout& SoftwareRenderer::FittedLayout(const DrawCommand& c) {
  if (!(c.maxWidth > 0)) return text_->Layout(c.text, c.fontSize);
  const std::string& measured = c.fitText.empty() ? c.text : c.fitText;
  float size = c.fontSize;
  if (const float width = text_->Layout(measured, size).width; width > c.maxWidth) {
    // Scale to the width, then step down whole pixels while rounding or
    // shaping still leaves it too wide.
    size = std::floor(size * c.maxWidth / width);
    for (int tries = 0; tries < 8 && size > 1 && text_->Layout(measured, size).width > c.maxWidth; ++tries) size -= 1;
  }
  return text_->Layout(c.text, size);
}

void SoftwareRenderer::DrawText(const DrawCommand& c, Image& target) {
  if (!text_ || !std::isfinite(c.center.x) || !std::isfinite(c.center.y)) return;
  // Far off-screen anchors are skipped before pixel maths could overflow.
  if (std::fabs(c.center.x) > 1e7f || std::fabs(c.center.y) > 1e7f) return;
  const TextLayout& layout = FittedLayout(c);
  // The anchor is the top of the text block unless the alignment moves it; each line below is then
  // aligned on its own width.
  float top = c.center.y;
  if (c.valign == TextVAlign::Middle) top -= layout.height * 0.5f;
  if (c.valign == TextVAlign::Bottom) top -= layout.height;

  const PaintColor base = PaintFor(c.color, target);
  for (const TextLine& line : layout.lines) {
    float left = c.center.x;
    if (c.align == TextAlign::Center) left -= line.width * 0.5f;
    if (c.align == TextAlign::Right) left -= line.width;
    for (int i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
      const LaidOutGlyph& g = layout.glyphs[i];
      // A tag sets the colour; the label's own alpha still fades it.
      const PaintColor paint = g.tinted ? PaintFor(g.color.WithAlpha(g.color.a * c.color.a), target) : base;
      if (paint.alpha255 <= 0) continue;
      const GlyphBitmap& bmp = text_->Glyph(g.font, g.glyphId, layout.pixelSize);
      if (bmp.width == 0) continue;
      // Glyphs land on whole pixels, because their bitmaps are copied without resampling. The
      // bitmap's top counts upward from the baseline while rows count downward, hence the
      // subtraction.
      const int gx = static_cast<int>(std::lround(left + g.x)) + bmp.left;
      const int gy = static_cast<int>(std::lround(top + line.baseline + g.y)) - bmp.top;
      // The clip is moved into the bitmap's own coordinates: with gx at -3 and bounds starting at
      // 0, drawing begins at column 3.
      const int sx0 = std::max(0, bounds_.x0 - gx), sy0 = std::max(0, bounds_.y0 - gy);
      const int sx1 = std::min(bmp.width, bounds_.x1 - gx), sy1 = std::min(bmp.height, bounds_.y1 - gy);
      for (int sy = sy0; sy < sy1; ++sy) {
        const uint8_t* src = &bmp.coverage[static_cast<size_t>(sy) * bmp.width];
        uint8_t* dst = target.Row(gy + sy) + gx * 4;
        for (int sx = sx0; sx < sx1; ++sx) {
          if (src[sx] == 0) continue;
          // Coverage scales the paint's alpha: 128 with an alpha255 of 127.5 gives 64.
          BlendPixel(dst + sx * 4, paint, static_cast<unsigned>(src[sx] * paint.alpha255 * (1.0f / 255.0f) + 0.5f));
        }
      }
    }
  }
}

}  // namespace eng
