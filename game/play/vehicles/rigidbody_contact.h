#pragma once
// On a rider: the joints that hold its hands to the vehicle, and the force
// that tears them.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Joint2D;
}

class RigidbodyContact : public eng::Component {
 public:
  std::vector<eng::Ref<eng::Joint2D>> fixedJoint2DARM;
  float breakForceARM = 0;

  void OnCreate() override;
};
