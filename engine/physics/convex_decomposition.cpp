/*
 * Splits an outline into convex pieces in three passes: the points are cleaned, the polygon is cut
 * into triangles, and neighbouring pieces are joined again while the result stays convex and
 * within the vertex limit. Between cleaning and output, a piece is a list of indices into the one
 * cleaned point array, so a shared edge is found by comparing integers, not coordinates. The
 * passes after cleaning rely on counter-clockwise order, which DecomposeConvex sets up before it
 * triangulates.
 */
#include "engine/physics/convex_decomposition.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Positive when o, a, b turn counter-clockwise, zero when they lie on one line.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return Vec2::Cross(a - o, b - o); }

// Removes repeated points and points on a straight line between neighbours.
std::vector<Vec2> Clean(const std::vector<Vec2>& in, float eps) {
  std::vector<Vec2> pts;
  for (Vec2 p : in)
    if (pts.empty() || (p - pts.back()).LengthSquared() > eps * eps) pts.push_back(p);
  // The outline is closed, so a last point that repeats the first is a duplicate too.
  if (pts.size() > 1 && (pts.front() - pts.back()).LengthSquared() <= eps * eps) pts.pop_back();
  bool removed = true;
  while (removed && pts.size() >= 3) {
    removed = false;
    for (size_t i = 0; i < pts.size(); ++i) {
      Vec2 a = pts[(i + pts.size() - 1) % pts.size()], b = pts[i], c = pts[(i + 1) % pts.size()];
      float len = (c - a).Length();
      // The cross product is b's distance from the line a–c times len, so this compares that
      // distance with eps. For a (0,0), b (2,0.1), c (4,0) it is 0.4 in size against a len of 4: a
      // distance of 0.1.
      if (len <= eps || std::fabs(Cross(a, b, c)) <= eps * len) {
        pts.erase(pts.begin() + long(i));
        removed = true;
        // The removal gives both neighbours a new corner, so the scan starts over.
        break;
      }
    }
  }
  return pts;
}

// Needs a, b, c counter-clockwise. Points on the border count as inside, so a vertex that merely
// touches a candidate ear blocks it.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon into index triangles.
std::vector<std::vector<int>> Triangulate(const std::vector<Vec2>& pts) {
  std::vector<std::vector<int>> tris;
  std::vector<int> idx(pts.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = int(i);
  while (idx.size() > 3) {
    bool clipped = false;
    for (size_t i = 0; i < idx.size(); ++i) {
      int ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
      Vec2 a = pts[ia], b = pts[ib], c = pts[ic];
      if (Cross(a, b, c) <= 0) continue;  // reflex corner
      bool empty = true;
      for (int j : idx) {
        if (j == ia || j == ib || j == ic) continue;
        if (InTriangle(pts[j], a, b, c)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      tris.push_back({ia, ib, ic});
      idx.erase(idx.begin() + long(i));
      clipped = true;
      break;
    }
    if (!clipped) return tris;  // self-intersecting: keep what could be cut
  }
  if (idx.size() == 3 && Cross(pts[idx[0]], pts[idx[1]], pts[idx[2]]) > 0) tris.push_back(idx);
  return tris;
}

// A straight corner (cross product 0) is accepted and does not prevent a join.
bool IsConvex(const std::vector<int>& poly, const std::vector<Vec2>& pts) {
  size_t n = poly.size();
  for (size_t i = 0; i < n; ++i)
    if (Cross(pts[poly[i]], pts[poly[(i + 1) % n]], pts[poly[(i + 2) % n]]) < 0) return false;
  return true;
}

// Joins two pieces sharing the edge a→b (in `p`) / b→a (in `q`), or returns empty.
std::vector<int> Merge(const std::vector<int>& p, const std::vector<int>& q) {
  for (size_t i = 0; i < p.size(); ++i) {
    int a = p[i], b = p[(i + 1) % p.size()];
    for (size_t j = 0; j < q.size(); ++j) {
      if (q[j] != b || q[(j + 1) % q.size()] != a) continue;
      // Walk p from b round to a, then q from a round to b, without repeating the ends.
      std::vector<int> out;
      // Example: p {0,1,2} and q {0,2,3} share 2→0 in p and 0→2 in q. The first loop gives 0,1,2
      // and the second adds 3; it starts at k = 2 because q's first two points from j are b and a,
      // already present.
      for (size_t k = 0; k < p.size(); ++k) out.push_back(p[(i + 1 + k) % p.size()]);
      for (size_t k = 2; k < q.size(); ++k) out.push_back(q[(j + k) % q.size()]);
      return out;
    }
  }
  return {};
}

}  // namespace

float SignedArea2(const std::vector<Vec2>& polygon) {
  float area = 0;
  for (size_t i = 0; i < polygon.size(); ++i) area += Vec2::Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  return area;
}

std::vector<std::vector<Vec2>> DecomposeConvex(const std::vector<Vec2>& outline, int maxVertices) {
  std::vector<std::vector<Vec2>> out;
  if (maxVertices < 3) return out;
  float extent = 0;
  for (Vec2 p : outline) extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
  // The tolerance grows with the largest coordinate, as float spacing does: an extent of 100 gives
  // 1e-4, while extents up to 10 keep the floor of 1e-5.
  float eps = std::max(1e-5f, extent * 1e-6f);
  std::vector<Vec2> pts = Clean(outline, eps);
  if (pts.size() < 3) return out;
  float area = SignedArea2(pts);
  if (std::fabs(area) <= eps * eps) return out;
  // Triangulate takes corners with a negative cross product as reflex, so a clockwise outline must
  // be turned round first.
  if (area < 0) std::reverse(pts.begin(), pts.end());

  std::vector<std::vector<int>> pieces = Triangulate(pts);
  // Hertel–Mehlhorn: drop diagonals while the union stays convex and small.
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < pieces.size() && !merged; ++i) {
      for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        std::vector<int> m = Merge(pieces[i], pieces[j]);
        if (m.empty() || int(m.size()) > maxVertices || !IsConvex(m, pts)) continue;
        // Piece i can be replaced before j is erased because j > i, so the erase does not shift i.
        // Both loops then end and the search starts again on the shorter list.
        pieces[i] = std::move(m);
        pieces.erase(pieces.begin() + long(j));
        merged = true;
      }
    }
  }
  for (auto& piece : pieces) {
    std::vector<Vec2> poly;
    for (int k : piece) poly.push_back(pts[k]);
    out.push_back(std::move(poly));
  }
  return out;
}

}  // namespace eng
