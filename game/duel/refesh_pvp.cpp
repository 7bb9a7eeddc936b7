/*
 * Waits a fixed delay in real seconds, then loads the scene "PvP".
 */
#include "game/duel/refesh_pvp.h"

#include "engine/core/world.h"
#include "game/content/duel/duel_settings.h"

void RefeshPVP::OnStart() { StartSequence(StartPvPScene()); }

eng::Sequence RefeshPVP::StartPvPScene() {
  co_await eng::WaitRealSeconds(content::duel::kRefreshSceneDelay);
  world().LoadScene("PvP");
}
