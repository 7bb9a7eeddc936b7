/*
 * Picks the map template on creation, instantiates it and passes its zoom on to the preview. A
 * pending bonus unlock goes before the stored map number and draws at random from `BonusMaps`;
 * with no bonus maps listed, the stored number is used. A customised scene only registers the
 * singleton and makes no map.
 */
#include "game/play/maps/map_manager.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/play/maps/camera_effect_before_game.h"
#include "game/play/maps/map_config_script.h"
#include "game/state/bad_logic.h"

void MapManager::OnCreate() {
  if (!Instance) Instance = this;
  if (isCustomize) return;
  indexMap = BadLogic::nameMap;
  if (BadLogic::isUsedUnlockMap && !BonusMaps.empty()) {
    int k = world().random.gameplay.RangeInt(0, int(BonusMaps.size()));
    CreateMap(BonusMaps[size_t(k)]);
    // Used up by this one map, so the next creation goes by the stored number again.
    BadLogic::isUsedUnlockMap = false;
    return;
  }
  if (Maps.empty()) return;
  // A stored map number the list does not cover would read past it; the
  // first map is the one every install owns.
  size_t index = size_t(indexMap);
  if (indexMap < 0 || index >= Maps.size()) {
    std::fprintf(stderr, "warning: map %d is not in the map list; map 0 instead\n", indexMap);
    index = 0;
  }
  CreateMap(Maps[index]);
}

void MapManager::CreateMap(const std::string& templateName) {
  eng::GameObject* map = world().Instantiate(templateName, {0, 0});
  if (!map) {
    std::fprintf(stderr, "warning: no map template \"%s\"\n", templateName.c_str());
    return;
  }
  mapInstance = map;
  auto* config = map->GetComponent<MapConfigScript>();
  // A template without a config leaves the preview's zoom at the value it had.
  if (auto* effect = cameraEffect.Get(); effect && config) effect->ZoomValue = config->_zoomValue;
}
