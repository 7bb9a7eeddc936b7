#pragma once
// The screen-fit tables scale their targets uniformly, or leave them be.
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

inline void SetUniformScale(const eng::Ref<eng::GameObject>& target, std::optional<float> scale) {
  eng::GameObject* object = target.Get();
  if (object && scale) object->localScale = {*scale, *scale};
}
