/*
 * Turns the localization table into a key-to-text dictionary for one language. LoadCsv must
 * succeed first; GetDictionaryValues then splits the text into lines, finds the language's column
 * in the header and reads that column from each later row. The intermediate pieces are views into
 * csvFile, and only the dictionary holds copies.
 */
#include "game/state/csv_loader.h"

#include "game/state/text_resource.h"

namespace {

std::vector<std::string_view> SplitLines(std::string_view text, char separator) {
  std::vector<std::string_view> lines = SplitText(text, separator);
  // A table saved with CRLF endings would otherwise keep "\r" and the closing
  // quote on every last column.
  for (std::string_view& line : lines)
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return lines;
}

// Keeps empty parts, so "a,b," gives "a", "b" and "". An empty separator returns the whole text as
// one part instead of looping forever.
std::vector<std::string_view> SplitOn(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = separator.empty() ? std::string_view::npos : text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}

}  // namespace

bool CsvLoader::LoadCsv() {
  auto text = LoadTextResource("Localize.csv");
  if (!text) return false;
  csvFile = std::move(*text);
  return true;
}

std::vector<std::string_view> CsvLoader::SplitRow(std::string_view line, char quote) {
  // Quotes from each position to the end of the line, counted once from the back,
  // so the split stays linear however long the row is.
  std::vector<std::string_view> fields;
  std::vector<int> quotesAfter(line.size() + 1, 0);
  for (size_t i = line.size(); i-- > 0;) quotesAfter[i] = quotesAfter[i + 1] + (line[i] == quote ? 1 : 0);
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    // A comma splits only when an even number of quotes follows it. In "a,b",c the first comma has
    // one quote after it and stays in the field; the second has none and splits.
    if (line[i] == ',' && quotesAfter[i + 1] % 2 == 0) {
      fields.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  fields.push_back(line.substr(start));
  return fields;
}

// Strips spaces and quotes in front but only quotes behind. A field of nothing but spaces and
// quotes becomes empty.
std::string_view CsvLoader::TrimField(std::string_view field, char quote) {
  size_t first = field.find_first_not_of(std::string{' ', quote});
  field = first == std::string_view::npos ? std::string_view{} : field.substr(first);
  while (!field.empty() && field.back() == quote) field.remove_suffix(1);
  return field;
}

LocalizedDictionary CsvLoader::GetDictionaryValues(std::string_view columnCode) const {
  LocalizedDictionary dictionary;
  std::vector<std::string_view> lines = SplitLines(csvFile, lineSeparator);
  if (lines.empty()) return dictionary;

  // The first header cell that contains the code wins. Without a match this stays 0, the key
  // column, so each key maps to itself.
  size_t column = 0;
  std::vector<std::string_view> header = SplitOn(lines[0], fieldSeparator.empty() ? "" : fieldSeparator[0]);
  for (size_t i = 0; i < header.size(); ++i) {
    if (header[i].find(columnCode) != std::string_view::npos) {
      column = i;
      break;
    }
  }

  for (size_t l = 1; l < lines.size(); ++l) {
    std::vector<std::string_view> fields = SplitRow(lines[l], surround);
    // Skips blank or short rows that do not reach the wanted column.
    if (fields.size() <= column) continue;
    std::string_view key = TrimField(fields[0], surround);
    if (dictionary.find(key) != dictionary.end()) continue;  // the first row of a key wins
    dictionary.emplace(std::string(key), std::string(TrimField(fields[column], surround)));
  }
  return dictionary;
}
