#pragma once
// A pickup the magnet booster attracts: once inside the magnet circle it is
// drawn towards the ragdoll's magnet.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class Collider2D;
class GameObject;
}  // namespace eng

class MoveItem : public eng::Component {
 public:
  static constexpr float kPullRate = 5;     ///< t gained per scaled second
  static constexpr float kPullSpan = 7;     ///< t at which a step would close the whole gap
  static constexpr float kPullEnd = 3;      ///< t at which the pull stops

  eng::Ref<eng::GameObject> endCoinPositon;  ///< tagged "CircleDes", looked up every step
  bool isCollected = false;

  void OnTriggerEnter(eng::Collider2D& other) override;

 private:
  eng::Sequence Pull();
};
