/*
 * Drives the duel lobby from login to the start of a match. Button handlers mostly send requests
 * to the shared rooms client, and the handlers registered in Subscribe change panels and rows when
 * the answers arrive. Room rows are rebuilt from cachedRoomList, while player rows are kept by
 * actor number and placed in the room's player order. Ready and start travel as player properties:
 * a click writes one, and OnPlayerPropertiesUpdate acts on it on both phones. The start button
 * follows CheckPlayersReady, which can be true only on the master's phone.
 */
#include "game/duel/lobby_main_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/net/rooms_client.h"
#include "engine/ui/ui.h"
#include "game/content/duel/duel_settings.h"
#include "game/duel/duel_rooms.h"
#include "game/duel/player_list_entry.h"
#include "game/duel/room_list_entry.h"
#include "game/duel/stickman_config.h"
#include "game/screens/screen_sounds.h"
#include "game/state/music.h"
#include "game/state/phrase_library.h"

namespace cd = content::duel;

void LobbyMainPanel::OnCreate() {
  Instance = this;
  auto& rooms = duel::Rooms(world());
  rooms.automaticallySyncScene = true;
  cachedRoomList.clear();
  roomListEntries.clear();
  // A lobby that starts inside a room (left without leaving it) leaves it:
  // otherwise the player would haunt that room and be pulled into its match.
  if (rooms.InRoom()) rooms.LeaveRoom();
  // A connection that survived from an earlier lobby skips the login panel.
  SetActivePanel(rooms.IsConnected() ? "SelectionPanel" : "LoginPanel");
  isClickLogin = false;
  isClickCreateRoom = false;
  Subscribe();
}

void LobbyMainPanel::OnDestroy() {
  // A newer lobby may already have registered itself, so only the current one clears the
  // reference.
  if (Instance.Get() == this) Instance = nullptr;
}

void LobbyMainPanel::Subscribe() {
  auto& r = duel::Rooms(world());
  r.connected.Subscribe([this] { OnConnected(); }, this);
  r.roomListUpdate.Subscribe([this](const std::vector<eng::rooms::RoomEntry>& e) { OnRoomListUpdate(e); }, this);
  // The list shows what the server holds: the full list that follows a join
  // replaces whatever was seen before, and leaving the lobby forgets it.
  r.joinedLobby.Subscribe([this] { ForgetRoomList(); }, this);
  r.leftLobby.Subscribe([this] { ForgetRoomList(); }, this);
  r.createRoomFailed.Subscribe(
      [this](eng::rooms::FailReason) {
        SetActivePanel("SelectionPanel");
        // A failed create frees the button and stops the spinner.
        isClickCreateRoom = false;
        if (auto* o = CreateLoadingImg.Get()) o->SetActive(false);
      },
      this);
  // A failed join only goes back to the selection panel; the create guard and its spinner belong
  // to the create path above.
  r.joinRoomFailed.Subscribe([this](eng::rooms::FailReason) { SetActivePanel("SelectionPanel"); }, this);
  r.joinedRoom.Subscribe([this] { OnJoinedRoom(); }, this);
  r.playerEntered.Subscribe([this](const eng::RoomPlayer& p) { OnPlayerEntered(p); }, this);
  r.playerLeft.Subscribe([this](eng::RoomPlayer& p) { OnPlayerLeft(p); }, this);
  r.leftRoom.Subscribe([this] { OnLeftRoom(); }, this);
  r.masterSwitched.Subscribe([this](const eng::RoomPlayer& p) { OnMasterSwitched(p); }, this);
  r.playerPropertiesUpdate.Subscribe(
      [this](const eng::RoomPlayer& p, const eng::rooms::Properties& c) { OnPlayerPropertiesUpdate(p, c); }, this);
}

// Gives the first active panel in the table's order, or an empty string when none is active. The
// names are the ones SetActivePanel accepts.
std::string LobbyMainPanel::ActivePanel() const {
  const std::pair<const char*, const eng::Ref<eng::GameObject>*> panels[] = {
      {"LoginPanel", &LoginPanel},         {"SelectionPanel", &SelectionPanel}, {"CreateRoomPanel", &CreateRoomPanel},
      {"RoomListPanel", &RoomListPanel}, {"InsideRoomPanel", &InsideRoomPanel}};
  for (auto& [name, ref] : panels)
    if (auto* o = ref->Get(); o && o->activeSelf()) return name;
  return "";
}

// Switches every panel in one pass, on for the match and off for the rest, so at most one stays
// on. A name outside the table hides all five.
void LobbyMainPanel::SetActivePanel(const std::string& panel) {
  const std::pair<const char*, eng::Ref<eng::GameObject>*> panels[] = {
      {"LoginPanel", &LoginPanel},         {"SelectionPanel", &SelectionPanel}, {"CreateRoomPanel", &CreateRoomPanel},
      {"RoomListPanel", &RoomListPanel}, {"InsideRoomPanel", &InsideRoomPanel}};
  for (auto& [name, ref] : panels)
    if (auto* o = ref->Get()) o->SetActive(panel == name);
}

void LobbyMainPanel::PlaySoundPlay() { PlayClick(0); }

void LobbyMainPanel::OnLoginButtonClicked() {
  // The guard is cleared only in OnCreate, so a lobby object sends one login. ShowRefeshBtn brings
  // up RefeshOBJ after a delay.
  if (isClickLogin) return;
  PlayClick(0);
  std::string name = PlayerNameInput ? PlayerNameInput->text() : "";
  if (auto* o = LoginLoadingImg.Get()) o->SetActive(true);
  // An empty name becomes the guest prefix plus a random number, with both bounds possible.
  if (name.empty())
    name = cd::kGuestPrefix +
           std::to_string(world().random.cosmetic.RangeIntInclusive(cd::kGuestNumberMin, cd::kGuestNumberMax));
  auto& rooms = duel::Rooms(world());
  // The nickname is set before connecting, so it is in place when the connection is made.
  rooms.SetNickname(name);
  rooms.Connect(duel::ServerSettings());
  StartSequence(ShowRefeshBtn());
  isClickLogin = true;
}

eng::Sequence LobbyMainPanel::ShowRefeshBtn() {
  // The wait counts real seconds, so a changed or stopped game clock does not stretch it.
  co_await eng::WaitRealSeconds(cd::kRefreshButtonDelay);
  if (auto* o = RefeshOBJ.Get()) o->SetActive(true);
}

void LobbyMainPanel::OnConnected() {
  SetActivePanel("SelectionPanel");
  if (auto* o = LoginLoadingImg.Get()) o->SetActive(false);
}

void LobbyMainPanel::OnCreateRoomButtonClicked() {
  // Blocks a second create while one is pending. The guard is released by a failed create, by
  // leaving the room, by another player leaving, or by a new lobby; joining the room does not
  // release it.
  if (isClickCreateRoom) return;
  PlayClick(0);
  std::string name;
  if (auto* f = RoomNameInputField.Get()) {
    // The limit is set first, then the text is put through the field again and read back, so the
    // name is what the field kept under that limit.
    f->characterLimit = cd::kRoomNameCharacters;
    f->SetText(f->text());
    name = f->text();
  }
  if (auto* o = CreateLoadingImg.Get()) o->SetActive(true);
  auto& rooms = duel::Rooms(world());
  if (name.empty()) name = rooms.nickname() + cd::kRoomNameSuffix;
  rooms.CreateRoom(name, cd::kRoomMaxPlayers, true, true);
  isClickCreateRoom = true;
}

void LobbyMainPanel::OnRoomListButtonClicked() {
  auto& rooms = duel::Rooms(world());
  // The room list arrives through the lobby, so it is joined on demand; the test avoids a second
  // join when already inside.
  if (!rooms.InLobby()) rooms.JoinLobby();
  SetActivePanel("RoomListPanel");
}

void LobbyMainPanel::OnBackButtonClicked() {
  auto& rooms = duel::Rooms(world());
  if (rooms.InLobby()) rooms.LeaveLobby();
  SetActivePanel("SelectionPanel");
}

// The panel does not change here: OnLeftRoom does that once the client reports the room left.
void LobbyMainPanel::OnLeaveGameButtonClicked() { duel::Rooms(world()).LeaveRoom(); }

// Starts nothing directly. The property comes back through OnPlayerPropertiesUpdate, which checks
// the room again before it loads the match.
void LobbyMainPanel::OnStartGameButtonClicked() { duel::SetLocal(world(), StickmanConfig::IsPlayerStartPVP, true); }

PlayerListEntry* LobbyMainPanel::LocalRow() const {
  auto it = playerListEntries.find(duel::Rooms(world()).localActor());
  return it == playerListEntries.end() ? nullptr : it->second.Get();
}

// Drops the rows and the cache together. ClearRoomList alone drops just the rows, because a list
// update still needs the cache to rebuild them.
void LobbyMainPanel::ForgetRoomList() {
  ClearRoomList();
  cachedRoomList.clear();
}

void LobbyMainPanel::ClearRoomList() {
  for (auto& [name, row] : roomListEntries)
    if (auto* r = row.Get()) world().Destroy(&r->gameObject());
  roomListEntries.clear();
}

// An update is merged into the cache, and all rows are then rebuilt from it. With A and B cached,
// an update that removes B and adds an open C leaves rows for A and C. A room that closes or turns
// invisible is dropped like a removed one.
void LobbyMainPanel::OnRoomListUpdate(const std::vector<eng::rooms::RoomEntry>& rooms) {
  ClearRoomList();
  for (const auto& e : rooms) {
    if (e.removed || !e.open || !e.visible)
      cachedRoomList.erase(e.name);
    else
      cachedRoomList[e.name] = e;
  }
  int index = 0;
  if (auto* content = RoomListContent.Get(); content && makeRoomRow) {
    for (auto& [name, e] : cachedRoomList) {
      // The index is the row's slot and, after the loop, the number of rows made; 0 brings up the
      // "no rooms" phrase.
      RoomListEntry* row = makeRoomRow(*content, index++);
      row->Initialize(e.name, e.count, e.maxPlayers);
      roomListEntries[name] = row;
    }
  }
  if (auto* t = RoomNullOrNotTxt.Get()) t->text = index == 0 ? PhraseLibrary::Translate("Nownorooms") : "";
}

void LobbyMainPanel::AddPlayerRow(const eng::RoomPlayer& p, bool readyLookup) {
  auto* content = PlayerListContent.Get();
  if (!content || !makePlayerRow) return;
  // The row is not in the map yet, so the map's size is the next free slot: with one row present,
  // the new one gets 1.
  PlayerListEntry* row = makePlayerRow(*content, int(playerListEntries.size()));
  row->Initialize(p.actor, p.nickname);
  // The lookup tells an unset property from a stored false, so a player who never set it keeps the
  // look Initialize gave the row. A player who enters later is added without it, and their mark
  // comes with a property update.
  if (readyLookup && p.Get(std::string(StickmanConfig::IsPlayerReadyPVP)))
    row->SetPlayerReady(duel::GetBool(p, StickmanConfig::IsPlayerReadyPVP));
  playerListEntries[p.actor] = row;
}

void LobbyMainPanel::ClearPlayerRows() {
  for (auto& [actor, row] : playerListEntries)
    if (auto* r = row.Get()) world().Destroy(&r->gameObject());
  playerListEntries.clear();
}

// Old rows are destroyed before the room's players are added, so none from an earlier room
// remains. The client's list supplies everyone, the local player included.
void LobbyMainPanel::OnJoinedRoom() {
  SetActivePanel("InsideRoomPanel");
  if (auto* o = CreateLoadingImg.Get()) o->SetActive(false);
  ClearPlayerRows();
  auto& rooms = duel::Rooms(world());
  for (const eng::RoomPlayer& p : rooms.players()) AddPlayerRow(p, true);
  ApplyRoomStatus();
  // Both flags are written as false so that this player begins the room neither loaded nor
  // started.
  duel::SetLocal(world(), StickmanConfig::PlayerLoadedLevelPVP, false);
  duel::SetLocal(world(), StickmanConfig::IsPlayerStartPVP, false);
}

void LobbyMainPanel::OnPlayerEntered(const eng::RoomPlayer& p) {
  AddPlayerRow(p, false);
  ApplyRoomStatus();
}

// The row is destroyed and erased before the status is applied, so the remaining rows close up in
// LayoutPlayerRows.
void LobbyMainPanel::OnPlayerLeft(eng::RoomPlayer& p) {
  if (auto it = playerListEntries.find(p.actor); it != playerListEntries.end()) {
    if (auto* r = it->second.Get()) world().Destroy(&r->gameObject());
    playerListEntries.erase(it);
  }
  isClickCreateRoom = false;
  ApplyRoomStatus();
}

void LobbyMainPanel::OnLeftRoom() {
  SetActivePanel("SelectionPanel");
  isClickCreateRoom = false;
  ClearPlayerRows();
}

void LobbyMainPanel::OnMasterSwitched(const eng::RoomPlayer& p) {
  // The new master may now be allowed to start, so the button is worked out again. On other phones
  // a switch changes nothing here.
  if (p.isLocal) ShowStart(CheckPlayersReady());
}

void LobbyMainPanel::ShowStart(bool shown) {
  if (auto* b = StartGameButton.Get()) b->gameObject().SetActive(shown);
}

// Walks the room's player order, not the map's actor order. The slot number advances only for a
// row that exists, so a player without one leaves no gap: if the first of two has no row, the
// second takes slot 0.
void LobbyMainPanel::LayoutPlayerRows() {
  if (!placePlayerRow) return;
  int index = 0;
  for (const eng::RoomPlayer& p : duel::Rooms(world()).players()) {
    auto it = playerListEntries.find(p.actor);
    if (it == playerListEntries.end()) continue;
    if (auto* row = it->second.Get()) placePlayerRow(row->gameObject(), index++);
  }
}

// Run after a join, an entry or a departure. Exactly two players give the ready phrase and a
// possible start button; any other count hides the button, shows the waiting phrase and turns the
// status image off.
void LobbyMainPanel::ApplyRoomStatus() {
  LayoutPlayerRows();
  if (duel::Rooms(world()).players().size() == 2) {
    ShowStart(CheckPlayersReady());
    if (auto* t = RoomStatusText.Get()) t->text = PhraseLibrary::Translate("READYBefore");
  } else {
    ShowStart(false);
    if (auto* t = RoomStatusText.Get()) t->text = PhraseLibrary::Translate("WAIT");
    if (auto* i = RoomStatusImage.Get()) i->SetEnabled(false);
  }
}

bool LobbyMainPanel::CheckPlayersReady() const {
  auto& rooms = duel::Rooms(world());
  // A match needs two players: a master left alone after a switch cannot start one.
  if (!rooms.IsMaster() || rooms.players().size() != 2) return false;
  // A player whose ready property is unset counts as not ready, because GetBool falls back to
  // false.
  for (const eng::RoomPlayer& p : rooms.players())
    if (!duel::GetBool(p, StickmanConfig::IsPlayerReadyPVP)) return false;
  return true;
}

void LobbyMainPanel::LocalPlayerPropertiesUpdated() { ShowStart(CheckPlayersReady()); }

// Uses the second place in the client's player list, not the second key of the map, and gives null
// when that player has no row.
PlayerListEntry* LobbyMainPanel::SecondRow() const {
  const auto& players = duel::Rooms(world()).players();
  if (players.size() < 2) return nullptr;
  auto it = playerListEntries.find(players[1].actor);
  return it == playerListEntries.end() ? nullptr : it->second.Get();
}

// Goes through the changes twice. Ready marks and the start button are settled first, then a start
// is handled, so an update carrying both does not depend on the order of its keys.
void LobbyMainPanel::OnPlayerPropertiesUpdate(const eng::RoomPlayer& p, const eng::rooms::Properties& changed) {
  auto row = playerListEntries.find(p.actor);
  const bool hasRow = row != playerListEntries.end() && row->second;
  for (const auto& [key, value] : changed) {
    if (key == StickmanConfig::IsPlayerReadyPVP && hasRow)
      if (auto* b = std::get_if<bool>(&value)) {
        row->second->SetPlayerReady(*b);
        // The opponent turning ready is also passed to the local player's own row; the local
        // player's own change is not.
        if (*b && !p.isLocal)
          if (PlayerListEntry* own = LocalRow()) own->OpponentReady();
      }
  }
  ShowStart(CheckPlayersReady());
  for (const auto& [key, value] : changed) {
    auto* start = std::get_if<bool>(&value);
    // Skips other keys, values that are not bools, and players who have no row here.
    if (key != StickmanConfig::IsPlayerStartPVP || !start || !hasRow) continue;
    auto& rooms = duel::Rooms(world());
    // Only the master's start counts; a start from the other phone is ignored.
    if (p.actor != rooms.masterActor()) continue;
    // A start taken back, or the false written on joining, lowers the cover.
    if (!*start) {
      if (auto* o = MoreBlack.Get()) o->SetActive(false);
      continue;
    }
    // Only the master's own phone checks again, since CheckPlayersReady is false on the guest's.
    // The false written here arrives as another update and takes the branch above.
    if (p.isLocal && !CheckPlayersReady()) {
      // The room changed under the click: take the start back on both phones.
      duel::SetLocal(world(), StickmanConfig::IsPlayerStartPVP, false);
      continue;
    }
    if (Music::instance)
      if (auto* src = Music::instance->musicAudioSource.Get()) src->Stop();
    if (auto* o = MoreBlack.Get()) o->SetActive(true);
    // Both phones stop the music and raise the cover, but only the master clears the room's flags
    // and then loads the level. The guest makes no load call here and relies on
    // automaticallySyncScene, set in OnCreate, to follow.
    if (p.isLocal) {
      rooms.SetRoomFlags(false, false);
      rooms.LoadLevel("PvPMain");
    }
  }
}
