#pragma once
// What a simulated ad looks like: a full-screen panel over everything while
// a rewarded or app-open ad is "on screen", with its countdown in real
// seconds and a close button (closing early still pays a rewarded ad), and
// a strip at the top while a banner shows. Hidden when the ads are real.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
class UIText;
class World;
}  // namespace eng

class SimulatedAdOverlay : public eng::Component {
 public:
  /// Above every canvas of every scene.
  static constexpr int kSortingOrder = 1000;

  eng::Ref<eng::GameObject> fullScreen, banner;
  eng::Ref<eng::UIText> title, countdown, bannerText;

  /// The overlay's canvas and its elements under `parent`.
  static SimulatedAdOverlay* Build(eng::World& world, eng::GameObject& parent);

  void OnUpdate() override;
};
