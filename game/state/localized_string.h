#pragma once
// A key of the "Localize" table; its value is the key's text in the current language.
#include <string>

#include "game/state/localization_system.h"

struct LocalizedString {
  std::string key;

  LocalizedString() = default;
  LocalizedString(std::string k) : key(std::move(k)) {}  // NOLINT: built implicitly from a key
  LocalizedString(const char* k) : key(k) {}              // NOLINT

  /// The text, or empty when the table has no such key (labels show nothing).
  std::string value() const { return LocalizationSystem::GetLocalizedValue(key).value_or(std::string()); }
};
