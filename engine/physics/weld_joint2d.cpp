/*
 * Builds a rigid Box2D weld, handing referenceAngle_ to FillAnchoredDef along with the bodies.
 */
#include "engine/physics/weld_joint2d.h"

#include "engine/physics/box2d_convert.h"

namespace eng {

b2Joint* WeldJoint2D::CreateJoint(const Bodies& b) {
  b2WeldJointDef def;
  FillAnchoredDef(def, b, referenceAngle_);
  return MakeJoint(def);  // stiffness 0: rigid
}

}  // namespace eng
