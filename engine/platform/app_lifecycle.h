#pragma once
// Whether the app is in front of the user. The window reports focus changes
// (a headless run or a test calls Notify); listeners hear each change once.
// A simulated ad on screen is not a change: the app stays in the foreground.
#include "engine/core/event.h"

namespace eng {

enum class AppState { Foreground, Background };

class AppLifecycle {
 public:
  /// Raised with the new state when it differs from the current one.
  Event<AppState> stateChanged;

  void Notify(AppState state) {
    if (state == state_) return;
    state_ = state;
    stateChanged.Invoke(state);
  }
  AppState state() const { return state_; }

 private:
  AppState state_ = AppState::Foreground;
};

}  // namespace eng
