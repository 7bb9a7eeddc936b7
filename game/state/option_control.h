#pragma once
// Opens and closes the home screen's options panel: the options button calls
// OptionShow (a second press closes it), and closing saves the panel's settings.
// The home screen's side (showing and hiding the panel, the back-key flag) is
// reached through `home`, which the home screen fills when it places the panel.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
}

class OptionControl : public eng::Component {
 public:
  struct HomeScreen {
    std::function<void()> showSettingsMap;
    std::function<void()> hideSettingsMap;
    /// Marks the back key as taken by an open home panel.
    std::function<void(bool)> setBackKeyTaken;
  };

  eng::Ref<eng::GameObject> Settings;  ///< Carries the home GameSettings.
  bool isClickOption = false;          ///< The options panel is open.
  HomeScreen home;

  void OptionShow();
  void OptionHide();
  /// Click sounds of opening (Click 0) and closing (Click 5).
  void PlaySoundShow();
  void PlaySoundHide();
};
