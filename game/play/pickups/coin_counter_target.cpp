/*
 * Turns the centre of the counter's screen rectangle into a world point and moves this object
 * there, leaving it in place when the counter or camera is absent.
 */
#include "game/play/pickups/coin_counter_target.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

void CoinCounterTarget::Follow() {
  eng::UIRect* rect = counter.Get();
  eng::Camera* cam = camera.Get();
  if (!rect || !cam) return;
  eng::Rect onScreen = rect->screenRect();
  if (onScreen.Width() <= 0 || onScreen.Height() <= 0) return;  // not laid out (or hidden): stay put
  gameObject().SetPosition(cam->ScreenToWorld(onScreen.Center(), world().screenWidth(), world().screenHeight()));
}
