/*
 * Each method is one action for a clip of the overlay, either a sound, a scene load or switching
 * itself off, and HandleMessage maps event names to them.
 */
#include "game/screens/play_sound_event.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/screens/screen_sounds.h"

void PlaySoundEvent::PlaySoundBtn() { PlayClick(4); }
void PlaySoundEvent::ALoadingMain() { world().LoadScene("Main"); }
void PlaySoundEvent::ALoadingMainCustom() { world().LoadScene("MainCustom"); }
void PlaySoundEvent::ALoadingHome() { world().LoadScene("Home"); }
// The event says lobby but the scene is called PvP, so the two names have to be kept apart when
// either changes.
void PlaySoundEvent::ALoadingLobby() { world().LoadScene("PvP"); }
void PlaySoundEvent::AADisactivegame() { gameObject().SetActive(false); }

// Names must match exactly, including case; an unknown one does nothing and returns false.
bool PlaySoundEvent::HandleMessage(const std::string& name) {
  if (name == "PlaySoundBtn") PlaySoundBtn();
  else if (name == "ALoadingMain") ALoadingMain();
  else if (name == "ALoadingMainCustom") ALoadingMainCustom();
  else if (name == "ALoadingHome") ALoadingHome();
  else if (name == "ALoadingLobby") ALoadingLobby();
  else if (name == "AADisactivegame") AADisactivegame();
  else return false;
  return true;
}
