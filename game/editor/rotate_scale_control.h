#pragma once
// Makes a placed item selectable with a tap and, while it is selected,
// binds the tool bar to it and runs its handles: one rotate handle, four
// corner handles that scale it evenly and four edge handles that resize one
// side while the opposite side stays in place. Each frame the handles are
// laid out around the item so that they keep their size on screen.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {
class BoxCollider2D;
class Collider2D;
class GameObject;
class GestureRecognizer;
class LineRenderer;
class OneFingerRotateGesture;
class PanGesture;
class TapGestureRecognizer;
}  // namespace eng
class DrawRectangle;

class RotateScaleControl : public eng::Component {
 public:
  static inline eng::Event<> DeselectAll;
  static inline bool IsSelectedBlock = false;

  bool isBlock = false, isSprite = false;
  bool isCanResize = false, isCanScale = false, isCanSpeed = false;
  bool isWeapon = false, isReverse = false;
  /// The looping spin tween: its duration is the time of one spin.
  std::function<float()> spinDuration;
  std::function<void(float)> setSpinDuration;
  eng::Ref<eng::GameObject> indicator;
  eng::Vec2 minValue{0.3f, 0.3f};
  std::string destroyParticle;  ///< template name; none when empty
  eng::Ref<eng::GameObject> rotateIcon;
  std::array<eng::Ref<eng::GameObject>, 4> scaleIcon;   ///< left-top, right-top, right-bottom, left-bottom
  std::array<eng::Ref<eng::GameObject>, 4> resizeIcon;  ///< left, top, right, bottom
  eng::Ref<eng::LineRenderer> lineRenderer;
  std::array<float, 4> positionOffset{0, 0, 0, 0};
  bool scaleIconState = false, resizeIconState = false;
  eng::Ref<eng::GameObject> item;
  eng::Ref<eng::Collider2D> colliderState;
  /// Where a tap or a drag takes the item when its own box is too thin for
  /// a finger (a child with a switched-off box); none: the item's own box.
  eng::Ref<eng::GameObject> pickArea;
  /// The world point lies on the item, or on its pick area.
  bool Picks(eng::Vec2 worldPoint) const;

  /// The spin duration chosen in the editor; always finite and positive.
  float rotationSpeed() const { return rotationSpeed_; }
  void SetRotationSpeed(float seconds);

  DrawRectangle* drawRectangle() const;
  eng::BoxCollider2D* boxCollider2D() const;
  eng::Vec2 ColliderSize() const;
  bool isSelected() const { return selected_; }
  /// The rotate handle or a corner or edge handle is being dragged.
  bool HandleDragRunning() const;

  void SelectedObjectScript();
  void DeselectAllFigure();
  void EnableGesture();
  void ConfigureButtons();
  void RefreshLineRenderer(float w, float h);
  void StateIcons(std::array<eng::Ref<eng::GameObject>, 4>& icons, bool on, bool& state);

  void Tap_Updated_Panel(eng::GestureRecognizer& g);
  void RotationGestureUpdated(eng::GestureRecognizer& g);
  /// One of the eight handle drags: corners 0..3, then edges 4..7.
  void HandleUpdated(int handle, eng::GestureRecognizer& g);
  void ScaleGestureLeftTopUpdated(eng::GestureRecognizer& g) { HandleUpdated(0, g); }
  void ScaleGestureRightTopUpdated(eng::GestureRecognizer& g) { HandleUpdated(1, g); }
  void ScaleGestureRightBottomUpdated(eng::GestureRecognizer& g) { HandleUpdated(2, g); }
  void ScaleGestureLeftBottomUpdated(eng::GestureRecognizer& g) { HandleUpdated(3, g); }
  void ResizeLeftUpdated(eng::GestureRecognizer& g) { HandleUpdated(4, g); }
  void ResizeTopUpdated(eng::GestureRecognizer& g) { HandleUpdated(5, g); }
  void ResizeRightUpdated(eng::GestureRecognizer& g) { HandleUpdated(6, g); }
  void ResizeBottomUpdated(eng::GestureRecognizer& g) { HandleUpdated(7, g); }

  /// Applies a handle drag of (dx, dy) screen units (y up) to the item.
  void ApplyHandleDrag(int handle, float dx, float dy);
  /// Lays the shown handles out for the camera's size (every frame).
  void LayoutHandles();

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override { LayoutHandles(); }
  void OnDisable() override;
  void OnDestroy() override;

  std::shared_ptr<eng::OneFingerRotateGesture> rotationGesture;
  std::shared_ptr<eng::TapGestureRecognizer> tap;
  std::array<std::shared_ptr<eng::PanGesture>, 8> handleGestures;  ///< the corner drags, then the edge drags

 private:
  void BindActions();
  void HideHandles();
  void ShowOutline(bool on);
  void ApplyCorner(int corner, float a, eng::Vec2 dir);
  void ApplyEdge(int edge, float a, eng::Vec2 dir);
  void RemoveGestures(bool withTap);
  eng::GameObject& Item() const;

  float rotationSpeed_ = 1;
  bool selected_ = false;
  int deselectSubscription_ = 0;
};
