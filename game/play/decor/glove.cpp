/*
 * A body part entering the trigger zone during play sounds the glove and fires the parent's
 * animator. checkTrigger then blocks further punches until an exit clears it;
 * animationglove::GloveOn fires its own animator without that latch.
 */
#include "game/play/decor/glove.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "game/play/fx.h"
#include "game/state/bad_logic.h"
#include "game/state/fx_sound.h"

namespace {
// Only these two tags count, so props with other tags neither set off nor rearm the glove.
bool IsBodyPart(const eng::Collider2D& c) {
  const std::string& tag = c.gameObject().tag;
  return tag == "Untagged" || tag == "Head";
}
}  // namespace

void GloveCheckCollider::OnTriggerEnter(eng::Collider2D& other) {
  if (checkTrigger || !BadLogic::playing || !IsBodyPart(other)) return;
  if (FXSound::instance) PlayRandomFx(FXSound::instance->PaddingSound);
  // Latched even when there is no parent or animator, so the sound does not repeat as more parts
  // enter.
  checkTrigger = true;
  if (eng::GameObject* parent = gameObject().parent())
    if (auto* a = parent->GetComponent<eng::Animator>()) a->SetTrigger("ON");
}

void GloveCheckCollider::OnTriggerExit(eng::Collider2D& other) {
  if (BadLogic::playing && IsBodyPart(other)) checkTrigger = false;
}

void animationglove::GloveOn() {
  if (auto* a = GloveAnimator.Get()) a->SetTrigger("ON");
}
