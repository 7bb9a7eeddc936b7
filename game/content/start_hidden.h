#pragma once
// Switches its object off as soon as it is created, once the components
// added before it have been created: for a panel that must be there from the
// scene's start (it listens and keeps state from then on) but shows later.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace content {

class StartHidden : public eng::Component {
 public:
  void OnCreate() override { gameObject().SetActive(false); }
};

}  // namespace content
