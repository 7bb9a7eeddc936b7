/*
 * Calls GetPrefs once at start, or nothing when the reference is empty.
 */
#include "game/screens/mo_zaebit_salvarile.h"

#include "game/state/game_settings.h"

void MoZaebitSalvarile::OnStart() {
  if (auto* s = Settings.Get()) s->GetPrefs();
}
