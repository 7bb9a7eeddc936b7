#pragma once
// Source-over blending of one colour into straight-alpha RGBA8 pixels.
#include <cstdint>
#include <cstring>
#include <span>

#include "engine/core/math.h"

namespace eng {

/// A draw colour prepared once per shape for the per-pixel loops.
struct PaintColor {
  uint8_t r = 0, g = 0, b = 0;
  float alpha255 = 0;  ///< Opacity scaled to 0..255, multiplied by each pixel's coverage.

  static PaintColor From(Color c) {
    // Written so that NaN lands on 0 instead of reaching an undefined cast.
    auto unit = [](float v) { return v > 0 ? (v < 1 ? v : 1.0f) : 0.0f; };
    auto to8 = [&](float v) { return static_cast<uint8_t>(unit(v) * 255.0f + 0.5f); };
    return {to8(c.r), to8(c.g), to8(c.b), unit(c.a) * 255.0f};
  }
};

/// x / 255, rounded, for x up to 255 * 255.
inline unsigned Div255(unsigned x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

/// Blends `paint` at opacity `a` (0..255) over the pixel at `p`. The row
/// blenders below give exactly these pixels, many at a time.
inline void BlendPixel(uint8_t* p, const PaintColor& paint, unsigned a) {
  if (a == 0) return;
  if (a >= 255) {
    p[0] = paint.r; p[1] = paint.g; p[2] = paint.b; p[3] = 255;
    return;
  }
  const unsigned keep = 255 - a;
  const unsigned dstA = p[3];
  if (dstA == 255) {  // the usual case: drawing over an opaque frame
    p[0] = static_cast<uint8_t>(Div255(paint.r * a + p[0] * keep));
    p[1] = static_cast<uint8_t>(Div255(paint.g * a + p[1] * keep));
    p[2] = static_cast<uint8_t>(Div255(paint.b * a + p[2] * keep));
    return;
  }
  // Over a translucent pixel the colours mix by their effective weights.
  const unsigned dstWeight = Div255(dstA * keep);
  const unsigned outA = a + dstWeight;
  if (outA == 0) return;
  p[0] = static_cast<uint8_t>((paint.r * a + p[0] * dstWeight + outA / 2) / outA);
  p[1] = static_cast<uint8_t>((paint.g * a + p[1] * dstWeight + outA / 2) / outA);
  p[2] = static_cast<uint8_t>((paint.b * a + p[2] * dstWeight + outA / 2) / outA);
  p[3] = static_cast<uint8_t>(outA);
}

/// The opacity (0..255) that coverage `c` (0..1) gives `paint`.
inline unsigned CoverageAlpha(float c, const PaintColor& paint) {
  return static_cast<unsigned>(c * paint.alpha255 + 0.5f);
}

/// Blends a row of float coverage (0..1) starting at pixel `row`.
void BlendCoverageRow(uint8_t* row, const float* coverage, int count, const PaintColor& paint);

/// Blends `paint` at one opacity `a` (0..255) over `count` pixels.
void BlendConstantRow(uint8_t* row, int count, const PaintColor& paint, unsigned a);

/// One instruction set's row blenders. Every one gives the same pixels.
struct RowBlender {
  const char* name;
  void (*coverage)(uint8_t* row, const float* coverage, int count, const PaintColor& paint);
  void (*constant)(uint8_t* row, int count, const PaintColor& paint, unsigned a);
};

/// The blenders this processor can run, the portable one first and the one
/// in use last.
std::span<const RowBlender> AvailableRowBlenders();

}  // namespace eng
