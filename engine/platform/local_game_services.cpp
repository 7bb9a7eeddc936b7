/*
 * Plays the part of a game service with two separate phases, one for the runtime and one for the
 * sign-in. A request moves a phase from Off to Starting, and the next Poll moves it to Done.
 * Scores, screens and unlocks are dropped until the sign-in is done. A score is merged into the
 * figures BoardOf finds, kept in memory, then written to the board's file by Save.
 */
#include "engine/platform/local_game_services.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/platform/safe_file_name.h"
#include "engine/storage/atomic_file.h"

namespace eng {

void LocalGameServices::InitializeRuntime() {
  if (runtime_ != Phase::Off) return;
  runtime_ = Phase::Starting;
  log_.Write("game services: runtime starting");
}

void LocalGameServices::Initialize() {
  ++signInRequests_;
  if (signIn_ != Phase::Off) return;
  signIn_ = Phase::Starting;
  log_.Write("game services: signing in");
}

// The sign-in is handled before the runtime, so a runtimeInitialized handler that calls Initialize
// gets its sign-in completed by the next Poll, not this one.
void LocalGameServices::Poll(double) {
  if (signIn_ == Phase::Starting) {
    signIn_ = Phase::Done;
    log_.Write("game services: signed in");
  }
  if (runtime_ == Phase::Starting) {
    runtime_ = Phase::Done;
    log_.Write("game services: runtime initialised");
    runtimeInitialized.Invoke();
  }
}

std::string LocalGameServices::PathOf(const std::string& board) const {
  return (std::filesystem::path(folder_) / (board + ".json")).string();
}

// A board reported in this run comes from memory, so later edits to its file go unseen. Any other
// board is read from disk on each call, since nothing is cached here.
LocalGameServices::Board LocalGameServices::BoardOf(const std::string& board) const {
  if (auto it = boards_.find(board); it != boards_.end()) return it->second;
  Board b;
  if (folder_.empty() || !IsSafeFileName(board)) return b;
  auto text = ReadWholeFile(PathOf(board));
  if (!text) return b;
  // With exceptions off, broken text parses to a discarded value, which fails the object test
  // below like an array would.
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_object()) {
    log_.Write("game services: leaderboard " + PathOf(board) + " is not a JSON object; the board starts again");
    return b;
  }
  // A hand-edited file keeps every field that still reads as a whole number.
  auto field = [&](const char* name, int& out) {
    auto it = j.find(name);
    if (it == j.end()) return;
    // A number written as 12.0 is read as a float, so it is refused and the field stays 0.
    if (it->is_number_integer() && *it >= std::numeric_limits<int>::min() && *it <= std::numeric_limits<int>::max()) {
      out = it->get<int>();
      return;
    }
    log_.Write("game services: leaderboard " + PathOf(board) + ": \"" + name + "\" is " +
               it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
               ", not a whole number; it starts again at 0");
  };
  field("best", b.best);
  field("latest", b.latest);
  field("reports", b.reports);
  return b;
}

void LocalGameServices::Save(const std::string& board, const Board& b) {
  if (folder_.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  nlohmann::json j{{"board", board}, {"best", b.best}, {"latest", b.latest}, {"reports", b.reports}};
  std::string error;
  if (!WriteFileAtomically(PathOf(board), j.dump(2) + "\n", &error))
    log_.Write("game services: cannot save leaderboard " + board + ": " + error);
}

void LocalGameServices::ReportScore(const std::string& board, int value) {
  if (!IsInitialized()) return;
  if (!IsSafeFileName(board)) {
    log_.Write("game services: refused leaderboard name '" + board + "'");
    return;
  }
  Board b = BoardOf(board);
  // The first report sets the best outright, because the default 0 would beat a negative score: a
  // first -5 gives best -5, and a following -8 leaves it there.
  b.best = b.reports == 0 ? value : std::max(b.best, value);
  b.latest = value;
  ++b.reports;
  // This must come before the assignment below, which adds the key and would hide that the board
  // is new.
  if (!boards_.contains(board)) boardNames_.push_back(board);
  boards_[board] = b;
  reports_.emplace_back(board, value);
  Save(board, b);
}

void LocalGameServices::ShowLeaderboards() {
  if (!IsInitialized()) return;
  ++leaderboardScreens_;
  screen_ = Screen::Leaderboards;
  log_.Write("game services: leaderboards screen");
}

void LocalGameServices::ShowAchievements() {
  if (!IsInitialized()) return;
  ++achievementScreens_;
  screen_ = Screen::Achievements;
  log_.Write("game services: achievements screen");
}

void LocalGameServices::CloseScreen() {
  if (screen_ == Screen::None) return;
  screen_ = Screen::None;
  log_.Write("game services: screen closed");
}

void LocalGameServices::UnlockAchievement(const std::string& name) {
  if (!IsInitialized()) return;
  if (unlocked_.insert(name).second) log_.Write("game services: unlocked " + name);
}

}  // namespace eng
