#pragma once
// The end of a level scene's loading: the loading overlay's uncover clip
// raises these events. In the editor opened to edit, the editor panels come;
// otherwise the launch panel and the booster panel.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class Animator;
}

class loadingmain : public eng::Component {
 public:
  static constexpr float kEditorPanelsDelay = 0.3f;  ///< real seconds

  eng::Ref<eng::Animator> StartAnimator;  ///< the launch panel
  eng::Ref<eng::Animator> Booster;        ///< the booster panel
  bool isCustomize = false;               ///< this level scene is the editor

  void ALoadingEnd();
  void APlaySound();

  bool HandleMessage(const std::string& name) override;

 private:
  eng::Sequence LoadingEnd();
  eng::Sequence PlaySound();
};
