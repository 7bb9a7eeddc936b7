/*
 * Answers key lookups from per-language dictionaries that are all filled in one pass at the first
 * lookup. SetCurrentLanguage only changes which dictionary is read, so switching language needs no
 * reload. The state is static and shared by all callers.
 */
#include "game/state/localization_system.h"

#include <stdexcept>

#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/state/text_resource.h"

namespace {

// Pairs the code used to find a table column with the name used by the phrase library.
struct LanguageInfo {
  std::string_view code;
  std::string_view name;
};

// Rows must stay in the order of the Language enum, since its value is the index here and in the
// store. A stored 2 selects "js", and so the Japanese dictionary.
constexpr std::array<LanguageInfo, kLanguageCount> kLanguages{{
    {"en", "English"},
    {"es", "Spanish"},
    {"js", "Japanese"},
    {"ar", "Arabic"},
    {"de", "German"},
    {"ko", "Korean"},
    {"fr", "French"},
    {"ru", "Russian"},
    {"it", "Italian"},
    {"pt", "Portuguese"},
    {"zh", "Chinese"},
}};

bool IsLanguageIndex(int index) { return index >= 0 && index < kLanguageCount; }

}  // namespace

std::string_view LanguageCode(Language language) {
  int i = int(language);
  return IsLanguageIndex(i) ? kLanguages[i].code : kLanguages[0].code;
}

std::string_view LanguageName(Language language) {
  int i = int(language);
  return IsLanguageIndex(i) ? kLanguages[i].name : kLanguages[0].name;
}

void LocalizationSystem::SetCurrentLanguage() {
  int index = eng::World::Current()->store().GetInt(LanguageSave, 0);
  // The check comes before the cast, so a stored 11 or -1 gives English.
  LanguageDefault = IsLanguageIndex(index) ? Language(index) : Language::English;
}

// Returns the shared map itself, not a copy, which is how UpdateDictionaries fills it.
LocalizedDictionary& LocalizationSystem::DictionaryOf(Language language) {
  switch (language) {
    case Language::Spanish: return _localisedEs;
    case Language::Japanese: return _localisedJa;
    case Language::Arabic: return _localisedAr;
    case Language::German: return _localisedDe;
    case Language::Korean: return _localisedKo;
    case Language::French: return _localisedFr;
    case Language::Russian: return _localisedRu;
    case Language::Italian: return _localisedIt;
    case Language::Portuguese: return _localisedPt;
    case Language::Chinese: return _localisedZh;
    case Language::English:
    default: return _localisedEn;  // an index set out of range reads as English
  }
}

void LocalizationSystem::Init() {
  csvLoader = CsvLoader{};
  if (!csvLoader.LoadCsv())
    throw std::runtime_error("text resource \"Localize\" is missing: cannot read " + TextResourceDir() +
                             "/Localize.csv");
  UpdateDictionaries();
  // Set last, so that when the load throws, the next lookup tries again instead of searching empty
  // dictionaries.
  IsInit = true;
}

void LocalizationSystem::UpdateDictionaries() {
  for (int i = 0; i < kLanguageCount; ++i)
    DictionaryOf(Language(i)) = csvLoader.GetDictionaryValues(kLanguages[i].code);
}

std::optional<std::string> LocalizationSystem::GetLocalizedValue(std::string_view key) {
  if (!IsInit) Init();
  const LocalizedDictionary& dictionary = DictionaryOf(LanguageDefault);
  // The map's transparent comparison lets the view be searched without building a string.
  auto it = dictionary.find(key);
  if (it == dictionary.end()) return std::nullopt;
  return it->second;
}

const LocalizedDictionary& LocalizationSystem::GetDictionaryForEditor() {
  if (!IsInit) Init();
  return _localisedEn;
}
