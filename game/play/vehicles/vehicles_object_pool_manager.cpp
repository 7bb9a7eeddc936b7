/*
 * Passes a spawn position or a parent object on to the pool picked by the stored vehicle number,
 * which is read afresh on each call.
 */
#include "game/play/vehicles/vehicles_object_pool_manager.h"

#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/play/effects/create_object_pooling.h"
#include "game/state/stored_keys.h"

CreateObjectPooling* VehiclesObjectPoolManager::Current() {
  int n = world().store().GetInt(stored_keys::isVehicleNo, 0);
  // With three pools, a stored 3 or -1 gives null and the callers do nothing.
  if (n < 0 || size_t(n) >= _vehicles.size()) return nullptr;
  return _vehicles[size_t(n)].Get();
}

void VehiclesObjectPoolManager::ChoosePosition(eng::Vec2 position) {
  if (auto* pool = Current()) pool->_ChooseEffectProps(position);
}

void VehiclesObjectPoolManager::SetparentObj(eng::GameObject* parent) {
  if (auto* pool = Current()) pool->SetParentObjPool(parent);
}
