#pragma once
// Game services kept on this machine: each leaderboard is a JSON file
// "<folder>/<board>.json" holding the player's best, latest and report
// count. The leaderboards and achievements screens are a state the game
// draws (one open at a time, closed by the game or by the back key), and
// the unlocks are log lines. Sign-in succeeds one poll after it is asked
// for. Without a folder the boards live in memory.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/dev_log.h"
#include "engine/platform/game_services.h"

namespace eng {

class LocalGameServices : public GameServices {
 public:
  struct Board {
    int best = 0;
    int latest = 0;
    int reports = 0;
  };

  enum class Screen { None, Leaderboards, Achievements };

  LocalGameServices(std::string folder, DevLog& log) : folder_(std::move(folder)), log_(log) {}

  bool IsRuntimeInitialized() const override { return runtime_ == Phase::Done; }
  void InitializeRuntime() override;
  bool IsInitialized() const override { return signIn_ == Phase::Done; }
  void Initialize() override;
  void ReportScore(const std::string& board, int value) override;
  void ShowLeaderboards() override;
  void ShowAchievements() override;
  void UnlockAchievement(const std::string& name) override;
  void Poll(double realNow) override;

  /// Every accepted report in order (board, value).
  const std::vector<std::pair<std::string, int>>& reports() const { return reports_; }
  /// A board as stored (read back from its file when there is a folder).
  Board BoardOf(const std::string& board) const;
  int signInRequests() const { return signInRequests_; }
  int leaderboardScreens() const { return leaderboardScreens_; }
  int achievementScreens() const { return achievementScreens_; }
  const std::set<std::string>& unlocked() const { return unlocked_; }
  /// The boards reported in this run, in the order of their first report.
  const std::vector<std::string>& boardNames() const { return boardNames_; }

  /// The screen on show, if any; the game draws it.
  Screen openScreen() const { return screen_; }
  void CloseScreen();

 private:
  enum class Phase { Off, Starting, Done };
  std::string PathOf(const std::string& board) const;
  void Save(const std::string& board, const Board& b);

  std::string folder_;
  DevLog& log_;
  Phase runtime_ = Phase::Off;
  Phase signIn_ = Phase::Off;
  std::map<std::string, Board> boards_;
  std::vector<std::pair<std::string, int>> reports_;
  std::set<std::string> unlocked_;
  std::vector<std::string> boardNames_;
  Screen screen_ = Screen::None;
  int signInRequests_ = 0;
  int leaderboardScreens_ = 0;
  int achievementScreens_ = 0;
};

}  // namespace eng
