#pragma once
// Owns the level scene's time scale: slows the game down while hits keep
// coming (a broken bone, an explosion) and otherwise holds the normal speed.
// Every frame, unless the round is paused or the app-events SDK's screens
// cover the game, it writes the time scale and the physics step (0.02 ×
// time scale).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

class SlowMotionManager : public eng::Component {
 public:
  static inline eng::Ref<SlowMotionManager> Instance;

  // Configuration.
  float CheckBetweenSlows = 1.0f;  ///< scaled seconds in which another hit keeps it slow
  float timeScaleSlow = 0.2f;
  float timeScalee = 1.0f;

  bool slowOnHit = false;
  int countSlowOnHit = 0;      ///< hits so far
  int countSlowOnHitLate = 0;  ///< hits at the start of the current window

  /// A bone break or an explosion.
  void _SlowOnHit();

  void OnStart() override;
  void OnUpdate() override;

 private:
  eng::Sequence Window();
};
