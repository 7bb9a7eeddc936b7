/*
 * Breaks a stroke into separate filled polygons, a quad per segment plus a piece at each bend.
 * BuildStroke first cleans the points, because every later step divides by or relies on a
 * segment's direction, then emits the quads and lastly the joins. The pieces overlap freely, which
 * works because AddPiece gives them all the same winding.
 */
#include "engine/render/stroke_geometry.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Longer mitres than this (in half-widths) become round joins, as a sharp
// angle would otherwise shoot a spike far past the corner.
constexpr float kMiterLimit = 4.0f;

// Shoelace sum over the edges, wrapping from the last point to the first; the sign tells the
// winding.
float SignedArea(const std::vector<Vec2>& poly) {
  float a = 0;
  for (size_t i = 0; i < poly.size(); ++i) a += Vec2::Cross(poly[i], poly[(i + 1) % poly.size()]);
  return a * 0.5f;
}

void AddPiece(std::vector<Vec2> piece, std::vector<std::vector<Vec2>>& out) {
  if (piece.size() < 3) return;
  if (SignedArea(piece) < 0) std::reverse(piece.begin(), piece.end());
  out.push_back(std::move(piece));
}

Vec2 LeftNormal(Vec2 dir) { return {-dir.y, dir.x}; }

void AddJoin(Vec2 corner, Vec2 dirIn, Vec2 dirOut, float half, std::vector<std::vector<Vec2>>& out) {
  const float cross = Vec2::Cross(dirIn, dirOut);
  const float dot = Vec2::Dot(dirIn, dirOut);
  if (std::fabs(cross) < 1e-4f && dot > 0) return;  // straight on: the quads already meet
  // The gap opens on the side away from the turn.
  const float side = cross > 0 ? -1.0f : 1.0f;
  const Vec2 nIn = LeftNormal(dirIn) * side;
  const Vec2 nOut = LeftNormal(dirOut) * side;
  const Vec2 bisector = (nIn + nOut).Normalized();
  // cosHalf is the cosine of half the turn, and the mitre tip lies half / cosHalf from the corner.
  // A right-angle turn gives 0.707 and a tip at 1.41 half-widths; past about 151 degrees cosHalf
  // falls to 0.25 and the disc is used.
  const float cosHalf = Vec2::Dot(bisector, nIn);
  if (cosHalf > 1.0f / kMiterLimit) {
    const Vec2 tip = corner + bisector * (half / cosHalf);
    AddPiece({corner, corner + nIn * half, tip, corner + nOut * half}, out);
  } else {
    std::vector<Vec2> disc;
    AppendCirclePolygon(corner, half, disc);
    AddPiece(std::move(disc), out);
  }
}

}  // namespace

void AppendCirclePolygon(Vec2 center, float radius, std::vector<Vec2>& out) {
  // The sagitta r(1 - cos(pi/n)) stays below 0.25 px.
  int n = 8;
  // Solves the sagitta formula for n: radius 10 gives 14.02, rounded up to 15 sides. A radius of
  // 0.25 or less would leave the range of acos or need no more than the minimum, so it keeps 8.
  if (radius > 0.25f) n = static_cast<int>(std::ceil(kPi / std::acos(1.0f - 0.25f / radius)));
  n = std::clamp(n, 8, 256);
  for (int i = 0; i < n; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    out.push_back(center + Vec2(std::cos(a), std::sin(a)) * radius);
  }
}

std::vector<std::vector<Vec2>> BuildStroke(std::span<const Vec2> input, float width, bool closed) {
  std::vector<std::vector<Vec2>> out;
  if (width <= 0) return out;
  // Repeated points have no direction; drop them.
  std::vector<Vec2> pts;
  for (Vec2 p : input) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    if (pts.empty() || (p - pts.back()).LengthSquared() > 1e-8f) pts.push_back(p);
  }
  // A closed path may repeat its start as its last point; keeping it would make the closing
  // segment zero long.
  if (closed && pts.size() > 2 && (pts.front() - pts.back()).LengthSquared() <= 1e-8f) pts.pop_back();
  if (pts.size() < 2) return out;
  // Closing two points would lay a second quad over the first.
  if (pts.size() == 2) closed = false;

  const float half = width * 0.5f;
  // Four points make four segments when closed and three when open.
  const size_t segments = closed ? pts.size() : pts.size() - 1;
  std::vector<Vec2> dirs(segments);
  for (size_t i = 0; i < segments; ++i) {
    const Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
    dirs[i] = (b - a).Normalized();
    const Vec2 n = LeftNormal(dirs[i]) * half;
    AddPiece({a + n, b + n, b - n, a - n}, out);
  }
  for (size_t i = 1; i < segments; ++i) AddJoin(pts[i], dirs[i - 1], dirs[i], half, out);
  // The loop above starts at point 1, so the corner where a closed path meets its start is added
  // here.
  if (closed) AddJoin(pts[0], dirs[segments - 1], dirs[0], half, out);
  return out;
}

}  // namespace eng
