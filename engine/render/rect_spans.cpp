#include "engine/render/rect_spans.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// The rasteriser's cell block (CoverageRasterizer::kBlock): pixels of a
// touched block are handed out one by one, the stretches between as spans.
constexpr int kBlock = 4;

// One vertical side, in the box's pixels, with the arithmetic the rasteriser
// applies to it (AddEdge, then AccumulateClipped), step for step.
struct Side {
  bool present = false;
  int cell = 0;    // the cell the side passes through; it deposits there and in the next
  float frac = 0;  // where in that cell it passes
  float top = 0, bottom = 0, dir = 1;
  int yStart = 0, yEnd = 0;

  // The signed area this side deposits in row `y`.
  float Cover(int y) const {
    const float dy = std::min(static_cast<float>(y + 1), bottom) - std::max(static_cast<float>(y), top);
    return dy * dir;
  }
};

Side MakeSide(Vec2 a, Vec2 b, int x0, int y0, int width, int height) {
  Side s;
  const Vec2 origin(static_cast<float>(x0), static_cast<float>(y0));
  a -= origin;
  b -= origin;
  if (a.y == b.y) return s;
  if ((a.y <= 0 && b.y <= 0) || (a.y >= height && b.y >= height)) return s;
  const float w = static_cast<float>(width);
  Vec2 p = a + (b - a) * 0.0f;
  Vec2 q = a + (b - a) * 1.0f;
  const float mid = (p.x + q.x) * 0.5f;
  const float x = mid <= 0 ? 0.0f : (mid >= w ? w : Clamp(p.x, 0, w));
  if (p.y == q.y) return s;
  if (p.y > q.y) {
    std::swap(p, q);
    s.dir = -1;
  }
  s.present = true;
  s.top = p.y;
  s.bottom = q.y;
  s.yStart = static_cast<int>(std::max(0.0f, std::floor(p.y)));
  s.yEnd = static_cast<int>(std::min(static_cast<float>(height), std::ceil(q.y)));
  const float xFloor = std::floor(x);
  s.cell = static_cast<int>(xFloor);
  s.frac = 0.5f * (x + x) - xFloor;
  return s;
}

// A cell of one row and the value the sides deposited in it.
struct Cell {
  int x;
  float value;
};

}  // namespace

bool FillAxisAlignedRect(std::span<const Vec2> outline, const PaintColor& paint, int x0, int y0, int x1, int y1,
                         Image& target) {
  if (outline.size() != 4 || x1 <= x0 || y1 <= y0) return false;
  const int width = x1 - x0, height = y1 - y0;
  const int stride = width + 2;  // the rasteriser's row, with its two spare cells
  Side sides[2];
  int count = 0;
  for (size_t i = 0; i < 4; ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % 4];
    if (a.y == b.y) continue;  // horizontal: deposits nothing
    if (a.x != b.x || count == 2) return false;
    sides[count++] = MakeSide(a, b, x0, y0, width, height);
  }
  if (count != 2) return false;

  float coverage[4 * kBlock];
  for (int y = 0; y < height; ++y) {
    // The row's cells as the rasteriser fills them: zeroed, then each side's
    // deposits added in outline order (narrow rectangles share cells).
    Cell cells[4];
    int blocks[4];
    int cellCount = 0, blockCount = 0;
    auto deposit = [&](int x, float value) {
      for (int i = 0; i < cellCount; ++i) {
        if (cells[i].x == x) {
          cells[i].value += value;
          return;
        }
      }
      int i = cellCount++;
      for (; i > 0 && cells[i - 1].x > x; --i) cells[i] = cells[i - 1];
      cells[i] = {x, 0.0f + value};
    };
    auto touch = [&](int b) {
      for (int i = 0; i < blockCount; ++i) {
        if (blocks[i] == b) return;
      }
      int i = blockCount++;
      for (; i > 0 && blocks[i - 1] > b; --i) blocks[i] = blocks[i - 1];
      blocks[i] = b;
    };
    for (const Side& s : sides) {
      if (!s.present || y < s.yStart || y >= s.yEnd) continue;
      const float d = s.Cover(y);
      deposit(s.cell, d - d * s.frac);
      deposit(s.cell + 1, d * s.frac);
      for (int b = s.cell / kBlock; b <= (s.cell + 1) / kBlock; ++b) touch(b);
    }
    if (blockCount == 0) continue;
    uint8_t* row = target.Row(y0 + y) + x0 * 4;
    // The rasteriser's resolve over these few cells: a running sum, touched
    // blocks pixel by pixel, the gaps between them as one span.
    float sum = 0;
    int runStart = -1, runEnd = -1, next = 0;
    auto flushRun = [&] {
      const int end = std::min(runEnd, width);
      if (runStart >= 0 && end > runStart) BlendCoverageRow(row + runStart * 4, coverage, end - runStart, paint);
    };
    for (int i = 0; i < blockCount; ++i) {
      const int first = blocks[i] * kBlock;
      const int last = std::min(first + kBlock, stride);
      if (first != runEnd) {
        flushRun();
        const float c = std::min(1.0f, sum < 0 ? -sum : sum);
        const int gapStart = runEnd < 0 ? first : runEnd;
        const int gapEnd = std::min(first, width);
        if (c > 1.0f / 1024 && gapEnd > gapStart) {
          BlendConstantRow(row + gapStart * 4, gapEnd - gapStart, paint, CoverageAlpha(c, paint));
        }
        runStart = first;
      }
      for (int x = first; x < last; ++x) {
        float cell = 0.0f;
        if (next < cellCount && cells[next].x == x) cell += cells[next++].value;
        sum += cell;
        const float c = sum < 0 ? -sum : sum;
        coverage[x - runStart] = c > 1 ? 1 : c;
      }
      runEnd = last;
    }
    flushRun();
  }
  return true;
}

}  // namespace eng
