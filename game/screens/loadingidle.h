#pragma once
// An idle loading indicator: shown and hidden by buttons or events.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Animator;
}

class loadingidle : public eng::Component {
 public:
  eng::Ref<eng::Animator> idleMain;  ///< triggers "idleon", "idleoff"
  void Show();
  void Hide();
  /// "Show" and "Hide" also come as animation events (the home curtain's).
  bool HandleMessage(const std::string& name) override;
};
