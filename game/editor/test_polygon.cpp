/*
 * Builds a coloured mesh once at start: the fixed outline supplies the vertices, Triangulator the
 * indices, and a renderer and a filter are added to the object to show it.
 */
#include "game/editor/test_polygon.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "game/editor/triangulator.h"

namespace {
// A colour from a random hue, saturation and value, each in 0..1.
eng::Color RandomHsv(eng::RandomStream& r) {
  float h = r.Range(0, 1) * 6, s = r.Range(0, 1), v = r.Range(0, 1);
  // Should h come out as exactly 6, the remainder wraps it to sector 0 and keeps the index inside
  // the table.
  int i = int(h) % 6;
  float f = h - std::floor(h), p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  const float table[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
  return {table[i][0], table[i][1], table[i][2], 1};
}
}  // namespace

const std::vector<eng::Vec2>& TestPolygon::Points() {
  // Clockwise with y up: a 3 by 3 square less two unit notches, so Triangulator::Area() gives -7.
  static const std::vector<eng::Vec2> points{{0, 0}, {0, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 3},
                                             {3, 3}, {3, 2}, {2, 2}, {2, 1}, {3, 1}, {3, 0}};
  return points;
}

void TestPolygon::OnStart() {
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->vertices = Points();
  mesh->triangles = Triangulator(mesh->vertices).Triangulate();
  for (size_t i = 0; i < mesh->vertices.size(); ++i) mesh->colors.push_back(RandomHsv(world().random.cosmetic));
  mesh->RecalculateBounds();
  gameObject().AddComponent<eng::MeshRenderer>();
  gameObject().AddComponent<eng::MeshFilter>()->mesh = std::move(mesh);
}
