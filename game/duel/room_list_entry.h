#pragma once
// One open room in the lobby's list, with its join button.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class UIButton;
class UIText;
}  // namespace eng

class RoomListEntry : public eng::Component {
 public:
  eng::Ref<eng::UIText> RoomNameText;
  eng::Ref<eng::UIText> RoomPlayersText;
  eng::Ref<eng::UIButton> JoinRoomButton;
  eng::Ref<eng::UIText> JoinLabel;
  std::string roomName;

  void Initialize(const std::string& name, unsigned playerCount, unsigned playerLimit);
  void OnCreate() override;
  void OnStart() override;
};
