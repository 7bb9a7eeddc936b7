/*
 * Keeps every entry in memory as one line and, when a path is set, appends the same line to the
 * file.
 */
#include "engine/platform/dev_log.h"

#include <fstream>

namespace eng {

DevLog::DevLog(std::string filePath) : filePath_(std::move(filePath)) {
  // An empty path leaves the disk alone. The temporary stream closes here, before any append.
  if (!filePath_.empty()) std::ofstream(filePath_, std::ios::trunc);
}

void DevLog::Write(const std::string& line) {
  std::string clean;
  clean.reserve(line.size());
  for (char c : line) clean += (c == '\n' || c == '\r') ? ' ' : c;  // one entry, one line
  lines_.push_back(clean);
  if (filePath_.empty()) return;
  std::ofstream out(filePath_, std::ios::app);
  if (out) out << clean << '\n';
}

int DevLog::Count(const std::string& text) const {
  int n = 0;
  for (const auto& l : lines_) n += l.find(text) != std::string::npos;
  return n;
}

}  // namespace eng
