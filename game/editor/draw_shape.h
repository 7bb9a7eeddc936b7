#pragma once
// The base of the editor's drawable shapes: a shape gathers points one at a
// time and rebuilds its mesh as the last point moves.
#include "engine/core/component.h"
#include "engine/core/math.h"

class DrawShape : public eng::Component {
 public:
  /// The shape has all its points.
  virtual bool ShapeFinished() const = 0;
  virtual bool SimulatingPhysics() const = 0;
  virtual void SimulatingPhysics(bool on) = 0;
  virtual void AddVertex(eng::Vec2 vertex) = 0;
  /// The last point moved to `vertex`.
  virtual void UpdateShape(eng::Vec2 vertex) = 0;
};
