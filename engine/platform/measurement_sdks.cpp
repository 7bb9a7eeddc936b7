/*
 * Stands in for both SDKs by logging and counting calls and holding callbacks until Poll. Success
 * or failure is read from public fields at that moment, so tests can set them after the request.
 */
#include "engine/platform/measurement_sdks.h"

#include <utility>

namespace eng {

void LocalAppEvents::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
  ++initCalls_;
  onInitComplete_ = std::move(onInitComplete);
  onHideGame_ = std::move(onHideGame);
  pending_ = true;
  log_.Write("app events: init");
}

void LocalAppEvents::Poll(double) {
  if (!pending_) return;
  pending_ = false;
  initialized_ = !failInit;
  // A copy is called, so the callback may run Init again and replace the stored function without
  // destroying the one still running.
  if (auto cb = onInitComplete_) cb();
}

void LocalAppEvents::ActivateApp() {
  ++activations_;
  log_.Write("app events: activate app");
}

void LocalAppEvents::LogAppEvent(const std::string& name) {
  ++events_;
  log_.Write("app events: event " + name);
}

void LocalAppEvents::RaiseHideGame(bool shown) {
  if (onHideGame_) onHideGame_(shown);
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(int)> continuation) {
  log_.Write("analytics: check dependencies");
  pending_.push_back(std::move(continuation));
}

void LocalAnalytics::Poll(double) {
  std::vector<std::function<void(int)>> due;
  // Taking the whole queue first leaves a continuation free to ask for another check, which then
  // waits for the next Poll.
  due.swap(pending_);
  for (auto& c : due)
    if (c) c(dependencyStatus);
}

void LocalAnalytics::DefaultApp() {
  ++defaultAppCalls_;
  log_.Write("analytics: default app");
}

}  // namespace eng
