#pragma once
// The level editor's screen controller. Until the editor is in, showing its
// panels only counts the requests.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class CustomizeGUI : public eng::Component {
 public:
  static inline eng::Ref<CustomizeGUI> Instance;
  int showAllRequests = 0;

  /// The item palette and the button panel appear.
  void ShowAllPanelCustomize() { ++showAllRequests; }

  void OnCreate() override { Instance = this; }
};
