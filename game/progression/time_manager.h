#pragma once
// The network date and time from the game's own date-and-time service. One
// per run (the first copy wins and survives scene loads): it probes the
// connection once at start and, if that answers, fetches the date and time;
// the daily reward fetches again each time it checks.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class TimeManager : public eng::Component {
 public:
  static inline eng::Ref<TimeManager> sharedInstance;

  std::string _url;       ///< The date-and-time service.
  std::string probeUrl;   ///< The connectivity probe's page.
  std::string _timeData;  ///< The last answer that read cleanly.
  std::string _currentDate;
  std::string _currentTime;
  int x = 0;  ///< The last date that joined, 0 before any.

  /// A fetch finished: `fetched` is false after a transport error, a status
  /// other than 200 or a body that is not a date and a time. The previous
  /// values are kept then.
  using Done = std::function<void(bool fetched)>;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  /// Sends the probe to `uri`; any answer, whatever its status, starts getTime.
  void GetRequest(const std::string& uri);
  /// Fetches the date and time; `done` runs once with the outcome. The
  /// callback must not capture anything that can die before it runs.
  void getTime(Done done = {});
  /// The last good date joined into one number; logs and returns the last
  /// good value when the held date does not read.
  int getCurrentDateNow();
  const std::string& getCurrentTimeNow() const { return _currentTime; }

  int fetches() const { return fetches_; }
  int failedFetches() const { return failedFetches_; }

 private:
  int fetches_ = 0;
  int failedFetches_ = 0;
};
