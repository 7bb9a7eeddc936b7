#pragma once
// Meshes made at run time: vertices with a colour each and a triangle list,
// held by a MeshFilter and drawn, unlit and with both faces, by a
// MeshRenderer on the same object.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace eng {

struct Mesh {
  std::string name;
  std::vector<Vec2> vertices;  ///< Local to the object.
  std::vector<Color> colors;   ///< One per vertex, or empty for white.
  std::vector<int> triangles;  ///< Three vertex indices per triangle.
  Rect bounds;                 ///< Of the vertices, after RecalculateBounds.
  void RecalculateBounds();
};

class MeshFilter : public Component {
 public:
  /// The mesh drawn; replacing it frees the old one once nothing holds it.
  std::shared_ptr<Mesh> mesh;
};

class MeshRenderer : public Renderer {
 public:
  void Draw(DrawList& list, const ViewTransform& view) override;
};

}  // namespace eng
