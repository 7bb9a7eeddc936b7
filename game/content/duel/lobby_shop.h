#pragma once
// The lobby's character shop: a button beside the lobby's wallet opens a
// panel of the duel's characters (buy, choose) and the redeem box, over a
// shade that takes every press meant for the lobby behind it.
namespace eng {
class GameObject;
class World;
}  // namespace eng
class GUIPvPManager;

namespace content {

/// Builds the shop on the lobby's `canvas`; the wallet label `coinBox` is
/// drawn above the shade, so the coins stay in view while shopping.
void BuildLobbyCharacterShop(eng::World& world, eng::GameObject& canvas, eng::GameObject& coinBox, GUIPvPManager& gui);

}  // namespace content
