/*
 * Maps linear progress to eased progress with one formula per curve, after clamping the input.
 */
#include "engine/anim/easing.h"

#include <cmath>

#include "engine/core/math.h"

namespace eng {

float Evaluate(Ease ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutBack: {
      constexpr float s = 1.70158f;  // the customary overshoot of about 10 %
      float u = t - 1;
      // At t = 0.5, u is -0.5 and the result is 1 + 0.25 * 0.35079, about 1.088, already past the
      // target.
      return 1 + u * u * ((s + 1) * u + s);
    }
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
  }
  return t;
}

}  // namespace eng
