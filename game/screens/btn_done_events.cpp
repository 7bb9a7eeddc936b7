#include "game/screens/btn_done_events.h"

#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/dialogues/dialogue_runner.h"
#include "game/screens/gui_manager.h"
#include "game/state/stored_keys.h"
#include "game/screens/screen_sounds.h"

void BtnDoneEvents::APlaySound() { PlayClick(5); }

void BtnDoneEvents::StartConversation() {
  // A used item (its offer ended, or its ad is on the way) offers nothing more.
  if (world().store().GetInt(stored_keys::isItem, 0) == 0) return;
  if (DialogueRunner::StartNearestDialogue(&gameObject())) return;
  // No offer for this item and language: the end panel must not stay shrunk.
  if (GUIManager* gui = GUIManager::Instance.Get()) gui->RestartPanel();
}

bool BtnDoneEvents::HandleMessage(const std::string& name) {
  if (name != "APlaySound") return false;
  APlaySound();
  return true;
}
