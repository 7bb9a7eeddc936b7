#pragma once
// The home screen "Home" (build index 1). Until the home screen lands, a
// placeholder: the loading curtain, the start panel with one button per map
// (each sets the map and fades into "Main") and the wallet.
namespace eng {
class World;
}

namespace content {

/// The built-in maps the start panel offers, by index.
inline constexpr int kMapCount = 1;

void BuildHomeScene(eng::World& world);

}  // namespace content
