#pragma once
// A snapshot of an object's local transforms up to the root. While it still
// matches, the object's world pose is unchanged, which is cheap to check
// (no trigonometry) every step for every body.
#include <vector>

#include "engine/core/math.h"

namespace eng {

class GameObject;

class TransformChain {
 public:
  void Capture(const GameObject& object);
  bool Matches(const GameObject& object) const;

 private:
  struct Link {
    const GameObject* object;
    Vec2 localPosition;
    float localRotation;
    Vec2 localScale;
  };
  std::vector<Link> links_;
};

}  // namespace eng
