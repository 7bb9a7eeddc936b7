/*
 * Cuts one convex corner at a time off a shrinking list of point indices, V. Triangulate first
 * orders V counter-clockwise, which the sign tests in Snip and InsideTriangle rely on.
 */
#include "game/editor/triangulator.h"

#include <algorithm>
#include <limits>

float Triangulator::Area() const {
  int n = int(_mPoints.size());
  float a = 0;
  for (int p = n - 1, q = 0; q < n; p = q++) a += _mPoints[p].x * _mPoints[q].y - _mPoints[q].x * _mPoints[p].y;
  return a * 0.5f;
}

bool Triangulator::InsideTriangle(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, eng::Vec2 p) {
  // On an edge or a corner counts as inside.
  eng::Vec2 e0 = c - b, e1 = a - c, e2 = b - a;
  // Holds only for counter-clockwise a, b, c; Snip rejects other corners before it calls this.
  return eng::Vec2::Cross(e0, p - b) >= 0 && eng::Vec2::Cross(e1, p - c) >= 0 && eng::Vec2::Cross(e2, p - a) >= 0;
}

bool Triangulator::Snip(int u, int v, int w, int n, const std::vector<int>& V) const {
  eng::Vec2 a = _mPoints[V[u]], b = _mPoints[V[v]], c = _mPoints[V[w]];
  // The smallest positive float: a reflex or degenerate corner is no ear.
  if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < std::numeric_limits<float>::denorm_min()) return false;
  for (int p = 0; p < n; ++p) {
    if (p == u || p == v || p == w) continue;
    if (InsideTriangle(a, b, c, _mPoints[V[p]])) return false;
  }
  return true;
}

std::vector<int> Triangulator::Triangulate() const {
  std::vector<int> result;
  int n = int(_mPoints.size());
  if (n < 3) return result;
  std::vector<int> V(n);
  bool ccw = Area() > 0;
  for (int i = 0; i < n; ++i) V[i] = ccw ? i : n - 1 - i;
  int nv = n, count = 2 * nv;
  for (int v = nv - 1; nv > 2;) {
    // Two full rounds without an ear end the search; each ear found renews the allowance.
    if (count-- <= 0) return result;  // not simple, or no area: what was found so far
    int u = v < nv ? v : 0;
    v = u + 1 < nv ? u + 1 : 0;
    int w = v + 1 < nv ? v + 1 : 0;
    if (Snip(u, v, w, nv, V)) {
      result.push_back(V[u]);
      result.push_back(V[v]);
      result.push_back(V[w]);
      // Closes the gap left by the ear's tip, v. For a counter-clockwise unit square the ears are
      // 3,0,1 and then 1,2,3.
      for (int s = v, t = v + 1; t < nv; ++s, ++t) V[s] = V[t];
      --nv;
      count = 2 * nv;
    }
  }
  // Reversing the whole list also flips each triangle: 3,0,1,1,2,3 becomes 3,2,1,1,0,3.
  std::reverse(result.begin(), result.end());
  return result;
}
