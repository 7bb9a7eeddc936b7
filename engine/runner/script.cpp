/*
 * Splits script text into commands line by line, tracking quotes and words one character at a
 * time. Parsing stops at the first unclosed quote, with error set and the earlier commands still
 * in the result, so callers must check error first.
 */
#include "engine/runner/script.h"

#include <sstream>

namespace eng {

ParsedScript ParseScript(const std::string& source) {
  ParsedScript out;
  std::istringstream in(source);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    // Strips the carriage return of CRLF files, which would otherwise stick to the last word.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::vector<std::string> words;
    std::string cur;
    bool quoted = false, inWord = false;
    for (size_t i = 0; i < raw.size(); ++i) {
      char ch = raw[i];
      if (quoted) {
        if (ch == '"') {
          quoted = false;
        } else {
          cur += ch;
        }
      } else if (ch == '#') {
        break;
      } else if (ch == '"') {
        // Setting inWord here lets "" count as an empty argument. Quotes may also sit inside a
        // word: a"b c"d gives ab cd.
        quoted = inWord = true;
      } else if (ch == ' ' || ch == '\t') {
        if (inWord) words.push_back(cur), cur.clear(), inWord = false;
      } else {
        cur += ch;
        inWord = true;
      }
    }
    if (quoted) {
      out.error = "line " + std::to_string(lineNo) + ": unclosed quote";
      return out;
    }
    // The last word has no blank after it to end it.
    if (inWord) words.push_back(cur);
    if (words.empty()) continue;
    ScriptCommand cmd;
    cmd.line = lineNo;
    cmd.verb = words[0];
    cmd.args.assign(words.begin() + 1, words.end());
    cmd.text = raw;
    out.commands.push_back(std::move(cmd));
  }
  return out;
}

}  // namespace eng
