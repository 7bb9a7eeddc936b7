#pragma once
// A drawn platform block: two corners, a filled four-vertex mesh in the
// decoration's platform colour, a box collider of the same size and an
// outline. A played level shows the child sprite stretched to the size.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/mesh.h"
#include "game/editor/draw_shape.h"

namespace eng {
class BoxCollider2D;
class LineRenderer;
class ShapeRenderer;
}  // namespace eng

class DrawRectangle : public DrawShape {
 public:
  eng::Ref<eng::ShapeRenderer> sprite;
  std::vector<eng::Color> CorlorShape;
  eng::Vec2 colliderSize;

  bool ShapeFinished() const override { return _vertices.size() > 1; }
  bool SimulatingPhysics() const override { return false; }
  void SimulatingPhysics(bool) override {}
  void AddVertex(eng::Vec2 vertex) override;
  void UpdateShape(eng::Vec2 vertex) override;

  /// Grows the block by `delta` on one side; `direction`'s signs keep the
  /// opposite side in place.
  void ScaleShape(eng::Vec2 delta, eng::Vec2 direction);
  static std::shared_ptr<eng::Mesh> RectangleMesh(eng::Vec2 a, eng::Vec2 b, eng::Color fill);
  /// Rebuilds a restored block from its position and `colliderSize`.
  void RefreshShape();
  const std::vector<eng::Vec2>& vertices() const { return _vertices; }
  /// The platform colour the stored key names (colour 0 for an unknown one).
  eng::Color FillColor() const;

  void OnEnable() override;
  void OnStart() override;

 private:
  eng::Sequence SavePos();
  void SetMeshAndOutline(eng::Vec2 a, eng::Vec2 b);
  void OrderCorners();

  eng::Ref<eng::MeshFilter> _meshFilter;
  eng::Ref<eng::BoxCollider2D> _boxCollider2D;
  eng::Ref<eng::LineRenderer> _lineRenderer;
  std::vector<eng::Vec2> _vertices = [] {
    std::vector<eng::Vec2> v;
    v.reserve(2);
    return v;
  }();
};
