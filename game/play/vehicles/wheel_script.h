#pragma once
// One breakable part of a vehicle: a wheel held by its wheel joint or a part
// held by a fixed joint. Once the joint breaks the part counts as broken.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class WheelJoint2D;
class WeldJoint2D;
}  // namespace eng

class WheelScript : public eng::Component {
 public:
  bool isWheel = false;
  eng::Ref<eng::WheelJoint2D> wheelJoint2D;
  eng::Ref<eng::WeldJoint2D> fixedJoint2D;
  bool breaked = false;

  bool checkVehibreak() const { return breaked; }
  /// The gear effect at the part (scene-bound; nothing in the game calls it).
  void playClip();

  void OnUpdate() override;
};
