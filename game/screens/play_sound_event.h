#pragma once
// Sits on every scene's black transition overlay: its methods are the
// overlay's animation events (the cover clips end by loading the next scene).
#include "engine/core/component.h"

class PlaySoundEvent : public eng::Component {
 public:
  /// The Click[4] sound.
  void PlaySoundBtn();
  void ALoadingMain();
  void ALoadingMainCustom();
  void ALoadingHome();
  void ALoadingLobby();
  /// The overlay switches itself off at the end of a clip.
  void AADisactivegame();

  bool HandleMessage(const std::string& name) override;
};
