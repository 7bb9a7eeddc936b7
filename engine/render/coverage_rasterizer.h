#pragma once
// Anti-aliased coverage of filled outlines, by exact signed-area
// accumulation: each edge deposits the area it sweeps into a row of cells,
// and a running sum along the row gives every pixel's winding coverage.
// Outlines added between Begin and Resolve merge into one shape, so pieces
// with the same winding (a stroke's quads and joins) overlap without
// double-blending.
//
// Cells are grouped in blocks; only blocks an edge touched are summed cell
// by cell, and the stretches between them are handed out as spans of one
// coverage. A long diagonal line costs its length, not its bounding box.
#include <algorithm>
#include <bit>
#include <cstdint>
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

  /// Hands out the shape's coverage (0..1) row by row as spans:
  /// `varying(y, x, count, coverage)` where it changes pixel by pixel, and
  /// `constant(y, x, count, coverage)` where it is the same (an interior).
  /// Uncovered stretches are skipped. Ends the shape.
  template <class VaryingFn, class ConstantFn>
  void Resolve(VaryingFn&& varying, ConstantFn&& constant);

 private:
  static constexpr int kBlock = 4;  // cells per block: a thin edge touches one or two

  void AccumulateClipped(Vec2 a, Vec2 b);  // local coordinates, x already in [0, width]
  void Touch(int y, int first, int last);
  void Discard();

  int x0_ = 0, y0_ = 0, width_ = 0, height_ = 0, stride_ = 0, wordsPerRow_ = 0;
  // Kept all zero between shapes; each shape clears the cells it touched.
  std::vector<float> cells_;
  std::vector<uint64_t> touched_;      // a bit per block
  std::vector<int> rowMin_, rowMax_;   // touched blocks per row
  std::vector<float> coverage_;        // one row's varying coverage
};

template <class VaryingFn, class ConstantFn>
void CoverageRasterizer::Resolve(VaryingFn&& varying, ConstantFn&& constant) {
  coverage_.resize(static_cast<size_t>(stride_));
  for (int y = 0; y < height_; ++y) {
    const int bLo = rowMin_[y], bHi = rowMax_[y];
    if (bHi < bLo) continue;
    float* cells = &cells_[static_cast<size_t>(y) * stride_];
    uint64_t* words = &touched_[static_cast<size_t>(y) * wordsPerRow_];
    float sum = 0;      // winding left of the current cell; zero left of the first touched block
    int runStart = -1;  // start of the pending varying run
    int runEnd = -1;    // cell after the last touched block seen
    for (int w = bLo / 64; w <= bHi / 64; ++w) {
      uint64_t bits = words[w];
      words[w] = 0;
      while (bits) {
        const int b = w * 64 + std::countr_zero(bits);
        bits &= bits - 1;
        const int first = b * kBlock;
        const int last = std::min(first + kBlock, stride_);
        if (first != runEnd) {
          // A gap of untouched cells: the winding holds still across it.
          if (runStart >= 0 && std::min(runEnd, width_) > runStart) {
            varying(y0_ + y, x0_ + runStart, std::min(runEnd, width_) - runStart, &coverage_[runStart]);
          }
          const float c = std::min(1.0f, sum < 0 ? -sum : sum);
          const int gapStart = runEnd < 0 ? first : runEnd;
          const int gapEnd = std::min(first, width_);
          if (c > 1.0f / 1024 && gapEnd > gapStart) constant(y0_ + y, x0_ + gapStart, gapEnd - gapStart, c);
          runStart = first;
        }
        for (int x = first; x < last; ++x) {
          sum += cells[x];
          cells[x] = 0;
          const float c = sum < 0 ? -sum : sum;
          coverage_[x] = c > 1 ? 1 : c;  // the spare cells past the border get a value nobody reads
        }
        runEnd = last;
      }
    }
    if (runStart >= 0 && std::min(runEnd, width_) > runStart) {
      varying(y0_ + y, x0_ + runStart, std::min(runEnd, width_) - runStart, &coverage_[runStart]);
    }
  }
  height_ = 0;  // resolved: nothing left to clear
}

}  // namespace eng
