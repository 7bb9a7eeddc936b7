#pragma once
// A duel ragdoll's name tag: the owner's nickname in the owner's player
// colour, kept on screen a little above the ragdoll, hidden while the ragdoll
// is off screen and gone once the ragdoll is.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {
class CanvasGroup;
class GameObject;
class Renderer;
class UIText;
class UIWorldAnchor;
}  // namespace eng
class PlayerManagerName;

class PlayerUIName : public eng::Component {
 public:
  /// The scene object the tags live under.
  static constexpr const char* kParentName = "CanvasFollowing";

  eng::Vec2 screenOffset{0, 30};  ///< canvas units above the ragdoll's point
  eng::Ref<eng::UIText> playerNameText;
  eng::Ref<PlayerManagerName> target;
  float characterControllerHeight = 0;
  eng::Ref<eng::GameObject> targetTransform;
  eng::Ref<eng::Renderer> targetRenderer;
  eng::Ref<eng::CanvasGroup> _canvasGroup;
  eng::Vec2 targetPosition;

  /// Points the tag at a ragdoll and writes its owner's name.
  void SetTarget(PlayerManagerName* newTarget);

  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
};

/// Whether the main camera shows any of `renderer` (a shape by its bounding
/// circle, another renderer by its object's position).
bool SeenByMainCamera(const eng::Renderer& renderer);
