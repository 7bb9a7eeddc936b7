#pragma once
// The home screen's time scale: the intro runs at half speed, and its impact
// freezes it almost completely. Nothing here puts the speed back; the home
// screen's panels and overlays animate in real time.
#include "engine/core/component.h"

class SlowMotionHome : public eng::Component {
 public:
  float slowdownFactor = 0.05f;

  /// The intro's impact: time scale = slowdownFactor, physics step in step.
  void DoSlowmotion();

  void OnStart() override;

 private:
  void SetTimeScale(float scale);
};
