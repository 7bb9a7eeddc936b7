#pragma once
// A drawn triangle: three points about their centroid, a filled mesh, a
// polygon collider and its own body. No draw mode makes one.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "game/editor/draw_shape.h"

class DrawTriangle : public DrawShape {
 public:
  eng::Color FillColor = eng::Color::White();

  bool ShapeFinished() const override { return _vertices.size() > 2; }
  bool SimulatingPhysics() const override { return simulating_; }
  void SimulatingPhysics(bool on) override;
  void AddVertex(eng::Vec2 vertex) override;
  void UpdateShape(eng::Vec2 vertex) override;
  static std::shared_ptr<eng::Mesh> PolygonMesh(const std::vector<eng::Vec2>& points, eng::Color fill);

  void OnCreate() override;

 private:
  std::vector<eng::Vec2> _vertices = [] {
    std::vector<eng::Vec2> v;
    v.reserve(3);
    return v;
  }();
  bool simulating_ = false;
};
