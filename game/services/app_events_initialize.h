#pragma once
// Starts the app-events SDK and reports one app activation. The SDK's own
// screens freeze the game while they cover it.
#include "engine/core/component.h"

class AppEventsInitialize : public eng::Component {
 public:
  /// The SDK's screens cover the game: whoever owns the time scale leaves it
  /// alone until they are gone.
  static inline bool isGameHidden = false;

  void OnCreate() override;
  /// Time scale 1 when the game is shown again, 0 while it is hidden.
  void OnHideGame(bool shown);

 private:
  void Activate();
};
