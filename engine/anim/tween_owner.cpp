/*
 * Decides whether a tween's owner still lives, holding weak tokens for both the owner and its
 * object so that a component counts as gone when either dies.
 */
#include "engine/anim/tween_owner.h"

#include <stdexcept>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace eng {

namespace {
bool Live(const std::weak_ptr<LifeToken>& w) {
  // Both tests are needed: the token may still be held elsewhere after `alive` is cleared.
  auto t = w.lock();
  return t && t->alive;
}
}  // namespace

TweenOwner::TweenOwner(const GameObject* object) {
  if (!object) throw std::invalid_argument("tween owner: no object given");
  token_ = object->LifetimeToken();
  object_ = token_;
  set_ = true;
}

TweenOwner::TweenOwner(const Component* component) {
  if (!component) throw std::invalid_argument("tween owner: no component given");
  token_ = component->LifetimeToken();
  object_ = component->gameObject().LifetimeToken();
  set_ = true;
}

// An owner that was never set is never gone.
bool TweenOwner::Gone() const { return set_ && (!Live(token_) || !Live(object_)); }

bool TweenOwner::BelongsTo(const GameObject* object) const {
  if (!set_ || !object) return false;
  auto mine = object_.lock();
  return mine && mine == object->LifetimeToken();
}

}  // namespace eng
