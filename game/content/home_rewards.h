#pragma once
// The home screen's rewards: the daily gift, the free coins for an ad, the
// mystery box, and the reward pop-up they all pay through.
namespace eng {
class GameObject;
class UIText;
class World;
}  // namespace eng
class HomeScripts;

namespace content {

/// Builds the reward buttons on `canvas` and the pop-up on a canvas of its
/// own above the home screen. `coinTxt` is the home coin label.
void BuildHomeRewards(eng::World& world, eng::GameObject& canvas, HomeScripts& home, eng::UIText* coinTxt);

}  // namespace content
