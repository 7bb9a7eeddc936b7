/*
 * Spawns a tap marker for each usable prop spot of a map and turns a tap on one of them into the
 * chosen spot. OnCreate publishes the map's flags as shared static state and names each marker by
 * its index, and OnTap finds the spot again by comparing raycast hit names with those names. A
 * pick hides the markers, opens the shop and leaves the spot's index and position in fields that
 * PropsManager reads when it places the prop. ActiveObjectNow brings the markers back.
 */
#include "game/play/props/props_position_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/tap_gesture.h"
#include "engine/ui/ui_raycast.h"
#include "engine/ui/ui_world_anchor.h"
#include "game/play/effects/object_pooling.h"
#include "game/screens/gui_manager.h"
#include "game/state/bad_logic.h"

namespace {
constexpr const char* kMarkerPrefix = "objDirectPos";
}

void PropsPositionManager::OnCreate() {
  HaveProps = isHaveProps;
  HaveBonusMap = isBonusMap;
  BadLogic::isHaveRocket = isHaveRocket;
  BadLogic::isHaveCanon = isHaveCanon;

  if (!ObjectParentObj) ObjectParentObj = world().Find(ObjectParentName);
  eng::GameObject* parent = ObjectParentObj.Get();
  if (parent) parent->SetActive(true);
  for (size_t i = 0; i < listPosition.size(); ++i) {
    eng::GameObject* spot = listPosition[i].Get();
    // An empty spot or a missing parent spawns nothing, but the index still advances, so marker
    // names keep matching positions in listPosition.
    eng::GameObject* marker = spot && parent ? object_pooling::Spawn(world(), PropsPrefabs) : nullptr;
    if (!marker) continue;
    marker->SetParent(parent, false);
    marker->name = kMarkerPrefix + std::to_string(i);
    // The markers' layer spans the screen with the world's origin at its
    // centre, so a spot's local position is where its marker goes.
    if (auto* anchor = marker->GetComponent<eng::UIWorldAnchor>()) anchor->worldPoint = spot->localPosition;
  }
  numMax = int(listPosition.size());
}

void PropsPositionManager::OnStart() {
  BtnList.clear();
  TapGestures.clear();
  for (eng::GameObject* o : world().FindGameObjectsWithTag("PropsPos")) {
    BtnList.emplace_back(o);
    auto* tap = o->GetComponent<eng::TapGesture>();
    if (!tap) tap = o->AddComponent<eng::TapGesture>();
    TapGestures.emplace_back(tap);
    // Every gesture calls the same handler with only a screen point, which is why OnTap has to
    // raycast to learn which marker was hit.
    tap->onTapEnded.Subscribe([this](eng::Vec2 at) { OnTap(at); }, this);
  }
}

void PropsPositionManager::OnTap(eng::Vec2 screenPoint) {
  // Only a tap whose hits are exactly one marker counts: one on a marker
  // and something else together is not a pick.
  std::string names;
  // Joining the names makes a multiple hit fail the comparison: "objDirectPos0,objDirectPos1"
  // equals neither marker's name.
  for (const eng::UIHit& hit : eng::UIRaycastAll(world(), screenPoint)) {
    if (!names.empty()) names += ",";
    names += hit.name;
  }
  for (int k = 0; k < kChoosableSpots && k < int(listPosition.size()); ++k) {
    if (names != kMarkerPrefix + std::to_string(k)) continue;
    eng::GameObject* spot = listPosition[size_t(k)].Get();
    // An empty spot ends the tap before the markers are hidden or the previous choice is
    // overwritten.
    if (!spot) return;
    DestroyPropPos();
    if (auto* gui = GUIManager::Instance.Get()) gui->OnClick_Props();
    // Kept as text because PropsManager appends it to "thisPos": spot 1 gives the placed prop the
    // name "thisPos1".
    getorderPosition = std::to_string(k);
    _getPosition = spot->localPosition;
    return;
  }
}

void PropsPositionManager::ActiveObjectNow() {
  if (auto* parent = ObjectParentObj.Get()) parent->SetActive(true);
  StartSequence(PulseLater());
}

eng::Sequence PropsPositionManager::PulseLater() {
  co_await eng::WaitSeconds(kPulseDelay);
  eng::GameObject* parent = ObjectParentObj.Get();
  if (!parent) co_return;
  for (eng::GameObject* marker : parent->children())
    if (auto* a = marker->GetComponent<eng::Animator>()) a->SetTrigger("poson");
}

void PropsPositionManager::DestroyPropPos() {
  if (auto* parent = ObjectParentObj.Get()) parent->SetActive(false);
}
