/*
 * Turns an offer's tab-separated resource into a map from slot to texts and serves single texts
 * from it. Of loads and parses a table on the first request for its kind, then hands out the same
 * one; Text looks up a slot and a language in it.
 */
#include "game/dialogues/offer_texts.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "game/state/text_resource.h"

// Stops at the first fault by throwing, so a caller gets a complete table or none. The name serves
// the error messages only.
OfferTexts OfferTexts::Parse(std::string_view tsv, std::string_view name) {
  auto fail = [&](size_t line, const std::string& why) {
    throw std::runtime_error(std::string(name) + ":" + std::to_string(line) + ": " + why);
  };
  OfferTexts out;
  std::vector<std::string_view> lines = SplitText(tsv, '\n');
  // Drops the single empty piece a final newline leaves; a blank line elsewhere fails the field
  // count.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  if (lines.empty()) fail(1, "no header");
  std::vector<std::string_view> header = SplitText(lines[0], '\t');
  if (header.size() != size_t(kLanguageCount) + 1 || header[0] != "slot") fail(1, "the header must be slot and eleven languages");
  // Column numbers in the message start at 1 and the slot column comes first, so language 0 is
  // column 2.
  for (int l = 0; l < kLanguageCount; ++l)
    if (header[size_t(l) + 1] != LanguageName(Language(l))) fail(1, "column " + std::to_string(l + 2) + " is not " + std::string(LanguageName(Language(l))));
  for (size_t i = 1; i < lines.size(); ++i) {
    std::vector<std::string_view> fields = SplitText(lines[i], '\t');
    if (fields.size() != header.size()) fail(i + 1, std::to_string(fields.size()) + " fields, expected 12");
    // Must run before the row is made below, since operator[] would quietly return the existing
    // row of a repeated slot.
    if (fields[0].empty() || out.rows_.count(fields[0])) fail(i + 1, "an empty or repeated slot");
    auto& row = out.rows_[std::string(fields[0])];
    for (int l = 0; l < kLanguageCount; ++l) row[size_t(l)] = std::string(fields[size_t(l) + 1]);
    if (row[0].empty()) fail(i + 1, "no English text");
  }
  return out;
}

const OfferTexts& OfferTexts::Of(OfferKind kind) {
  static std::unique_ptr<OfferTexts> tables[kOfferKindCount];
  auto& table = tables[int(kind)];
  // If loading or parsing throws, nothing is stored and the next call tries again.
  if (!table) {
    const char* file = ParamsOf(kind).table;
    auto text = LoadTextResource(file);
    if (!text) throw std::runtime_error("offer texts are missing: cannot read " + TextResourceDir() + "/" + file);
    table = std::make_unique<OfferTexts>(Parse(*text, file));
  }
  return *table;
}

// An unknown slot and an empty cell look the same to the caller: both give an empty string.
const std::string& OfferTexts::Text(std::string_view slot, Language language) const {
  static const std::string kNone;
  auto it = rows_.find(slot);
  return it == rows_.end() ? kNone : it->second[size_t(language)];
}
