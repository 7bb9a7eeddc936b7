/*
 * Picks a map variant at random on the owner's copy, stores and publishes it, and switches on the
 * matching object. A mirror gets there by two routes: OnStart reads a value already published, and
 * the subscription made in OnCreate catches one that arrives later. Both pass through VariantFor
 * before Show.
 */
#include "game/duel/manger_map_pvp.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/net/net_view.h"
#include "engine/storage/key_value_store.h"
#include "game/duel/duel_rooms.h"
#include "game/duel/stickman_config.h"
#include "game/state/stored_keys.h"

// With a count of 3, a value of 2 is kept, while 3, -1, a missing value or a non-int gives 0.
int MangerMapPVP::VariantFor(const eng::rooms::Value* value, int count) {
  if (!value || !std::holds_alternative<int32_t>(*value)) return 0;
  int v = std::get<int32_t>(*value);
  return v >= 0 && v < count ? v : 0;
}

void MangerMapPVP::OnCreate() {
  Instance = this;
  PV = gameObject().GetComponent<eng::NetView>();
  // The other phone shows the owner's variant when its value arrives.
  duel::Rooms(world()).playerPropertiesUpdate.Subscribe(
      [this](const eng::RoomPlayer& p, const eng::rooms::Properties& changed) {
        auto* v = PV.Get();
        if (!v || v->IsMine() || p.actor != v->ownerActor) return;
        for (auto& [key, value] : changed)
          if (key == StickmanConfig::idMaps) Show(VariantFor(&value, int(Maps.size())));
      },
      this);
}

void MangerMapPVP::OnStart() {
  auto* v = PV.Get();
  const int count = int(Maps.size());
  if (count == 0) return;
  // A mirror draws too, but its isMap is not what it shows: Show gets the owner's value there.
  isMap = world().random.gameplay.RangeInt(0, count);
  if (v && v->IsMine()) {
    world().store().SetInt(stored_keys::GetMapsNumber, isMap);
    world().store().Save();
    PropriedadesMaps.emplace_back(std::string(StickmanConfig::idMaps), int32_t(isMap));
    duel::Rooms(world()).SetLocalProperties(PropriedadesMaps);
    Show(isMap);
    return;
  }
  if (!v) return;
  if (const eng::RoomPlayer* owner = duel::Rooms(world()).Player(v->ownerActor))
    if (const eng::rooms::Value* value = owner->Get(std::string(StickmanConfig::idMaps)))
      Show(VariantFor(value, count));
}

// Setting shown to 0 or more also releases the launch, which CheckLoadedPlayer holds until then.
void MangerMapPVP::Show(int variant) {
  shown = variant;
  for (size_t i = 0; i < Maps.size(); ++i)
    if (auto* m = Maps[i].Get()) m->SetActive(int(i) == variant);
}
