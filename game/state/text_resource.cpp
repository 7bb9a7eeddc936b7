/*
 * Reads whole text files from a process-wide folder setting and splits text without copying it.
 */
#include "game/state/text_resource.h"

#include <fstream>
#include <sstream>

namespace {
// A function-local static is constructed on first use, so start-up order across files cannot
// matter.
std::string& OverrideDir() {
  static std::string dir;
  return dir;
}
}  // namespace

std::string TextResourceDir() {
  if (!OverrideDir().empty()) return OverrideDir();
  return std::string(RAGDOLL_SOURCE_DIR) + "/game/content/text";
}

void SetTextResourceDir(std::string dir) { OverrideDir() = std::move(dir); }

std::optional<std::string> LoadTextResource(std::string_view fileName) {
  // Binary mode keeps line endings exactly as stored.
  std::ifstream in(TextResourceDir() + "/" + std::string(fileName), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The parts point into `text`, whose characters must outlive them.
std::vector<std::string_view> SplitText(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}
