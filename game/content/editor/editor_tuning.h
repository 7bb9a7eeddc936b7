#pragma once
// The level editor's values: the block template's name and look, the
// palette's items and how each one is edited, the gradients and the slider.
#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace content {

inline constexpr const char* kBlockTemplate = "Block";
inline constexpr eng::Vec2 kMinValue{0.3f, 0.3f};
inline constexpr float kSpeedSliderMin = 0.5f, kSpeedSliderMax = 6;
inline constexpr eng::Color kAcceptColor{0.2f, 0.9f, 0.3f, 1};
inline constexpr eng::Color kRejectColor{0.95f, 0.2f, 0.2f, 1};
inline constexpr float kOutlineWidth = 0.06f;
inline constexpr float kHandleSize = 0.45f;
/// Blocks draw over the ground (0) and under the placed items.
inline constexpr int kBlockOrder = 2;
/// The ground under every custom level, wider than the farthest a launch
/// throws a body from the start (a full-power one comes to rest near x = 113).
inline constexpr eng::Vec2 kFloorCenter{0, -6}, kFloorSize{400, 4};
inline constexpr eng::Color kFloorColor{0.36f, 0.30f, 0.26f, 1};
/// How far the ground's look reaches below it (nothing stands on it).
inline constexpr float kEarthDepth = 60;

/// A palette item: a trap template and how the editor changes it.
struct PaletteEntry {
  std::string_view templateName;
  std::string_view labelKey;  ///< its button's caption in the "Localize" table
  eng::Vec2 size;  ///< the box the handles and the overlap test use, or the pick area of a thinner one
  bool canResize, canScale, canSpeed, weapon;
};

/// The trap items, in button order. A button shows only once its template
/// is registered.
inline constexpr std::array<PaletteEntry, 6> kPalette{{
    {"ShurikenThrower", "editor_item_shuriken", {1.2f, 1.2f}, false, true, false, true},
    {"KnifeThrower", "editor_item_knives", {1.2f, 1.6f}, false, true, false, true},
    {"SpikeLauncher", "editor_item_spikes", {1.2f, 1.6f}, false, true, false, true},
    {"BearTrap", "editor_item_bear_trap", {1.8f, 0.8f}, false, true, true, false},
    {"Chain", "editor_item_chain", {0.6f, 3.0f}, false, true, false, false},
    {"TNTItem", "editor_item_tnt", {1.0f, 1.0f}, false, true, false, false},
}};

}  // namespace content
