/*
 * Puts the clock back to normal speed with a 0.02 s physics step, except for an intro ragdoll.
 */
#include "game/play/ragdoll/file_setup.h"

#include "engine/core/world.h"

void FileSetup::OnStart() {
  if (Intro) return;
  auto& t = world().time;
  t.timeScale = 1;
  t.fixedDeltaTime = 0.02f * t.timeScale;
}
