#pragma once
// A drawn circle: a centre and a rim point, a filled mesh, a circle collider
// and its own body. No draw mode makes one.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "game/editor/draw_shape.h"

class DrawCircle : public DrawShape {
 public:
  eng::Color FillColor = eng::Color::White();

  bool ShapeFinished() const override { return _vertices.size() > 1; }
  bool SimulatingPhysics() const override { return simulating_; }
  void SimulatingPhysics(bool on) override;
  void AddVertex(eng::Vec2 vertex) override;
  void UpdateShape(eng::Vec2 vertex) override;
  /// A circle of `offset`'s length about `centre`, in r × 5 + 40 segments.
  static std::shared_ptr<eng::Mesh> CircleMesh(eng::Vec2 centre, eng::Vec2 offset, eng::Color fill);

  void OnCreate() override;

 private:
  std::vector<eng::Vec2> _vertices = [] {
    std::vector<eng::Vec2> v;
    v.reserve(2);
    return v;
  }();
  bool simulating_ = false;
};
