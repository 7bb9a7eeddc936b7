/*
 * Reads the ratio that keys the layout tables; without a world or a stored value it is 0, which
 * selects their default rows.
 */
#include "game/content/screen_fit/screen_ratio_rows.h"

#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/state/stored_keys.h"

namespace content::screen_fit {

float StoredScreenRatio() {
  eng::World* world = eng::World::Current();
  if (!world) return 0;
  return world->store().GetFloat(stored_keys::scrensize, 0.0f);
}

}  // namespace content::screen_fit
