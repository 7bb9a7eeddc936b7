#pragma once
// The editor's move tool: a one- or two-finger drag moves the item under the
// touch, only while that item's outline is on (the selected item), keeping
// the offset at which it was grabbed.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {
class Camera;
class GameObject;
class GestureRecognizer;
class PanGesture;
class Rigidbody2D;
class ShapeRenderer;
}  // namespace eng

class CustomizeControlItems : public eng::Component {
 public:
  std::vector<eng::Ref<eng::Camera>> Cameras;
  bool BringToFront = true;
  bool AllowExecutionWithAllGestures = true;
  int Mode = 1;  ///< 0: moves its own object; 1: the object the touch starts on
  bool AllowPan = true;
  std::shared_ptr<eng::PanGesture> PanGesture;
  eng::Ref<eng::Rigidbody2D> rigidBody2D;
  eng::Ref<eng::ShapeRenderer> spriteRenderer;
  eng::Ref<eng::GameObject> _transform;
  int startSortOrder = 0;
  float panZ = 0;
  eng::Vec2 panOffset;
  bool isMovable = false;

  void PanGestureUpdated(eng::GestureRecognizer& g);
  void SetStartState(eng::GestureRecognizer& g, eng::GameObject* obj, bool force);
  void ClearStartState();

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool dragging_ = false;
};
