/*
 * Passes an explosion on to the slow motion manager and then to the camera, looking each one up at
 * the time of the call.
 */
#include "game/play/hazards/explosives/explosion_feel.h"

#include "game/play/camera/camera_control.h"
#include "game/play/camera/slow_motion_manager.h"

void PlayExplosionFeel() {
  if (auto* slow = SlowMotionManager::Instance.Get()) slow->_SlowOnHit();
  if (auto* cam = CameraControl::Instance.Get()) {
    cam->ShakeOnHit();
    cam->ZoomOnImpact(kExplosionImpactZoom);
  }
}
