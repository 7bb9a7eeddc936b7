#pragma once
// The in-level vehicle shop: the vehicles button over the pose buttons and the panel
// of entries, one per vehicle, plus a tile back to the ragdoll on foot.
namespace eng {
class Animator;
class GameObject;
class World;
}  // namespace eng
class VehicleSelectManager;

namespace content {

/// Builds the button over the pose buttons and the shop on `canvas`; the
/// launch and booster animators hide while the shop shows.
VehicleSelectManager* BuildVehicleShop(eng::World& world, eng::GameObject& canvas, eng::GameObject& poseButtons,
                                       eng::Animator* startAnimator, eng::Animator* boosterAnimator);

}  // namespace content
