#include "game/screens/btn_done_events.h"

#include "game/dialogues/dialogue_runner.h"
#include "game/screens/screen_sounds.h"

void BtnDoneEvents::APlaySound() { PlayClick(5); }

void BtnDoneEvents::StartConversation() { DialogueRunner::StartNearestDialogue(&gameObject()); }

bool BtnDoneEvents::HandleMessage(const std::string& name) {
  if (name != "APlaySound") return false;
  APlaySound();
  return true;
}
