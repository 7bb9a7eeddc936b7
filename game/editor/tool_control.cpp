/*
 * Turns button and slider input into calls on static action slots, so whichever item has filled
 * the slots receives them. The wiring is done once in OnCreate, and a slot left empty is skipped.
 * Delete and Back run their action first, then empty the slots, then leave edit mode; delete may
 * go through a confirmation panel before that. In the other direction, static events let other
 * code show or hide controls of this bar.
 */
#include "game/editor/tool_control.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui.h"
#include "game/editor/customize_gui.h"
#include "game/state/stored_keys.h"
#include "game/state/vibration.h"

namespace {
// With no item bound the slot is an empty std::function, and calling that would throw.
void Call(const std::function<void()>& action) {
  if (action) action();
}
void Show(const eng::Ref<eng::UIButton>& button, bool on) {
  if (auto* b = button.Get()) b->gameObject().SetActive(on);
}
void ExitEditMode() {
  if (auto* gui = CustomizeGUI::Instance.Get()) gui->ExitEditMode();
}
}  // namespace

void ToolControl::OnCreate() {
  subscriptions_[0] = ResetButtons.Subscribe([] { ResetAllButtons(); }, this);
  subscriptions_[1] = HideResize.Subscribe([this](bool show) { HideResizeButton(show); }, this);
  subscriptions_[2] = HideScale.Subscribe([this](bool show) { HideScaleButton(show); }, this);
  subscriptions_[3] = HideSpeed.Subscribe([this](bool show, float value) { HideSpeedSlider(show, value); }, this);
  auto wire = [this](const eng::Ref<eng::UIButton>& button, void (ToolControl::*handler)()) {
    if (auto* b = button.Get()) b->onClick.Subscribe([this, handler] { (this->*handler)(); }, this);
  };
  wire(destroy, &ToolControl::Destroy);
  wire(copy, &ToolControl::Copy);
  wire(flipH, &ToolControl::FlipH);
  wire(flipV, &ToolControl::FlipV);
  wire(rotate, &ToolControl::Rotate);
  wire(scale, &ToolControl::Scale);
  wire(resize, &ToolControl::Resize);
  wire(back, &ToolControl::Back);
  wire(backProps1, &ToolControl::BackForProps);
  wire(backProps2, &ToolControl::BackForProps);
  wire(backProps3, &ToolControl::BackForProps);
  if (auto* s = speed.Get())
    s->onValueChanged.Subscribe([](float v) {
      if (SpeedControl) SpeedControl(v);
    }, this);
}

// The four events are static and outlive this component, while their handlers capture it, so they
// must be detached here.
void ToolControl::OnDestroy() {
  ResetButtons.Unsubscribe(subscriptions_[0]);
  HideResize.Unsubscribe(subscriptions_[1]);
  HideScale.Unsubscribe(subscriptions_[2]);
  HideSpeed.Unsubscribe(subscriptions_[3]);
}

void ToolControl::ResetAllButtons() {
  // Cleared apart from the rest because its signature takes a float.
  SpeedControl = nullptr;
  DestroyFigure = CopyFigure = FlipHFigure = FlipVFigure = RotateFigure = ScaleFigure = ResizeFigure = BackFromEdit =
      nullptr;
}

void ToolControl::DeleteNow() {
  // A copy: the action may clear itself through the item's deselection.
  auto action = DestroyFigure;
  Call(action);
  ResetAllButtons();
  ExitEditMode();
  Vibration::Vibrate(20);
}

void ToolControl::Destroy() {
  // Only a stored 1 skips the question; a missing key reads as 0 and opens the panel.
  if (world().store().GetInt(stored_keys::DeleteConfirmation, 0) == 1) {
    DeleteNow();
    return;
  }
  if (auto* panel = confirmationDelete.Get()) panel->SetActive(true);
  if (auto* yes = ok.Get()) {
    // Drops the handler of an earlier opening. Without this, a second opening would leave two
    // handlers and one tap would delete twice.
    yes->onClick.Clear();
    yes->onClick.Subscribe([this] {
      DeleteNow();
      // The choice is stored only once the deletion is confirmed; cancelling leaves the setting as
      // it was.
      if (auto* t = skip.Get(); t && t->isOn()) world().store().SetInt(stored_keys::DeleteConfirmation, 1);
      if (auto* panel = confirmationDelete.Get()) panel->SetActive(false);
    }, this);
  }
  if (auto* cancel = no.Get()) {
    cancel->onClick.Clear();
    cancel->onClick.Subscribe([this] {
      if (auto* panel = confirmationDelete.Get()) panel->SetActive(false);
    }, this);
  }
}

void ToolControl::Copy() {
  // The local copy keeps the callable alive even if the action rebinds or clears CopyFigure while
  // it runs.
  auto action = CopyFigure;
  Call(action);
  Vibration::Vibrate(20);
}

void ToolControl::FlipH() { Call(FlipHFigure); }
void ToolControl::FlipV() { Call(FlipVFigure); }
void ToolControl::Rotate() { Call(RotateFigure); }
void ToolControl::Scale() { Call(ScaleFigure); }
void ToolControl::Resize() { Call(ResizeFigure); }

void ToolControl::Back() {
  auto action = BackFromEdit;
  Call(action);
  ResetAllButtons();
  ExitEditMode();
}

void ToolControl::BackForProps() { Back(); }

void ToolControl::HideResizeButton(bool show) { Show(resize, show); }
void ToolControl::HideScaleButton(bool show) { Show(scale, show); }

// As with the two methods above, true shows and false hides. The slider's parent is switched, so
// whatever else sits under it follows.
void ToolControl::HideSpeedSlider(bool show, float value) {
  auto* s = speed.Get();
  if (!s) return;
  if (auto* parent = s->gameObject().parent()) parent->SetActive(show);
  s->SetValue(value);
}
