#include "game/screens/pauanimtion.h"

#include "engine/core/game_object.h"

// The object's sequences end with it, so the one-frame wait that would
// follow has nothing left to run.
void pauanimtion::AAADisablethis() { gameObject().SetActive(false); }

bool pauanimtion::HandleMessage(const std::string& name) {
  if (name != "AAADisablethis") return false;
  AAADisablethis();
  return true;
}
