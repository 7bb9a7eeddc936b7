/*
 * Keeps a fixed set of copies and uses their active state as the only record of which are busy.
 * OnCreate fills the pool through MakeCopy; the two _Choose methods take a copy from FirstIdle,
 * place it, detach it and switch it on. Switching a copy off makes it available again, with no
 * call back to the pool.
 */
#include "game/play/effects/create_object_pooling.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/play/effects/object_pooling.h"

void CreateObjectPooling::OnCreate() {
  objectsPool.clear();
  for (int i = 0; i < maxnumOb; ++i) {
    eng::GameObject* copy = MakeCopy(i);
    if (!copy) break;  // no such template: an empty pool drops every request
    objectsPool.push_back(copy);
  }
}

eng::GameObject* CreateObjectPooling::MakeCopy(int index) {
  eng::GameObject* copy = object_pooling::Spawn(world(), pref);
  if (!copy) return nullptr;
  copy->name = pref + std::to_string(index);
  // Must be off before it joins the pool, because FirstIdle takes any inactive copy as free and
  // any active one as busy.
  copy->SetActive(false);
  copy->SetParent(&gameObject(), false);
  return copy;
}

void CreateObjectPooling::ReplaceDestroyed() {
  for (size_t i = 0; i < objectsPool.size(); ++i) {
    eng::GameObject* o = objectsPool[i].Get();
    // Copies already marked for destruction count as gaps too, since they are about to vanish.
    if (o && !o->IsDestroyPending()) continue;
    // The slot number is reused, so a gap at 2 is refilled by a copy named "<pref>2". If the spawn
    // fails, the gap stays for a later call.
    if (eng::GameObject* copy = MakeCopy(int(i))) objectsPool[i] = copy;
  }
}

eng::GameObject* CreateObjectPooling::FirstIdle() const {
  for (const auto& ref : objectsPool)
    if (eng::GameObject* o = ref.Get(); o && !o->IsDestroyPending() && !o->activeInHierarchy()) return o;
  return nullptr;
}

eng::GameObject* CreateObjectPooling::_ChooseEffect(eng::Vec2 position) {
  eng::GameObject* copy = FirstIdle();
  if (!copy) return nullptr;
  copy->SetPosition(position);
  copy->SetParent(nullptr, true);
  // Switched on last, so components that start on activation find the copy already placed and
  // detached.
  copy->SetActive(true);
  return copy;
}

eng::GameObject* CreateObjectPooling::_ChooseEffectProps(eng::Vec2 localPosition) {
  eng::GameObject* copy = FirstIdle();
  if (!copy) return nullptr;
  // A local position counts from the current parent, so it has to be set before the next line
  // removes that parent.
  copy->localPosition = localPosition;
  copy->SetParent(nullptr, true);
  copy->SetActive(true);
  return copy;
}

void CreateObjectPooling::SetParentObjPool(eng::GameObject* parent) {
  for (auto& ref : objectsPool)
    if (auto* o = ref.Get()) o->SetParent(parent, true);
}

void CreateObjectPooling::Rename() {
  for (auto& ref : objectsPool)
    if (auto* o = ref.Get()) o->name = "BulletRocket";
}
