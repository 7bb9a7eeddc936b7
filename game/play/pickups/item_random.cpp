/*
 * Hides all the spot's items, shows the one drawn at random and stores its name.
 */
#include "game/play/pickups/item_random.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/state/stored_keys.h"

void ItemRandom::OnCreate() {
  const int count = int(items.size());
  int k = count > 0 ? world().random.gameplay.RangeInt(0, count) : 0;
  for (auto& item : items)
    if (auto* o = item.Get()) o->SetActive(false);
  if (k < 0 || k >= int(kItemNames.size())) k = 0;  // unknown draws show the purple diamond
  if (k < count)
    if (auto* o = items[size_t(k)].Get()) o->SetActive(true);
  // Written even when no object could be shown: an empty list leaves k at 0 and stores "PURPLE
  // DIAMOND".
  world().store().SetString(stored_keys::iteamname, std::string(kItemNames[size_t(k)]));
}
