#pragma once
// The current mission and its banner. Until missions are in, showing the
// banner does nothing.
#include "engine/core/component.h"

class MissionManager : public eng::Component {
 public:
  void ShowMission() {}
};
