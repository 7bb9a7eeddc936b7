#pragma once
// The game clock: scaled time (stops at time scale 0) and real time, driven by
// the frame loop. Headless runs feed it a fixed frame time, so runs repeat.

namespace eng {

struct Time {
  float timeScale = 1.0f;
  /// Length of one physics step in scaled seconds. The game keeps it at
  /// 0.02 × time scale so the world steps 50 times per real second.
  float fixedDeltaTime = 0.02f;
  int maxStepsPerFrame = 8;

  // Read-only for game code; written by the frame loop.
  double time = 0;          ///< Scaled seconds since start.
  double unscaledTime = 0;  ///< Real seconds since start.
  float deltaTime = 0;      ///< Scaled length of the current frame.
  float unscaledDeltaTime = 0;
  float lastStepLength = 0.02f;  ///< Scaled length of the latest physics step.
  long frameCount = 0;
  long stepCount = 0;
  double stepAccumulator = 0;
};

}  // namespace eng
