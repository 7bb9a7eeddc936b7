#pragma once
// Loads the home settings panel's working copy before its first frame.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class GameSettings;

class MoZaebitSalvarile : public eng::Component {
 public:
  eng::Ref<GameSettings> Settings;

  void OnStart() override;
};
