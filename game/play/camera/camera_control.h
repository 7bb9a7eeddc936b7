#pragma once
// The level camera: waits on the spawned ragdoll (the wheel or a pinch
// zooms), follows the body smoothly after the launch, zooms in on impacts,
// shakes on hits, offers an overview zoom and runs the map preview's zoom.
// Size is the orthographic size: half the visible height in world units.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

class CameraControl : public eng::Component {
 public:
  enum class Behavior { Idle, SmoothFollow };
  struct Target {
    eng::Ref<eng::GameObject> target;
    float smoothness = 0.15f;   ///< smoothing time of the follow, seconds
    float startOffsetY = 2.0f;  ///< height above the target when the camera jumps to it
  };
  struct Settings {
    bool isShake = true;
    bool isZoomOnImpact = true;
    int cameraZoom = 9;
  };

  static inline eng::Ref<CameraControl> Instance;

  Target target;
  Settings _settings;
  Behavior CameraBehavior = Behavior::Idle;
  eng::Ref<eng::GameObject> currentTarget;
  bool isZoomed = false;
  bool isShaked = false;
  /// Set while an impact zoom runs.
  int impactZoom = 0;

  void AddTarget(eng::GameObject* object);
  void RestartCamera();
  void FromStartToFollow();
  void ZoomOnImpact(int minus);
  void ShakeOnHit();
  void IncreaseCameraSize(float value);
  void ResetCameraSize();
  void ChangeCameraDistance(int value);
  void PreviewZoom(float minus, eng::GameObject* object);
  void PreviewReset();

  float size() const;
  void SetSize(float size);

  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  eng::Sequence FollowZoom();
  eng::Sequence ImpactZoom(int minus);
  eng::Sequence Shake();
  eng::Sequence PreviewIn(float minus);
  eng::Sequence PreviewOut();
  void StopCameraSequences();
  eng::Vec2 TargetView(const eng::GameObject& t) const;

  eng::Camera* camera_ = nullptr;
  eng::Vec2 velocity_;
  int shakeSequence_ = 0, followZoomSequence_ = 0, previewSequence_ = 0;
};
