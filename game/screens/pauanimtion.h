#pragma once
// Lets a panel's closing clip switch the panel off (the pause panel's
// "pauseoff", the end panel's "Off").
#include "engine/core/component.h"

class pauanimtion : public eng::Component {
 public:
  /// Animation event: deactivates the own object.
  void AAADisablethis();
  bool HandleMessage(const std::string& name) override;
};
