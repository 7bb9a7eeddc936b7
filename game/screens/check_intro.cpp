/*
 * Answers the first contact that counts by spawning the effect, then starting slow motion, the
 * panel and the sound, skipping a partner whose reference is empty.
 */
#include "game/screens/check_intro.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/storage/key_value_store.h"
#include "game/play/camera/slow_motion_home.h"
#include "game/screens/panel_animator.h"
#include "game/screens/screen_sounds.h"
#include "game/state/fx_sound.h"
#include "game/state/stored_keys.h"
#include "game/state/character_number.h"

void CheckIntro::OnCollisionEnter(const eng::Collision2D& collision) {
  if (play || !collision.gameObject) return;
  if (collision.gameObject->layer == eng::LayerMask::NameToLayer("GROUND")) return;
  // Set before the effects start, so a further contact stops at the guard above.
  play = true;
  eng::World& w = world();
  const eng::GameObject* marker = parposition.Get();
  w.Instantiate(explosion, marker ? marker->position() : gameObject().position(), 0);
  if (auto* slow = timeManager.Get()) slow->DoSlowmotion();
  if (auto* panel = _panelAnimator.Get()) panel->show();
  const int character = w.HasStore() ? StoredCharacterNumber(w.store()) : 0;
  const FXSound* bank = FXSound::instance;
  const size_t count = bank ? bank->IntroExplosion.size() : 0;
  // With 3 clips, a stored number of 5 or -1 plays clip 0. The sign is tested first because -1
  // cast to size_t would be huge.
  PlayBankSet(&SoundBankClips::IntroExplosion, character >= 0 && size_t(character) < count ? size_t(character) : 0);
}
