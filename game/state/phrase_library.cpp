/*
 * Keeps one phrase table for the whole process and answers lookups from it, while the chosen
 * language lives apart in the key-value store. Lookups reach the table through Loaded(), which
 * reads the resource on first use and throws if it can't be read or parsed. LoadFrom() fills the
 * same table from given text, so a lookup after a successful call doesn't touch the resource until
 * Unload().
 */
#include "game/state/phrase_library.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/state/text_resource.h"

namespace {

// Drops one trailing carriage return, so a file with CRLF line ends parses too. Otherwise the last
// header name would end in '\r' and never match a language.
std::string_view StripCr(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

PhraseLibrary::Table& PhraseLibrary::Storage() {
  static Table table;
  return table;
}

PhraseLibrary::Table& PhraseLibrary::Loaded() {
  // Only a successful LoadFrom() sets the flag, so after a failure the next lookup tries the
  // resource again.
  if (!loaded_) {
    auto text = LoadTextResource("phrases.tsv");
    if (!text) throw std::runtime_error("phrase library is missing: cannot read " + TextResourceDir() + "/phrases.tsv");
    std::string error = LoadFrom(*text);
    if (!error.empty()) throw std::runtime_error("phrase library: " + error);
  }
  return Storage();
}

// Parses into a local table and moves it into place at the end, so an error leaves the earlier
// phrases and loaded_ as they were.
std::string PhraseLibrary::LoadFrom(std::string_view tsv) {
  Table table;
  std::vector<std::string_view> lines = SplitText(tsv, '\n');
  if (lines.empty() || StripCr(lines[0]).empty()) return "no header line";
  std::vector<std::string_view> header = SplitText(StripCr(lines[0]), '\t');
  // Header field 0 heads the phrase column, so field i becomes language i - 1, the same index its
  // text gets in a row.
  for (size_t i = 1; i < header.size(); ++i) table.languages.emplace_back(header[i]);
  if (table.languages.empty()) return "the header names no language";
  for (size_t l = 1; l < lines.size(); ++l) {
    std::string_view line = StripCr(lines[l]);
    if (line.empty()) continue;
    std::vector<std::string_view> fields = SplitText(line, '\t');
    if (table.phrases.count(fields[0])) continue;  // the first row of a phrase wins
    std::vector<std::string> texts;
    // Fields beyond the header's columns are dropped, and a short row gives a short vector: 4
    // fields give 3 texts, so language index 5 has none. Lookups must therefore check the index
    // against the row's size.
    for (size_t i = 1; i < fields.size() && i <= table.languages.size(); ++i) texts.emplace_back(fields[i]);
    table.phrases.emplace(std::string(fields[0]), std::move(texts));
  }
  Storage() = std::move(table);
  loaded_ = true;
  return {};
}

void PhraseLibrary::Unload() {
  // Languages() hands out a reference into this table, so its elements don't survive an unload or
  // a new load.
  Storage() = Table{};
  loaded_ = false;
}

const std::vector<std::string>& PhraseLibrary::Languages() { return Loaded().languages; }

std::string PhraseLibrary::Language() {
  const std::vector<std::string>& languages = Languages();
  std::string stored = eng::World::Current()->store().GetString(CurrentLanguage, "");
  if (std::find(languages.begin(), languages.end(), stored) != languages.end()) return stored;
  return "English";
}

bool PhraseLibrary::SetLanguage(std::string_view englishName) {
  const std::vector<std::string>& languages = Languages();
  if (std::find(languages.begin(), languages.end(), englishName) == languages.end()) return false;
  eng::World::Current()->store().SetString(CurrentLanguage, englishName);
  return true;
}

bool PhraseLibrary::Has(std::string_view name, std::string_view language) {
  const Table& table = Loaded();
  auto phrase = table.phrases.find(name);
  if (phrase == table.phrases.end()) return false;
  auto column = std::find(table.languages.begin(), table.languages.end(), language);
  size_t index = size_t(column - table.languages.begin());
  return column != table.languages.end() && index < phrase->second.size() && !phrase->second[index].empty();
}

std::string PhraseLibrary::Translate(std::string_view name) {
  const Table& table = Loaded();
  std::string language = Language();
  auto phrase = table.phrases.find(name);
  if (phrase == table.phrases.end()) return std::string(name);
  auto column = std::find(table.languages.begin(), table.languages.end(), language);
  size_t index = size_t(column - table.languages.begin());
  // An empty cell counts as untranslated, just like a column the row doesn't reach.
  if (column == table.languages.end() || index >= phrase->second.size() || phrase->second[index].empty())
    return std::string(name);
  return phrase->second[index];
}
