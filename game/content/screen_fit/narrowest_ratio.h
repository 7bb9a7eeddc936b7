#pragma once
// The narrowest width:height the screens are laid out for; a narrower
// (portrait) window shows the game at this ratio with bars.
namespace content::screen_fit {

inline constexpr float kNarrowestScreenRatio = 4.0f / 3.0f;

}  // namespace content::screen_fit
