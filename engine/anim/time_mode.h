#pragma once
// Which clock an animator or tween runs on.

namespace eng {

enum class TimeMode {
  Scaled,    ///< Follows the time scale; stops at time scale 0.
  Unscaled,  ///< Real time: overlays and menus that must run while the game is paused.
};

/// Slack when comparing accumulated time with a mark, so a frame time such as
/// 0.02 that is not exact in binary does not push a mark one frame late.
inline constexpr double kTimeEpsilon = 1e-6;

}  // namespace eng
