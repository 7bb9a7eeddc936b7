#pragma once
// Holds two bodies rigidly together at the anchor, keeping the angle between
// them they had when the joint was first made. With a break force it is a
// part that snaps off under load.
#include <optional>

#include "engine/physics/joint2d.h"

namespace eng {

class WeldJoint2D : public Joint2D {
 protected:
  b2Joint* CreateJoint(const Bodies& bodies) override;

 private:
  std::optional<float> referenceAngle_;  // radians
};

}  // namespace eng
