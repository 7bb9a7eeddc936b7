#pragma once
// The character shops: the level's panel over the launch menu and the home
// screen's panel, both a grid of the 18 characters with their pictures, names,
// prices and locks. A locked character's unlock button covers its tile.
namespace eng {
class Animator;
class GameObject;
class World;
}  // namespace eng
class CharacterSelectManager;
class CharacterSelectManagerUI;

namespace content {

/// The level shop on `canvas`, opened by a button over the pose buttons; the
/// launch and booster animators hide while it shows.
CharacterSelectManager* BuildLevelCharacterShop(eng::World& world, eng::GameObject& canvas,
                                                eng::GameObject& poseButtons, eng::Animator* startAnimator,
                                                eng::Animator* boosterAnimator);

/// The home shop on the `panels` canvas, opened by a button on the start
/// panel's box that shows the chosen character; a choice reloads home.
CharacterSelectManagerUI* BuildHomeCharacterShop(eng::World& world, eng::GameObject& panels, eng::GameObject& startBox);

}  // namespace content
