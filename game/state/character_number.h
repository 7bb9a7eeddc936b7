#pragma once
// The chosen character, stored as "GetCharacterNumber". The store file is
// outside input: a value outside the table reads as the first character, so no
// reader indexes past its per-character lists.
#include "engine/storage/key_value_store.h"
#include "game/state/stored_keys.h"

inline constexpr int kCharacterCount = 18;

constexpr bool IsCharacterNumber(int n) { return n >= 0 && n < kCharacterCount; }

inline int StoredCharacterNumber(const eng::KeyValueStore& store) {
  int n = store.GetInt(stored_keys::GetCharacterNumber, 0);
  return IsCharacterNumber(n) ? n : 0;
}
