#pragma once
// Buzzes the device for a number of milliseconds (the level editor's item taps).
// Where the device has no motor, as on a desktop, the call is only recorded.
#include <cstdint>

#include "engine/platform/vibrator.h"

class Vibration {
 public:
  Vibration() = delete;

  static void Vibrate(std::int64_t milliseconds) { Service().Vibrate(milliseconds); }

  /// The device's vibrator, obtained once for the process.
  static eng::Vibrator& Service() {
    static eng::Vibrator vibrator;
    return vibrator;
  }
};
