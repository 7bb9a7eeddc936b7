#include "game/play/props/props_manager.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/play/effects/create_object_pooling.h"
#include "game/play/props/props_position_manager.h"
#include "game/state/stored_keys.h"

namespace {
PropsPositionManager* Spots(eng::World& w) {
  eng::GameObject* o = w.FindWithTag("formaps");
  return o ? o->GetComponent<PropsPositionManager>() : nullptr;
}
}  // namespace

void PropsManager::ChangeProps(int n) {
  indexProps = n;
  world().store().SetInt(stored_keys::GetPropsNumber, n);
  world().store().Save();
  StartSequence(PlaceLater(n));
}

eng::Sequence PropsManager::PlaceLater(int n) {
  co_await eng::WaitRealSeconds(kPlaceDelay);
  PropsPositionManager* spots = Spots(world());
  if (!spots) co_return;
  const std::string name = "thisPos" + spots->getorderPosition;
  // The prop placed earlier on this spot goes back to its pool.
  if (eng::GameObject* earlier = world().Find(name)) earlier->SetActive(false);
  spots->ActiveObjectNow();
  PropsObjectPoolManager* pools = PropsObjectPoolManager::Instance.Get();
  if (!pools) co_return;
  pools->ChoosePosition(spots->_getPosition);
  // Prop 0 is placed but never named, so a later pick on its spot leaves it.
  if (n == 0) co_return;
  eng::GameObject* pool = gameObject().GetChild(n);
  if (!pool) co_return;
  pools->SetparentObj(pool);
  // The copy just placed came back last: with three copies, child 2.
  if (eng::GameObject* placed = pool->GetChild(2)) placed->name = name;
}

CreateObjectPooling* PropsObjectPoolManager::Current() const {
  auto* manager = PropsManager::Instance.Get();
  int n = manager ? manager->indexProps : -1;
  if (n < 0 || size_t(n) >= _props.size()) return nullptr;
  return _props[size_t(n)].Get();
}

eng::GameObject* PropsObjectPoolManager::ChoosePosition(eng::Vec2 position) {
  CreateObjectPooling* pool = Current();
  if (!pool) return nullptr;
  // The raise moves this copy only; the remembered spot stays where it is.
  if (IsRaised(PropsManager::Instance->indexProps)) position.y += kRaise;
  return pool->_ChooseEffectProps(position);
}

void PropsObjectPoolManager::SetparentObj(eng::GameObject* parent) {
  if (CreateObjectPooling* pool = Current()) pool->SetParentObjPool(parent);
}
