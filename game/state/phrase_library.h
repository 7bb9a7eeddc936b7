#pragma once
// The phrase library: UI phrases by name in the eleven languages, read from the
// tab-separated resource "phrases.tsv" (header "phrase" then the languages by
// their English names). Its current language is its own state, kept by English
// name in a stored string key.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/stored_keys.h"

class PhraseLibrary {
 public:
  /// The stored key of the current language.
  static constexpr std::string_view CurrentLanguage = stored_keys::PhraseLibraryCurrentLanguage;

  /// The stored language name; English when none is stored or the name is not
  /// one of the library's languages.
  static std::string Language();
  /// Switches the library's language (its language buttons); `englishName`
  /// must be one of the library's languages, else nothing changes.
  static bool SetLanguage(std::string_view englishName);

  /// The phrase `name` in the current language. A phrase the library lacks, or
  /// lacks in that language, comes back as its name, which is its English text.
  static std::string Translate(std::string_view name);
  /// Whether the library has the phrase and the language names a column of it.
  static bool Has(std::string_view name, std::string_view language);

  /// Replaces the phrases with those of `tsv` (tests); returns an error message,
  /// empty on success.
  static std::string LoadFrom(std::string_view tsv);
  /// Forgets the loaded phrases; the next lookup reads the resource again.
  static void Unload();
  /// The library's languages, in the resource's column order.
  static const std::vector<std::string>& Languages();

 private:
  struct Table {
    std::vector<std::string> languages;
    std::map<std::string, std::vector<std::string>, std::less<>> phrases;  // name → text per language
  };
  static Table& Loaded();
  static Table& Storage();
  static inline bool loaded_ = false;
};
