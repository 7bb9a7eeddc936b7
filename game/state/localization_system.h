#pragma once
// The "Localize" table lookup: one dictionary per language, built at the first
// lookup, and the current language kept as an index in the stored "LanguageSave".
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/state/csv_loader.h"
#include "game/state/stored_keys.h"

/// The table's languages, in the order of the stored index.
enum class Language {
  English = 0,
  Spanish = 1,
  Japanese = 2,
  Arabic = 3,
  German = 4,
  Korean = 5,
  French = 6,
  Russian = 7,
  Italian = 8,
  Portuguese = 9,
  Chinese = 10,
};

inline constexpr int kLanguageCount = 11;

/// The table's column code of a language ("js" for Japanese).
std::string_view LanguageCode(Language language);
/// The language's English name, as the phrase library names it ("Japanese").
std::string_view LanguageName(Language language);

class LocalizationSystem {
 public:
  static constexpr std::string_view LanguageSave = stored_keys::LanguageSave;
  static inline Language LanguageDefault = Language::English;

  static inline LocalizedDictionary _localisedEn, _localisedEs, _localisedJa, _localisedAr, _localisedDe,
      _localisedKo, _localisedFr, _localisedRu, _localisedIt, _localisedPt, _localisedZh;
  static inline bool IsInit = false;
  static inline CsvLoader csvLoader;

  /// LanguageDefault = stored "LanguageSave" (0 when absent). An index outside
  /// the eleven languages (an edited or damaged store) reads as English.
  static void SetCurrentLanguage();

  /// The text of `key` in the current language, building the table first if
  /// needed; nullopt when the table has no such key.
  static std::optional<std::string> GetLocalizedValue(std::string_view key);

  /// Loads the table and builds all eleven dictionaries. Throws
  /// std::runtime_error when the "Localize" resource is missing.
  static void Init();
  static void UpdateDictionaries();

  /// The English dictionary (building the table first if needed).
  static const LocalizedDictionary& GetDictionaryForEditor();

  static LocalizedDictionary& DictionaryOf(Language language);
};
