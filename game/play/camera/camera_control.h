#pragma once
// The level camera: waits on the spawned ragdoll, follows it smoothly after
// the launch. (Impact zoom, shake, overview and preview come with the camera
// settings; until then those calls are accepted and do nothing.)
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/math.h"

namespace eng {
class Camera;
class GameObject;
}

class CameraControl : public eng::Component {
 public:
  enum class Behavior { Idle, SmoothFollow };
  struct Target {
    eng::Ref<eng::GameObject> target;
    float smoothness = 0.15f;
    float startOffsetY = 2.0f;
  };

  static inline eng::Ref<CameraControl> Instance;

  void AddTarget(eng::GameObject* object);
  void RestartCamera();
  void FromStartToFollow();
  void ZoomOnImpact(int minus) {}
  void ShakeOnHit() {}
  void IncreaseCameraSize(float value) {}
  void ResetCameraSize() {}

  Target target;
  Behavior CameraBehavior = Behavior::Idle;

  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  eng::Camera* camera_ = nullptr;
  eng::Vec2 velocity_;
};
