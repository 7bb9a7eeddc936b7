#pragma once
// The developer log of the platform stand-ins: every line is kept for tests
// and dumps and, when a file is given, written to it as well (one line per
// entry, flushed at once so a crash keeps what came before it).
#include <string>
#include <vector>

namespace eng {

class DevLog {
 public:
  /// A file given starts empty: it holds this run's lines.
  explicit DevLog(std::string filePath = {});
  void Write(const std::string& line);
  const std::vector<std::string>& lines() const { return lines_; }
  /// How many lines contain `text`.
  int Count(const std::string& text) const;
  const std::string& filePath() const { return filePath_; }

 private:
  std::string filePath_;
  std::vector<std::string> lines_;
};

}  // namespace eng
