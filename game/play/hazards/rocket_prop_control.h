#pragma once
// The rocket launcher: one homing rocket per entry of the ragdoll into its
// zone, launched from `pointCheck` along the launcher's x axis.
#include "engine/core/ref.h"
#include "game/play/hazards/pooled_turret.h"

class RocketPropControl : public PooledTurret {
 public:
  static constexpr int kPoolSize = 3;
  eng::Ref<eng::GameObject> pointCheck;

  RocketPropControl() { MaxBulletIn1Time = kPoolSize; }

  /// Re-arms for a new ragdoll.
  void _Start();
  void OnUpdate() override;
  /// A rocket's rotation for a launcher turned `launcherDegrees`: its up axis
  /// along the launcher's x axis.
  static float RocketRotation(float launcherDegrees);

 protected:
  void OnStartRoutineDone() override;
  void Rearm() override { _Start(); }

 private:
  void Fire();
};
