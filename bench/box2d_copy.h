#pragma once
// A bare Box2D world holding a copy of another's bodies, fixtures and joints
// as they are now, to step without the engine around it.
#include <box2d/box2d.h>

#include <memory>

namespace bench {

struct Box2DCopy {
  std::unique_ptr<b2World> world;
  int bodies = 0, fixtures = 0, joints = 0;
  int skippedJoints = 0;  ///< Of a kind the engine does not make.
};

Box2DCopy CopyBox2DWorld(const b2World& source);

}  // namespace bench
