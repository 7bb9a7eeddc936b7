#pragma once
// The lobby's connection-status line, refreshed every frame.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class UIText;
}

class LobbyTopPanel : public eng::Component {
 public:
  std::string connectionStatusMessage = "    Connection Status: ";
  eng::Ref<eng::UIText> ConnectionStatusText;
  void OnUpdate() override;
};
