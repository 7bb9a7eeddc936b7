#pragma once
// One player's row inside a duel room: the name in the colour of the
// player's number, the ready mark, and (on the local row) the ready toggle.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Animator;
class GameObject;
class UIButton;
class UIImage;
class UIText;
}  // namespace eng

class PlayerListEntry : public eng::Component {
 public:
  eng::Ref<eng::UIText> PlayerNameText;
  eng::Ref<eng::UIImage> spr;  // the row's colour swatch
  eng::Ref<eng::UIButton> PlayerReadyButton;
  eng::Ref<eng::UIText> PlayerReadyLabel;  // the ready button's child text
  eng::Ref<eng::UIImage> PlayerReadyImage;
  eng::Ref<eng::Animator> Notifi;
  eng::Ref<eng::UIText> NotifiText;
  int ownerId = 0;
  bool isPlayerReady = false;
  std::string waitClient, waitHost, waitComponent;

  void Initialize(int actorNumber, const std::string& nickname);
  void SetPlayerReady(bool ready);
  bool ReadyMarkShown() const;
  /// Takes down the host's "waiting for the opponent" notice: the opponent is ready.
  void OpponentReady();
  /// The notice's text while it shows, else empty.
  std::string ShownNotice() const;

  void OnEnable() override;
  void OnStart() override;

 private:
  void OnReadyToggle();
  void ShowNotice(const std::string& text);
  void ApplyNumberColour();
  int numbersSubscription_ = 0;
};
