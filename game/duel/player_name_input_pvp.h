#pragma once
// The lobby's nickname field, remembered under "PlayerName".
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class UIInputField;
}

class PlayerNameInputPVP : public eng::Component {
 public:
  eng::Ref<eng::UIInputField> field;
  void OnStart() override;
  /// Ignored when empty; otherwise the service nickname and the stored name.
  void SetPlayerName(const std::string& text);
};
