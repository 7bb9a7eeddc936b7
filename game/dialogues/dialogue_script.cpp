/*
 * Ties a script to its speaker and keeps the speaker in the runner's registry only while it is
 * enabled.
 */
#include "game/dialogues/dialogue_script.h"

#include "game/dialogues/dialogue_runner.h"

void DialogueSpeaker::SetScript(std::unique_ptr<DialogueScript> script) {
  script_ = std::move(script);
  if (script_) script_->speaker_ = this;
}

void DialogueSpeaker::OnEnable() { DialogueRunner::Register(*this); }
void DialogueSpeaker::OnDisable() { DialogueRunner::Unregister(*this); }
