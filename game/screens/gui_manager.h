#pragma once
// The in-round controller of the level scenes: countdown, end of round,
// coin label. (This is the part the round itself needs; pause, the end panel
// and play again come with the round's screens.)
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
class UIText;
}  // namespace eng

class GUIManager : public eng::Component {
 public:
  static inline eng::Ref<GUIManager> Instance;

  eng::Ref<eng::GameObject> panelUIGPL;  ///< the pose panel
  eng::Ref<eng::UIText> txtCountdown;
  eng::Ref<eng::UIText> txtCoin;
  eng::Ref<eng::GameObject> btnEject;

  void _Countdown(const std::string& text);
  void disable_txtCountdown();
  /// End of a scored round: hides the launch controls; the try restarts.
  void OnEndGame();
  /// A round without damage: the try restarts at once.
  void _reset();
  void hideButtonEject();
  void UpdateTextCoin();

  int endGameCount = 0;  ///< for dumps: rounds ended in this scene

  void OnCreate() override;
  void OnStart() override;
};
