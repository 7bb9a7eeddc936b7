#pragma once
// The editor's tool bar: delete (with a confirmation that can be switched
// off), copy, flips, rotate, scale, resize, back and a speed slider. It
// knows no item: its buttons call static actions that the selected item
// binds, and the item shows or hides buttons through three more.
#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
class UIButton;
class UISlider;
class UIToggle;
}  // namespace eng

class ToolControl : public eng::Component {
 public:
  static constexpr std::string_view DeleteConfirmation = "DeleteConfirmation";

  eng::Ref<eng::UIButton> destroy, copy, flipH, flipV, rotate, scale, resize, back;
  eng::Ref<eng::UIButton> backProps1, backProps2, backProps3;
  eng::Ref<eng::UISlider> speed;
  eng::Ref<eng::GameObject> confirmationDelete;
  eng::Ref<eng::UIButton> ok, no;
  eng::Ref<eng::UIToggle> skip;

  static inline std::function<void()> DestroyFigure, CopyFigure, FlipHFigure, FlipVFigure, RotateFigure, ScaleFigure,
      ResizeFigure, BackFromEdit;
  static inline std::function<void(float)> SpeedControl;
  static inline eng::Event<> ResetButtons;
  static inline eng::Event<bool> HideResize, HideScale;
  static inline eng::Event<bool, float> HideSpeed;

  void Destroy();
  void Copy();
  void FlipH();
  void FlipV();
  void Rotate();
  void Scale();
  void Resize();
  void Back();
  void BackForProps();

  /// Clears the item actions and the speed action.
  static void ResetAllButtons();
  void HideResizeButton(bool show);
  void HideScaleButton(bool show);
  void HideSpeedSlider(bool show, float value);

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void DeleteNow();
  int subscriptions_[4] = {0, 0, 0, 0};
};
