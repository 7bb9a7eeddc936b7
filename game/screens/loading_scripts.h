#pragma once
// The home screen's loading curtain: it lifts once the achievements are
// loaded (its idle clip checks at every cycle), then the start panel comes in
// with the wallet shown.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Animator;
class UIText;
}  // namespace eng
class PanelAnimator;

class LoadingScripts : public eng::Component {
 public:
  eng::Ref<eng::Animator> Loading;  ///< the curtain
  eng::Ref<PanelAnimator> _panelAnimator;  ///< the home start panel
  eng::Ref<eng::UIText> _coinTxt;

  /// "loadingpickoff": the curtain goes to its waiting loop (home created).
  void StartLoadingIn();
  /// "loadingpickon": the curtain comes back (leaving home).
  void StartLoadingOut();
  /// The start panel comes in and the coin label shows the wallet.
  void LoadingDone();
  /// Animation event of the waiting loop: "Off" once the achievements are loaded.
  void ACheckCreatDone();
  /// Animation event: the music stops.
  void AStopMusic();

  bool HandleMessage(const std::string& name) override;
};
