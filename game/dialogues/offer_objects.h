#pragma once
// The offer script of an item kind (0..5, by the item table) in a language
// (its English name), for the level's offer objects.
#include <memory>
#include <string>

#include "game/dialogues/dialogue_script.h"

std::unique_ptr<DialogueScript> MakeOfferScript(int kind, const std::string& language);
