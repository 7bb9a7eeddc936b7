#include "game/dialogues/player_dialogue.h"

#include "engine/core/game_object.h"

void PlayerDialogue::OnCreate() {
  if (!Instance) Instance = this;
}

void PlayerDialogue::CoinParticle() {
  if (auto* c = Coins.Get()) c->SetActive(true);
}
