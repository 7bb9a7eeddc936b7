#include "game/play/camera/camera_control.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace {
// Critically damped smoothing towards `target` over `dt` with smoothing time
// `smoothTime`, without a speed limit.
eng::Vec2 SmoothDamp(eng::Vec2 current, eng::Vec2 target, eng::Vec2& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  eng::Vec2 change = current - target;
  eng::Vec2 temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * exp;
  return target + (change + temp) * exp;
}
}  // namespace

void CameraControl::OnCreate() {
  Instance = this;
  camera_ = gameObject().GetComponent<eng::Camera>();
}

void CameraControl::OnStart() {
  if (camera_) camera_->orthographicSize = 9;
  CameraBehavior = Behavior::Idle;
}

void CameraControl::AddTarget(eng::GameObject* object) {
  target.target = object;
  if (object) gameObject().SetPosition(object->position() + eng::Vec2{0, target.startOffsetY});
  velocity_ = {};
}

void CameraControl::RestartCamera() {
  if (camera_) camera_->orthographicSize = 9;
  if (auto* t = target.target.Get()) gameObject().SetPosition(t->position() + eng::Vec2{0, target.startOffsetY});
  CameraBehavior = Behavior::Idle;
  velocity_ = {};
}

void CameraControl::FromStartToFollow() { CameraBehavior = Behavior::SmoothFollow; }

void CameraControl::OnLateUpdate() {
  eng::GameObject* t = target.target.Get();
  if (!t || CameraBehavior != Behavior::SmoothFollow) return;
  float dt = world().time.deltaTime;
  if (dt <= 0) return;
  gameObject().SetPosition(SmoothDamp(gameObject().position(), t->position(), velocity_, target.smoothness, dt));
}
