/*
 * Turns polygon edges into signed area deposits in a grid of cells, which Resolve later sums along
 * each row. AddEdge moves an edge into local coordinates and cuts it at the side borders,
 * AccumulateClipped spreads each piece over the rows it crosses, and Touch marks the blocks
 * written. Begin must come first, and the buffers must be all zero between shapes, because they
 * are reused without a full clear.
 */
#include "engine/render/coverage_rasterizer.h"

#include <cmath>

namespace eng {

void CoverageRasterizer::Begin(int x0, int y0, int x1, int y1) {
  // Must run before the sizes change: it finds the old shape's cells with the old stride.
  Discard();
  x0_ = x0;
  y0_ = y0;
  width_ = std::max(0, x1 - x0);
  height_ = std::max(0, y1 - y0);
  // Two spare cells: an edge on the right border writes one or two past it.
  stride_ = width_ + 2;
  const int blocksPerRow = (stride_ + kBlock - 1) / kBlock;
  wordsPerRow_ = (blocksPerRow + 63) / 64;
  const size_t cells = static_cast<size_t>(stride_) * height_;
  // Grows but never shrinks; only new cells are filled, the rest being zero already.
  if (cells_.size() < cells) cells_.resize(cells, 0.0f);
  const size_t words = static_cast<size_t>(wordsPerRow_) * height_;
  if (touched_.size() < words) touched_.resize(words, 0);
  rowMin_.assign(height_, blocksPerRow);
  rowMax_.assign(height_, -1);
}

void CoverageRasterizer::Discard() {
  for (int y = 0; y < height_; ++y) {
    if (rowMax_[y] < rowMin_[y]) continue;
    float* cells = &cells_[static_cast<size_t>(y) * stride_];
    std::fill(cells + rowMin_[y] * kBlock, cells + std::min((rowMax_[y] + 1) * kBlock, stride_), 0.0f);
    uint64_t* words = &touched_[static_cast<size_t>(y) * wordsPerRow_];
    std::fill(words + rowMin_[y] / 64, words + rowMax_[y] / 64 + 1, 0);
  }
  height_ = 0;
}

// Every cell written must be marked here, or Resolve skips it and it stays dirty for the next
// shape. Cells 3 to 4 mark blocks 0 and 1.
void CoverageRasterizer::Touch(int y, int first, int last) {
  const int b0 = first / kBlock, b1 = last / kBlock;
  uint64_t* words = &touched_[static_cast<size_t>(y) * wordsPerRow_];
  for (int b = b0; b <= b1; ++b) words[b / 64] |= uint64_t{1} << (b % 64);
  rowMin_[y] = std::min(rowMin_[y], b0);
  rowMax_[y] = std::max(rowMax_[y], b1);
}

void CoverageRasterizer::AddPolygon(std::span<const Vec2> points) {
  if (points.size() < 3) return;
  for (size_t i = 0; i < points.size(); ++i) AddEdge(points[i], points[(i + 1) % points.size()]);
}

void CoverageRasterizer::AddEdge(Vec2 a, Vec2 b) {
  if (width_ == 0 || height_ == 0) return;
  a -= Vec2(static_cast<float>(x0_), static_cast<float>(y0_));
  b -= Vec2(static_cast<float>(x0_), static_cast<float>(y0_));
  // A horizontal edge sweeps no area, and the sum is not finite if any coordinate isn't.
  if (a.y == b.y || !std::isfinite(a.x + a.y + b.x + b.y)) return;
  if ((a.y <= 0 && b.y <= 0) || (a.y >= height_ && b.y >= height_)) return;

  // Split at the left and right borders. A piece left of the shape still
  // covers everything to its right, so it is pressed onto x = 0; a piece on
  // the right only touches cells nobody reads, so it is pressed onto x = width.
  const float w = static_cast<float>(width_);
  float ts[4] = {0, 0, 0, 1};
  int n = 1;
  // With width 10, an edge from x = -5 to 15 is cut at t = 0.25 and 0.75, giving three pieces.
  if (a.x != b.x) {
    for (float border : {0.0f, w}) {
      const float t = (border - a.x) / (b.x - a.x);
      if (t > 0 && t < 1) ts[n++] = t;
    }
  }
  // An edge running right to left meets the right border first, so its cuts arrive in reverse.
  if (n == 3 && ts[1] > ts[2]) std::swap(ts[1], ts[2]);
  ts[n++] = 1;
  for (int i = 0; i + 1 < n; ++i) {
    Vec2 p = a + (b - a) * ts[i];
    Vec2 q = a + (b - a) * ts[i + 1];
    const float mid = (p.x + q.x) * 0.5f;
    if (mid <= 0) {
      p.x = q.x = 0;
    } else if (mid >= w) {
      p.x = q.x = w;
    } else {
      p.x = Clamp(p.x, 0, w);
      q.x = Clamp(q.x, 0, w);
    }
    AccumulateClipped(p, q);
  }
}

void CoverageRasterizer::AccumulateClipped(Vec2 p0, Vec2 p1) {
  if (p0.y == p1.y) return;
  // Edges are walked downwards; the sign keeps the direction, so opposite edges cancel in the
  // running sum.
  float dir = 1;
  if (p0.y > p1.y) {
    std::swap(p0, p1);
    dir = -1;
  }
  const float w = static_cast<float>(width_);
  const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
  float x = p0.x;
  // Moves x along the edge to where it enters row 0.
  if (p0.y < 0) x -= p0.y * dxdy;
  const int yStart = std::max(0, static_cast<int>(std::floor(p0.y)));
  const int yEnd = std::min(height_, static_cast<int>(std::ceil(p1.y)));
  for (int y = yStart; y < yEnd; ++y) {
    float* row = &cells_[static_cast<size_t>(y) * stride_];
    const float dy = std::min(static_cast<float>(y + 1), p1.y) - std::max(static_cast<float>(y), p0.y);
    const float xNext = Clamp(x + dxdy * dy, 0, w);
    x = Clamp(x, 0, w);
    const float d = dy * dir;
    const float xl = std::min(x, xNext), xr = std::max(x, xNext);
    const float xlFloor = std::floor(xl);
    const int il = static_cast<int>(xlFloor);
    const int ir = static_cast<int>(std::ceil(xr));
    // For d = 1 and x from 2.25 to 2.75, cells 2 and 3 get 0.5 each, so the sum is 1 from cell 3
    // on.
    if (ir <= il + 1) {
      // The edge stays inside one cell: split its cover by where it passes.
      const float xm = 0.5f * (x + xNext) - xlFloor;
      row[il] += d - d * xm;
      row[il + 1] += d * xm;
      Touch(y, il, il + 1);
    } else {
      // The edge crosses several cells: a triangle in the first and last,
      // equal slices in between.
      const float s = 1.0f / (xr - xl);
      // For d = 1 and x from 0 to 2, the cells get 0.25, 0.5 and 0.25, and the running sum reads
      // 0.25, 0.75, 1.
      const float fl = xl - xlFloor;
      const float a0 = 0.5f * s * (1 - fl) * (1 - fl);
      const float fr = xr - std::ceil(xr) + 1;
      const float am = 0.5f * s * fr * fr;
      row[il] += d * a0;
      if (ir == il + 2) {
        row[il + 1] += d * (1 - a0 - am);
      } else {
        const float a1 = s * (1.5f - fl);
        row[il + 1] += d * (a1 - a0);
        for (int i = il + 2; i < ir - 1; ++i) row[i] += d * s;
        // The total due up to cell ir - 2; the next cell takes what remains, so the row's deposits
        // add up to d.
        const float a2 = a1 + static_cast<float>(ir - il - 3) * s;
        row[ir - 1] += d * (1 - a2 - am);
      }
      row[ir] += d * am;
      Touch(y, il, ir);
    }
    x = xNext;
  }
}

}  // namespace eng
