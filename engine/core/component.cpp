/*
 * Switches components on and off and hands their sequences to the world, recorded with both the
 * object and the component that started them.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace eng {

World& Component::world() const { return object_->world(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!object_ || !object_->activeInHierarchy() || !created_) return;
  // enableCalled_ changes before the hook runs, so a hook that calls SetEnabled again finds
  // settled state and OnEnable and OnDisable stay paired.
  if (on && !enableCalled_) {
    enableCalled_ = true;
    world().ComponentStateChanged(*this);
    OnEnable();
  } else if (!on && enableCalled_) {
    enableCalled_ = false;
    world().ComponentStateChanged(*this);
    OnDisable();
  }
}

int Component::StartSequence(Sequence sequence) {
  if (!object_ || !object_->activeInHierarchy()) return 0;
  return world().sequences().Start(object_, this, std::move(sequence));
}

void Component::StopSequence(int id) { world().sequences().Stop(id); }

void Component::StopAllSequences() { world().sequences().StopStartedBy(this); }

}  // namespace eng
