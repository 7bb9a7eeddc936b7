#include "game/content/layers.h"

#include "engine/physics/layer_mask.h"
#include "engine/physics/physics2d.h"

namespace content {

void RegisterLayers() {
  eng::LayerMask::SetLayerName(kLayerPlayer, "Player");
  eng::LayerMask::SetLayerName(kLayerVehicles, "VEHICLES");
  eng::LayerMask::SetLayerName(kLayerGround, "GROUND");
  eng::LayerMask::SetLayerName(kLayerProjectile, "Projectile");
  eng::LayerMask::SetLayerName(kLayerPickup, "Pickup");
  eng::LayerMask::SetLayerName(kLayerMagnet, "Magnet");
  eng::LayerMask::SetLayerName(kLayerCustomize, "Customize");
  // A ragdoll's own parts do not push each other: hinged neighbours never
  // touch anyway, and limbs rubbing on the torso only make it jitter.
  eng::Physics2D::IgnoreLayerCollision(kLayerPlayer, kLayerPlayer, true);
  // Arrows leave a turret every frame; they must not knock each other away.
  eng::Physics2D::IgnoreLayerCollision(kLayerProjectile, kLayerProjectile, true);
  // Placed items may stand on a custom level's floor.
  eng::Physics2D::IgnoreLayerCollision(kLayerCustomize, kLayerGround, true);
  for (int layer = 0; layer < eng::LayerMask::kLayerCount; ++layer) {
    bool touchesPickup = layer == kLayerPlayer || layer == kLayerVehicles || layer == kLayerMagnet;
    eng::Physics2D::IgnoreLayerCollision(kLayerPickup, layer, !touchesPickup);
    eng::Physics2D::IgnoreLayerCollision(kLayerMagnet, layer, layer != kLayerPickup);
  }
}

}  // namespace content
