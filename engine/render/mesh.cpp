/*
 * Computes mesh bounds and records a mesh's triangles as filled shapes. Draw walks the index list,
 * moves each triangle through object and view space to the screen, and gathers neighbours of equal
 * colour into a run that is handed to FillTriangles when the colour changes and once more at the
 * end.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/draw_list.h"

namespace eng {

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds = {};
    return;
  }
  // Starts from a real vertex; starting from zero would pull the origin into every box.
  bounds = {vertices[0], vertices[0]};
  for (Vec2 v : vertices) {
    bounds.min = {std::min(bounds.min.x, v.x), std::min(bounds.min.y, v.y)};
    bounds.max = {std::max(bounds.max.x, v.x), std::max(bounds.max.y, v.y)};
  }
}

void MeshRenderer::Draw(DrawList& list, const ViewTransform& view) {
  auto* filter = gameObject().GetComponent<MeshFilter>();
  if (!filter || !filter->mesh) return;
  const Mesh& m = *filter->mesh;
  const GameObject& o = gameObject();
  const int n = int(m.vertices.size());
  // Neighbouring triangles of one colour go out as one shape: drawn one by
  // one, each would soften the edge they share and leave a faint seam.
  std::vector<Vec2> run;
  Color runColor;
  auto flush = [&] {
    if (!run.empty()) list.FillTriangles(run, runColor);
    run.clear();
  };
  for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
    int idx[3] = {m.triangles[t], m.triangles[t + 1], m.triangles[t + 2]};
    // A triangle with an index outside the vertex list is skipped whole, before any vertex is
    // read.
    if (std::any_of(idx, idx + 3, [n](int i) { return i < 0 || i >= n; })) continue;
    Vec2 pts[3];
    Color c{0, 0, 0, 0};
    for (int k = 0; k < 3; ++k) {
      pts[k] = view.ToScreen(o.TransformPoint(m.vertices[size_t(idx[k])]));
      Color vc = m.colors.size() == m.vertices.size() ? m.colors[size_t(idx[k])] : Color::White();
      // A triangle has one flat colour, the mean of its corners: two red and one blue give (2/3,
      // 0, 1/3).
      c = {c.r + vc.r / 3, c.g + vc.g / 3, c.b + vc.b / 3, c.a + vc.a / 3};
    }
    if (!run.empty() && !(c == runColor)) flush();
    runColor = c;
    run.insert(run.end(), pts, pts + 3);
  }
  flush();
}

}  // namespace eng
