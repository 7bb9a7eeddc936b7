#pragma once
// Reads the "Localize" table: a header of language codes, then one row per key
// with a text per language, comma-separated, texts in double quotes.
#include <map>
#include <string>
#include <string_view>
#include <vector>

using LocalizedDictionary = std::map<std::string, std::string, std::less<>>;

class CsvLoader {
 public:
  std::string csvFile;  ///< The table's whole text.
  char lineSeparator = '\n';
  char surround = '"';
  std::vector<std::string> fieldSeparator{"\",\""};  ///< Splits the header line.

  /// Loads the text resource "Localize" into `csvFile`; false when it is missing.
  bool LoadCsv();

  /// key → text of the column whose header contains `columnCode` (column 0, the
  /// key itself, when none does). The first row of a key wins; rows too short
  /// for the column are left out.
  LocalizedDictionary GetDictionaryValues(std::string_view columnCode) const;

  /// Splits a row on the commas outside double-quoted texts: a comma splits when
  /// an even number of quote characters follows it on the line.
  static std::vector<std::string_view> SplitRow(std::string_view line, char quote = '"');
  /// Removes leading blanks and quotes, then trailing quotes.
  static std::string_view TrimField(std::string_view field, char quote = '"');
};
