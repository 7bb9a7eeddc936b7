#pragma once
// The scene "Refresh": a short pause, then the lobby again.
#include "engine/core/component.h"
#include "engine/core/sequence.h"

class RefeshPVP : public eng::Component {
 public:
  void OnStart() override;

 private:
  eng::Sequence StartPvPScene();
};
