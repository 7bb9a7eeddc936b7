#pragma once
// A timer for a reward that returns after a wait: it keeps the last claim
// time in the store ("TimedRewardsTime", round-trip UTC text), takes "now"
// from a world-time service (or the device) once at start, and then adds the
// monotonic time since, so time spent in the background counts.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/progression/web_answers.h"
#include "game/progression/web_services_config.h"

class TimedRewards : public eng::Component {
 public:
  enum class Clock { Network, Device };

  double maxTime;  ///< The wait in seconds.
  Clock clock = Clock::Network;
  std::vector<progression::WorldTimeService> services;
  int retries;
  int instanceId = 0;  ///< Non-zero ids keep their time under "<id>_TimedRewardsTime".
  /// Seconds of a monotonic clock; the headless run's real clock by default
  /// headless (so runs repeat), the machine's steady clock in the window.
  std::function<double()> monotonic;
  /// The device's UTC time, for the Device clock.
  std::function<progression::UtcMillis()> deviceNow;

  /// Raised once at start: (false, "") with a clock, (true, why) without.
  eng::Event<bool, const std::string&> initialised;
  eng::Event<> canClaim;
  eng::Event<int> claimed;

  TimedRewards();
  void OnStart() override;

  /// Recomputes the remaining time; raises canClaim once it reaches zero.
  void tick();
  /// Restarts the wait from now and stores the claim time (not flushed: the
  /// caller's payment flushes it with the coins).
  void claim(int index);
  /// Re-reads the stored time (the app came back from the background).
  void onForeground();

  double remaining() const { return remaining_; }
  std::string remainingText() const { return progression::CountdownText(remaining_); }
  bool claimPending() const { return claimPending_; }
  bool isInitialised() const { return initialised_; }
  std::string key() const;
  /// UTC now, once initialised.
  progression::UtcMillis Now() const;

 private:
  void TryService(size_t index, int attempt);
  void Initialise(progression::UtcMillis now);
  void Fail(const std::string& why);
  void ReadStored();
  std::optional<progression::UtcMillis> base_;  // UTC at `monotonicAtBase_`
  double monotonicAtBase_ = 0;
  progression::UtcMillis claimTime_ = 0;
  double remaining_ = 0;
  bool claimPending_ = false;
  bool initialised_ = false;
};
