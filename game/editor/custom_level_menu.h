#pragma once
// The home screen's menu of saved custom levels. Until the level editor is in,
// no level can be saved, so the menu always leads to a new, empty level.
#include "engine/core/component.h"

class CustomLevelMenu : public eng::Component {
 public:
  /// The editor button and the editor-access ad: opens the editor on a new level.
  void GoCustomize();
};
