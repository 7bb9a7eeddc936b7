/*
 * Moves the camera and sets its orthographic size from two sources: OnLateUpdate, which handles
 * wheel zoom while idle and the smoothed follow afterwards, and timed sequences, which ease the
 * size or shake the position over several frames. The two meet in shared flags: isShaked suspends
 * the follow, isZoomed keeps new follow and impact zooms from starting, and impactZoom admits one
 * impact zoom at a time. FromStartToFollow switches from idle to following, and RestartCamera
 * switches back.
 */
#include "game/play/camera/camera_control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/state/settings_prefs.h"

namespace {

constexpr float kRestSize = 9;
constexpr float kPinchMin = 7, kPinchMax = 50;
constexpr float kFollowZoomSeconds = 1;
constexpr float kImpactSeconds = 0.75f, kImpactHold = 0.5f;
constexpr float kShakeSeconds = 0.08f;
constexpr float kPreviewSeconds = 1.5f;

// Critically damped smoothing towards `target` with smoothing time
// `smoothTime`, without a speed limit.
eng::Vec2 SmoothDamp(eng::Vec2 current, eng::Vec2 target, eng::Vec2& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x), staying between 0 and 1 for any positive step, so a long frame cannot
  // make the motion blow up. With smoothTime 0.15 and dt 1/60, x is about 0.222 and decay about
  // 0.80; starting at rest, the first step closes about 2% of the gap.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  eng::Vec2 change = current - target;
  eng::Vec2 temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * decay;
  return target + (change + temp) * decay;
}

}  // namespace

void CameraControl::OnCreate() {
  Instance = this;
  camera_ = gameObject().GetComponent<eng::Camera>();
}

void CameraControl::OnStart() {
  // The preferences are copied once here; the sequences read the copy, and ChangeCameraDistance
  // updates only the copy.
  _settings.isShake = SettingsPrefs::_shake;
  _settings.isZoomOnImpact = SettingsPrefs::_zoom;
  _settings.cameraZoom = SettingsPrefs::_zoomCamera;
  SetSize(kRestSize);
  currentTarget = target.target;
  CameraBehavior = Behavior::Idle;
}

float CameraControl::size() const { return camera_ ? camera_->orthographicSize : kRestSize; }

void CameraControl::SetSize(float s) {
  if (camera_) camera_->orthographicSize = s;
}

eng::Vec2 CameraControl::TargetView(const eng::GameObject& t) const { return t.position() + eng::Vec2{0, target.startOffsetY}; }

void CameraControl::AddTarget(eng::GameObject* object) {
  target.target = object;
  if (object) gameObject().SetPosition(TargetView(*object));
  // The camera has jumped, so speed left from an earlier follow must not carry into the next one.
  velocity_ = {};
}

void CameraControl::RestartCamera() {
  SetSize(kRestSize);
  if (auto* t = target.target.Get()) gameObject().SetPosition(TargetView(*t));
  CameraBehavior = Behavior::Idle;
  velocity_ = {};
}

void CameraControl::FromStartToFollow() {
  CameraBehavior = Behavior::SmoothFollow;
  StopSequence(followZoomSequence_);
  followZoomSequence_ = StartSequence(FollowZoom());
}

eng::Sequence CameraControl::FollowZoom() {
  // The overview zoom owns the size until ResetCameraSize, so the follow zoom gives way.
  if (isZoomed) co_return;
  float elapsed = 0;
  while (elapsed < kFollowZoomSeconds) {
    SetSize(size() + (float(_settings.cameraZoom) - size()) * 0.05f);
    co_await eng::NextFrame();
    elapsed += world().time.deltaTime;
  }
  // The easing covers 5% of the remaining gap per frame and never quite arrives; this sets the
  // exact value.
  SetSize(float(_settings.cameraZoom));
}

void CameraControl::ZoomOnImpact(int minus) {
  if (isZoomed || !_settings.isZoomOnImpact || impactZoom != 0) return;
  impactZoom = StartSequence(ImpactZoom(minus));
}

eng::Sequence CameraControl::ImpactZoom(int minus) {
  float zoom = float(_settings.cameraZoom);
  // The floor limits how close an impact may zoom: with a zoom of 9, a minus of 1 gives 8, but a
  // minus of 4 gives 7 rather than 5.
  float toSize = std::max(zoom - float(minus), kPinchMin);
  float elapsed = 0;
  while (elapsed < kImpactSeconds) {
    SetSize(size() + (toSize - size()) * 0.08f);
    co_await eng::NextFrame();
    elapsed += world().time.deltaTime;
  }
  co_await eng::WaitSeconds(kImpactHold);
  elapsed = 0;
  while (elapsed < kImpactSeconds) {
    // Eases back by about 1.8% of the gap per frame; the two weights add up to 1.
    SetSize(size() * 0.981824f + zoom * 0.018175999f);
    co_await eng::NextFrame();
    elapsed += world().time.deltaTime;
  }
  SetSize(zoom);
  // Lets ZoomOnImpact start again. A sequence stopped early never gets here, which is why
  // StopCameraSequences clears the field itself.
  impactZoom = 0;
}

void CameraControl::ShakeOnHit() {
  if (!_settings.isShake) return;
  StopSequence(shakeSequence_);
  shakeSequence_ = StartSequence(Shake());
}

eng::Sequence CameraControl::Shake() {
  // Makes OnLateUpdate skip the follow, which would otherwise move the camera between the random
  // offsets.
  isShaked = true;
  eng::Vec2 start = gameObject().position();
  float elapsed = 0;
  auto& rng = world().random.cosmetic;
  while (elapsed < kShakeSeconds) {
    // A random point inside the unit sphere, seen from the front.
    float x, y, z;
    // Draws again until the point falls inside the sphere. Since z is then dropped, offsets gather
    // nearer the centre than an even spread over a disc would.
    do {
      x = rng.Range(-1, 1);
      y = rng.Range(-1, 1);
      z = rng.Range(-1, 1);
    } while (x * x + y * y + z * z > 1);
    gameObject().SetPosition(start + eng::Vec2{x, y});
    co_await eng::NextFrame();
    elapsed += world().time.deltaTime;
  }
  gameObject().SetPosition(start);
  isShaked = false;
}

void CameraControl::StopCameraSequences() {
  StopAllSequences();
  impactZoom = 0;
  isShaked = false;
}

void CameraControl::IncreaseCameraSize(float value) {
  StopCameraSequences();
  isZoomed = true;
  // Divides, so a value below 1 widens the view: a zoom of 9 and a value of 0.5 give size 18. Zero
  // or less leaves the size alone.
  if (value > 0) SetSize(float(_settings.cameraZoom) / value);
}

void CameraControl::ResetCameraSize() {
  isZoomed = false;
  SetSize(float(_settings.cameraZoom));
}

void CameraControl::ChangeCameraDistance(int value) {
  _settings.cameraZoom = value;
  SetSize(float(value));
}

void CameraControl::PreviewZoom(float minus, eng::GameObject* object) {
  currentTarget = object;
  // Both preview directions share this id, so starting one stops the other and they never pull the
  // size opposite ways.
  StopSequence(previewSequence_);
  previewSequence_ = StartSequence(PreviewIn(minus));
}

eng::Sequence CameraControl::PreviewIn(float minus) {
  // Zero would divide by zero, so it keeps the current size and only the position moves.
  float toSize = minus != 0 ? float(_settings.cameraZoom) / minus : size();
  float elapsed = 0;
  while (elapsed < kPreviewSeconds) {
    // Covers 1% of the gap per frame with no final jump: at 60 frames per second, the 1.5 seconds
    // close about 60% of it.
    SetSize(size() + (toSize - size()) * 0.01f);
    if (auto* t = currentTarget.Get()) {
      eng::Vec2 p = gameObject().position();
      gameObject().SetPosition(p + (TargetView(*t) - p) * 0.03f);
    }
    co_await eng::NextFrame();
    elapsed += world().time.deltaTime;
  }
  co_await eng::NextFrame();
}

void CameraControl::PreviewReset() {
  currentTarget = target.target;
  StopSequence(previewSequence_);
  previewSequence_ = StartSequence(PreviewOut());
}

eng::Sequence CameraControl::PreviewOut() {
  float elapsed = 0;
  while (elapsed < kPreviewSeconds) {
    // Returns to the resting size, not to cameraZoom, since the level waits at that size before
    // the launch.
    SetSize(size() + (kRestSize - size()) * 0.02f);
    if (auto* t = target.target.Get()) {
      eng::Vec2 p = gameObject().position();
      gameObject().SetPosition(p + (TargetView(*t) - p) * 0.03f);
    }
    co_await eng::NextFrame();
    elapsed += world().time.deltaTime;
  }
}

void CameraControl::OnLateUpdate() {
  eng::GameObject* t = target.target.Get();
  if (!t) return;
  if (CameraBehavior == Behavior::Idle) {
    // The wheel stands in for a pinch on the desktop.
    float z = world().input.wheel();
    // A positive wheel value shrinks the size and so zooms in; from size 8, a value of 3 stops at
    // 7.
    if (z != 0) SetSize(std::clamp(size() - z, kPinchMin, kPinchMax));
    return;
  }
  float dt = world().time.deltaTime;
  if (isShaked || dt <= 0) return;
  // Aims at the target itself, without the startOffsetY that TargetView adds, so the view settles
  // lower than where AddTarget placed it.
  gameObject().SetPosition(SmoothDamp(gameObject().position(), t->position(), velocity_, target.smoothness, dt));
}
