#pragma once
// The point collected coins fly to (the object tagged "CoinsFinish"): kept on
// the world point under the level's coin counter, wherever the camera looks
// and however far it has zoomed out.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Camera;
class UIRect;
}  // namespace eng

class CoinCounterTarget : public eng::Component {
 public:
  eng::Ref<eng::UIRect> counter;  ///< the coin counter on the level canvas
  eng::Ref<eng::Camera> camera;   ///< the camera that shows the level

  /// Moves the object under the counter's centre now.
  void Follow();

  void OnStart() override { Follow(); }
  /// After the camera has moved for this frame.
  void OnLateUpdate() override { Follow(); }
};
