/*
 * Copies the local transforms from an object up to its root and later compares them, exactly and
 * in order, with the current ones.
 */
#include "engine/physics/transform_chain.h"

#include "engine/core/game_object.h"

namespace eng {

void TransformChain::Capture(const GameObject& object) {
  links_.clear();
  for (const GameObject* o = &object; o; o = o->parent())
    links_.push_back({o, o->localPosition, o->localRotation, o->localScale});
}

bool TransformChain::Matches(const GameObject& object) const {
  size_t i = 0;
  for (const GameObject* o = &object; o; o = o->parent(), ++i) {
    if (i >= links_.size()) return false;
    const Link& l = links_[i];
    if (l.object != o || l.localPosition != o->localPosition || l.localRotation != o->localRotation ||
        l.localScale != o->localScale)
      return false;
  }
  // Links left over mean the chain got shorter, which also counts as a change.
  return i == links_.size();
}

}  // namespace eng
