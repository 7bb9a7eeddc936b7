#pragma once
// The headless script: one command per line, '#' starts a comment.
#include <string>
#include <vector>

namespace eng {

struct ScriptCommand {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
  std::string text;  ///< The line as written, for messages.
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::string error;  ///< "line N: …" when the script could not be read.
};

/// Splits lines into words; a word in double quotes may hold spaces.
ParsedScript ParseScript(const std::string& source);

}  // namespace eng
