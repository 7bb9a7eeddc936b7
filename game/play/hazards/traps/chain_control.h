#pragma once
// A chain item: its own body and the links under `parentOfRigid` (direct
// children named "circleL(Clone)") hang still in the editor and swing free
// when the custom level is played.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
class Rigidbody2D;
}  // namespace eng

class ChainControl : public eng::Component {
 public:
  static constexpr const char* kLinkName = "circleL(Clone)";

  std::vector<eng::Ref<eng::Rigidbody2D>> rigidbody2Ds;
  eng::Ref<eng::GameObject> parentOfRigid;

  void OnStart() override;
};
