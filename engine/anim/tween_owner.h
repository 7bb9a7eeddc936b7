#pragma once
// What a tween belongs to: an object or a component. Once it is destroyed the
// tween ends without writing or calling anything. Checked through the
// owner's lifetime token, never by address, so a new object that happens to
// reuse the address is not mistaken for the owner.
#include <memory>

#include "engine/core/ref.h"

namespace eng {

class GameObject;
class Component;

class TweenOwner {
 public:
  TweenOwner() = default;
  TweenOwner(const GameObject* object);
  TweenOwner(const Component* component);

  bool IsSet() const { return set_; }
  /// Set, and its object or component has been destroyed.
  bool Gone() const;
  /// Belongs to `object` or to one of its components.
  bool BelongsTo(const GameObject* object) const;

 private:
  std::weak_ptr<LifeToken> token_;   // the owner itself
  std::weak_ptr<LifeToken> object_;  // the owner's object (the owner when it is one)
  bool set_ = false;
};

}  // namespace eng
