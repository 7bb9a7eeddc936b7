#pragma once
// The boot scene's one step: half a second of scaled time, then "Home".
#include "engine/core/component.h"
#include "engine/core/sequence.h"

class WelcomeLoading : public eng::Component {
 public:
  static constexpr float kDelay = 0.5f;
  void OnStart() override;

 private:
  eng::Sequence LoadingHome();
};
