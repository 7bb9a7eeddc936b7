#pragma once
// Tells a reference that was set from one that never was: true once the
// object or component it was set to has been destroyed.
#include "engine/core/ref.h"

template <class T>
bool IsDestroyed(const eng::Ref<T>& reference) {
  return reference.GetUnchecked() != nullptr && !reference;
}
