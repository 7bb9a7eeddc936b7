#pragma once
// The home screen "Home" (build index 1). Until the home screen lands, a
// placeholder: the loading curtain, the start panel holding the map panel
// (buy a map, choose one to fade into "Main") and the wallet.
namespace eng {
class World;
}

namespace content {

void BuildHomeScene(eng::World& world);

}  // namespace content
