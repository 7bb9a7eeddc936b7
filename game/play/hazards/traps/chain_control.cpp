/*
 * Gathers the item's own body and those of its links once at start, then gives them all one type,
 * dynamic in a played custom level and static otherwise. Links without a body and children with
 * another name are passed over.
 */
#include "game/play/hazards/traps/chain_control.h"

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "game/state/bad_logic.h"

void ChainControl::OnStart() {
  if (auto* own = gameObject().GetComponent<eng::Rigidbody2D>()) rigidbody2Ds.push_back(own);
  if (eng::GameObject* links = parentOfRigid.Get())
    for (eng::GameObject* child : links->children())
      if (child->name == kLinkName)
        if (auto* rb = child->GetComponent<eng::Rigidbody2D>()) rigidbody2Ds.push_back(rb);
  auto type = BadLogic::isPlayCustomize ? eng::RigidbodyType2D::Dynamic : eng::RigidbodyType2D::Static;
  for (auto& rb : rigidbody2Ds)
    if (auto* b = rb.Get()) b->SetBodyType(type);
}
