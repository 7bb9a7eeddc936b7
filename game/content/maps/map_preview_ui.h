#pragma once
// The level's map preview: the preview button, the "done" button and the
// controller that zooms the camera out over the map and back.
namespace eng {
class Animator;
class GameObject;
class World;
}  // namespace eng
class CameraEffectBeforeGame;

namespace content {

/// Builds the two buttons on `canvas` and the controller wired to them and to
/// the launch panel's and booster bar's animators.
CameraEffectBeforeGame* BuildMapPreview(eng::World& world, eng::GameObject& canvas, eng::Animator* startAnimator,
                                        eng::Animator* boosterAnimator);

}  // namespace content
