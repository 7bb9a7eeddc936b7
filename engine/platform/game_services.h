#pragma once
// Game services in two levels, as on a phone: the services runtime starts
// first, then game services sign the player in. Scores go to named
// leaderboards as ints; the leaderboards and achievements screens belong to
// the platform. Completions are delivered from Poll on the main thread.
#include <string>

#include "engine/core/event.h"

namespace eng {

class GameServices {
 public:
  virtual ~GameServices() = default;

  virtual bool IsRuntimeInitialized() const = 0;
  /// Starts the runtime; `runtimeInitialized` follows. A second call while
  /// starting or started does nothing.
  virtual void InitializeRuntime() = 0;
  Event<> runtimeInitialized;

  /// Signed in to game services.
  virtual bool IsInitialized() const = 0;
  /// Starts the sign-in; a second call while signing in does nothing.
  virtual void Initialize() = 0;

  /// Ignored unless signed in.
  virtual void ReportScore(const std::string& board, int value) = 0;
  virtual void ShowLeaderboards() = 0;
  virtual void ShowAchievements() = 0;
  virtual void UnlockAchievement(const std::string& name) = 0;

  virtual void Poll(double realNow) = 0;
};

}  // namespace eng
