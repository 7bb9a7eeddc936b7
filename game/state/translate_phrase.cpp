/*
 * Forwards each lookup directly to PhraseLibrary and keeps no state.
 */
#include "game/state/translate_phrase.h"

#include "game/state/phrase_library.h"

std::string TranslatePhrase(std::string_view name) { return PhraseLibrary::Translate(name); }
