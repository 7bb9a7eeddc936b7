#pragma once
// The home screen's decoration panel and the decorated home objects.
namespace eng {
class Animator;
class GameObject;
class World;
}  // namespace eng
class DecorateManager;
class OptionControl;

namespace content {

/// Builds the panel on `canvas`; closing it brings `startPanel` back.
DecorateManager* BuildDecorationPanel(eng::World& world, eng::GameObject& canvas, eng::Animator& startPanel,
                                      OptionControl& options);
/// The camera's background follows the background choice: the home screen's
/// colours, or with `level` the level's skies.
void DecorateCamera(eng::GameObject& camera, bool level = false);
/// `root`'s sprites take the platform colour.
void DecoratePlatforms(eng::GameObject& root);
/// `root`'s sprites take the block shape and the block tint of the background.
void DecorateBlocks(eng::GameObject& root);

}  // namespace content
