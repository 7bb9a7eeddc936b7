#pragma once
// The duel lobby: its five panels, the room list, the room with its player
// rows, and every notice of the rooms service while the lobby is shown.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/net/rooms_protocol.h"

namespace eng {
class GameObject;
class UIButton;
class UIImage;
class UIInputField;
class UIText;
struct RoomPlayer;
}  // namespace eng
class PlayerListEntry;
class RoomListEntry;

class LobbyMainPanel : public eng::Component {
 public:
  static inline eng::Ref<LobbyMainPanel> Instance;

  eng::Ref<eng::GameObject> LoginPanel, SelectionPanel, CreateRoomPanel, RoomListPanel, InsideRoomPanel;
  eng::Ref<eng::UIInputField> PlayerNameInput;
  eng::Ref<eng::UIInputField> RoomNameInputField;
  eng::Ref<eng::GameObject> RoomListContent;
  eng::Ref<eng::GameObject> PlayerListContent;  // the first child of InsideRoomPanel
  eng::Ref<eng::UIText> RoomStatusText;
  eng::Ref<eng::UIImage> RoomStatusImage;
  eng::Ref<eng::UIButton> StartGameButton;
  eng::Ref<eng::GameObject> LoginLoadingImg, CreateLoadingImg;
  eng::Ref<eng::UIText> RoomNullOrNotTxt;
  eng::Ref<eng::GameObject> MoreBlack;
  eng::Ref<eng::GameObject> RefeshOBJ;
  /// The row templates: build a row as child `index` of its list.
  std::function<PlayerListEntry*(eng::GameObject& parent, int index)> makePlayerRow;
  std::function<RoomListEntry*(eng::GameObject& parent, int index)> makeRoomRow;
  /// Moves a player row to slot `index` (rows follow the room's player order).
  std::function<void(eng::GameObject& row, int index)> placePlayerRow;
  bool isClickLogin = false;
  bool isClickCreateRoom = false;

  std::map<std::string, eng::rooms::RoomEntry> cachedRoomList;
  std::map<std::string, eng::Ref<RoomListEntry>> roomListEntries;
  std::map<int, eng::Ref<PlayerListEntry>> playerListEntries;

  void OnCreate() override;
  void OnDestroy() override;

  // Buttons.
  void OnLoginButtonClicked();
  void OnCreateRoomButtonClicked();
  void OnRoomListButtonClicked();
  void OnBackButtonClicked();
  void OnLeaveGameButtonClicked();
  void OnStartGameButtonClicked();
  void PlaySoundPlay();

  void SetActivePanel(const std::string& panel);
  /// Shows the start button exactly when the room can start.
  void LocalPlayerPropertiesUpdated();
  /// True on the master when both players of a full room are ready.
  bool CheckPlayersReady() const;
  /// The second row of the room (the guest's on the host's phone), if any.
  PlayerListEntry* SecondRow() const;
  /// The local player's row, if any.
  PlayerListEntry* LocalRow() const;
  std::string ActivePanel() const;

 private:
  eng::Sequence ShowRefeshBtn();
  void Subscribe();
  void OnConnected();
  void OnRoomListUpdate(const std::vector<eng::rooms::RoomEntry>& rooms);
  void ClearRoomList();
  void ForgetRoomList();
  void OnJoinedRoom();
  void OnPlayerEntered(const eng::RoomPlayer& p);
  void OnPlayerLeft(eng::RoomPlayer& p);
  void OnLeftRoom();
  void OnMasterSwitched(const eng::RoomPlayer& p);
  void OnPlayerPropertiesUpdate(const eng::RoomPlayer& p, const eng::rooms::Properties& changed);
  void AddPlayerRow(const eng::RoomPlayer& p, bool readyLookup);
  void ClearPlayerRows();
  void ApplyRoomStatus();
  void LayoutPlayerRows();
  void ShowStart(bool shown);
};
