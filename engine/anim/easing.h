#pragma once
// Easing curves: map the linear progress 0..1 of a tween to the eased progress.

namespace eng {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, InSine, OutSine, InOutSine };

/// Eased progress for `t` in 0..1 (clamped). Every curve gives 0 at 0 and 1 at
/// 1; OutBack overshoots past 1 on the way.
float Evaluate(Ease ease, float t);

}  // namespace eng
