#pragma once
// The two measurement SDKs a phone build carries: app events (an activation
// count) and analytics (a dependency check, then its default app). Here
// both only write what they are asked to the log. Callbacks come from Poll
// on the main thread.
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/dev_log.h"

namespace eng {

class AppEventsSdk {
 public:
  virtual ~AppEventsSdk() = default;
  virtual bool IsInitialized() const = 0;
  /// `onInitComplete` follows from Poll; `onHideGame(shown)` whenever the
  /// SDK's own screens uncover (true) or cover (false) the game.
  virtual void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHideGame) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name) = 0;
  virtual void Poll(double realNow) = 0;
};

/// The SDK's standard activate-app event.
inline constexpr const char* kActivatedAppEvent = "activate_app";

class LocalAppEvents : public AppEventsSdk {
 public:
  explicit LocalAppEvents(DevLog& log) : log_(log) {}
  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override;
  void ActivateApp() override;
  void LogAppEvent(const std::string& name) override;
  void Poll(double realNow) override;

  /// Tests: the init completes without initialising.
  bool failInit = false;
  /// Tests: the SDK covers (false) or uncovers (true) the game.
  void RaiseHideGame(bool shown);
  int initCalls() const { return initCalls_; }
  int activations() const { return activations_; }
  int events() const { return events_; }

 private:
  DevLog& log_;
  bool initialized_ = false;
  bool pending_ = false;
  std::function<void()> onInitComplete_;
  std::function<void(bool)> onHideGame_;
  int initCalls_ = 0, activations_ = 0, events_ = 0;
};

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;
  /// `continuation(status)` follows from Poll; 0 means available.
  virtual void CheckAndFixDependencies(std::function<void(int status)> continuation) = 0;
  /// Obtains the default app, which starts the SDK.
  virtual void DefaultApp() = 0;
  virtual void Poll(double realNow) = 0;
};

class LocalAnalytics : public AnalyticsSdk {
 public:
  explicit LocalAnalytics(DevLog& log) : log_(log) {}
  void CheckAndFixDependencies(std::function<void(int)> continuation) override;
  void DefaultApp() override;
  void Poll(double realNow) override;

  /// Tests: the status the dependency check reports.
  int dependencyStatus = 0;
  int defaultAppCalls() const { return defaultAppCalls_; }

 private:
  DevLog& log_;
  std::vector<std::function<void(int)>> pending_;
  int defaultAppCalls_ = 0;
};

}  // namespace eng
