#pragma once
// Anti-aliased coverage of filled outlines, by exact signed-area
// accumulation: each edge deposits the area it sweeps into a row buffer, and
// a running sum along the row gives every pixel's winding coverage. Outlines
// added between Begin and the read-out merge into one shape, so pieces with
// the same winding (a stroke's quads and joins) overlap without
// double-blending.
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class CoverageRasterizer {
 public:
  /// Starts a shape whose visible pixels are [x0, x1) × [y0, y1), already
  /// clipped to the target. Coordinates passed later stay in target pixels.
  void Begin(int x0, int y0, int x1, int y1);

  /// Adds a closed outline (the last point joins the first).
  void AddPolygon(std::span<const Vec2> points);

  /// Adds one directed edge of an outline.
  void AddEdge(Vec2 a, Vec2 b);

  /// Turns the accumulated areas into coverage (0..1) and calls
  /// `row(y, x0, coverage, count)` for every row of the shape.
  template <class RowFn>
  void Resolve(RowFn&& row) {
    for (int y = 0; y < height_; ++y) {
      float* cells = &cells_[static_cast<size_t>(y) * stride_];
      float sum = 0;
      for (int x = 0; x < width_; ++x) {
        sum += cells[x];
        const float c = sum < 0 ? -sum : sum;
        cells[x] = c > 1 ? 1 : c;
      }
      row(y0_ + y, x0_, cells, width_);
    }
  }

 private:
  void AccumulateClipped(Vec2 a, Vec2 b);  // local coordinates, x already in [0, width]

  int x0_ = 0, y0_ = 0, width_ = 0, height_ = 0, stride_ = 0;
  std::vector<float> cells_;
};

}  // namespace eng
