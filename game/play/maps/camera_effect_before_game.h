#pragma once
// The map preview before a launch: the preview button zooms the camera out
// over the map, "done" zooms back, and the launch controls step aside and
// return. The delayed steps wait in real time, so they run while paused.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class Animator;
class GameObject;
class UIText;
}  // namespace eng

class CameraEffectBeforeGame : public eng::Component {
 public:
  static constexpr float kStepDelay = 1.0f;  ///< real seconds before the delayed steps

  bool isCustomize = false;
  float ZoomValue = 1;
  eng::Ref<eng::GameObject> TargetZoom;  ///< child 0 of the object tagged "formaps"

  eng::Ref<eng::GameObject> btnZoomOut, btnJoyStick, btnDone;
  eng::Ref<eng::Animator> StartAnimator, BoosterAnimator, DoneAnimator;
  eng::Ref<eng::UIText> ZoomTxt;
  /// Set once a preview has been opened in this scene.
  bool isZoom = false;

  void StartZoomOut();
  void StartZoomIn();
  void ReshowbtnZoomOut();
  void setInfo(float size) { ZoomValue = size; }

  void OnStart() override;

 private:
  bool FindTarget();
  eng::Sequence FindTargetLater();
  eng::Sequence OpenedLater();
  eng::Sequence ClosedLater();
  void ShowJoyStickUnlessBought();
  void ShowPropMarkers(bool on);
};
