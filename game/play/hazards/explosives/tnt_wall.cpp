/*
 * Plays a random explosion sound during a try and restarts the particle systems, whether or not a
 * try is running.
 */
#include "game/play/hazards/explosives/tnt_wall.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "game/play/fx.h"
#include "game/state/bad_logic.h"
#include "game/state/fx_sound.h"

void TNTWall::Play() {
  if (BadLogic::playing && FXSound::instance) PlayRandomFx(FXSound::instance->Explosion);
  // With 6 systems the first 4 play; with 2, both do.
  size_t n = std::min(parS.size(), size_t(kPlayedSystems));
  for (size_t i = 0; i < n; ++i) {
    if (auto* ps = parS[i].Get()) {
      ps->Clear();
      ps->Play();
    }
  }
}
