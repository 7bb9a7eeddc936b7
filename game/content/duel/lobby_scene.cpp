/*
 * Builds two scenes: the duel lobby and the small scene that only hosts RefeshPVP. The lobby has
 * five panels on one canvas (login, selection, create room, room list, inside a room), and this
 * code creates the widgets, stores them in the fields of LobbyMainPanel and GUIPvPManager, and
 * forwards button clicks to those two. Both are created before the panels because the click
 * handlers capture them. Rows for rooms and players are not built up front: LobbyMainPanel
 * receives functions that make or place one row by index. A second canvas with a higher order
 * holds the black covers.
 */
#include "game/content/duel/lobby_scene.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/content/duel/lobby_shop.h"
#include "game/content/list_height.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/notification_banner_ui.h"
#include "game/content/overlay_animations.h"
#include "game/content/ui_kit.h"
#include "game/duel/gui_pvp_manager.h"
#include "game/duel/lobby_main_panel.h"
#include "game/duel/lobby_top_panel.h"
#include "game/duel/player_list_entry.h"
#include "game/duel/player_name_input_pvp.h"
#include "game/duel/refesh_pvp.h"
#include "game/duel/room_list_entry.h"
#include "game/content/panel_animations.h"
#include "game/screens/play_sound_event.h"

namespace content {

namespace {

// Shared by MakePanel and the inside-room panel, so the five panels have the same frame. The
// offsets of the room list's view are worked out against its height of 760.
constexpr eng::Vec2 kPanelSize{1300, 760};
// Used by player rows and room rows alike, each adding its own gap: 20 between players, 16 between
// rooms. The list positions are derived from it, so a change moves both lists.
constexpr float kRowHeight = 120;
constexpr int kOverlayCanvasOrder = 100;
constexpr eng::Color kCover{0, 0, 0, 1};

// Returns the holder, not the visible box. Callers add their widgets beside the box, and switching
// the holder off hides the box, the title and those widgets together.
eng::GameObject* MakePanel(eng::World& w, eng::GameObject* parent, const std::string& name, const char* titleKey) {
  auto* holder = MakeRect(w, parent, name, Anchor::At(0.5f, 0.45f), {0, 0}, kPanelSize);
  auto* box = MakeImage(w, holder, name + "Box", Anchor::Stretch(), {0, 0}, {0, 0}, palette::kPanel);
  box->shape = eng::ImageShape::RoundedRectangle;
  box->cornerRadius = 40;
  MakeLocalizedLabel(w, holder, name + "Title", Anchor::At(0.5f, 1), {0, -70}, {1100, 90}, titleKey, 60, palette::kGold);
  return holder;
}

// The input component sits on the background image, so text and hint have raycasts off and a click
// anywhere on the field reaches it. Both are stretched with a size of -40, which makes them 40
// narrower than the field and keeps letters off the rounded ends.
eng::UIInputField* MakeField(eng::World& w, eng::GameObject* parent, const std::string& name, eng::Vec2 pos,
                             const char* hintKey) {
  auto* bg = MakeImage(w, parent, name, Anchor::At(0.5f, 0.5f), pos, {800, 110}, eng::Color(1, 1, 1, 0.92f));
  bg->shape = eng::ImageShape::RoundedRectangle;
  auto* field = bg->gameObject().AddComponent<eng::UIInputField>();
  auto* text = MakeLabel(w, &bg->gameObject(), name + "Text", Anchor::Stretch(), {0, 0}, {-40, 0}, "", 52,
                         eng::Color(0.1f, 0.1f, 0.1f, 1));
  auto* placeholder = MakeLocalizedLabel(w, &bg->gameObject(), name + "Hint", Anchor::Stretch(), {0, 0}, {-40, 0},
                                         hintKey, 48, eng::Color(0.45f, 0.45f, 0.45f, 1));
  text->raycastTarget = placeholder->raycastTarget = false;
  field->SetTextComponent(text);
  field->SetPlaceholder(placeholder);
  return field;
}

// Starts inactive and takes no clicks; the caller stores the returned object in a LobbyMainPanel
// field.
eng::GameObject* MakeSpinner(eng::World& w, eng::GameObject* parent, const std::string& name, eng::Vec2 pos) {
  auto* s = MakeImage(w, parent, name, Anchor::At(0.5f, 0.5f), pos, {80, 80}, palette::kGold);
  s->shape = eng::ImageShape::Circle;
  s->raycastTarget = false;
  s->gameObject().SetActive(false);
  return &s->gameObject();
}

// Offset from the top edge of the parent, so y falls as the index grows: row 0 is at -270, row 1
// at -410. The first 270 units leave space for the room's title and status line.
eng::Vec2 PlayerRowPosition(int index) { return {0, -270 - index * (kRowHeight + 20)}; }

// Builds one row and returns its component. entry is filled inside the builder function and used
// right after Build, so this relies on Build running that function before it returns. The notice
// animator and text are shared: each row gets the same pair.
PlayerListEntry* MakePlayerRow(eng::World& w, eng::GameObject& parent, int index, eng::Animator* notice,
                               eng::UIText* noticeText) {
  PlayerListEntry* entry = nullptr;
  w.Build(
      "PlayerRow" + std::to_string(index),
      [&](eng::GameObject& row) {
        row.layer = 5;
        auto* r = row.AddComponent<eng::UIRect>();
        r->anchorMin = r->anchorMax = {0.5f, 1};
        r->anchoredPosition = PlayerRowPosition(index);
        r->sizeDelta = {1100, kRowHeight};
        auto* bg = MakeImage(w, &row, "PlayerRowBg", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(1, 1, 1, 0.12f));
        bg->shape = eng::ImageShape::RoundedRectangle;
        auto* swatch = MakeImage(w, &row, "PlayerSwatch", Anchor::At(0, 0.5f), {60, 0}, {60, 60}, eng::Color::Black());
        swatch->shape = eng::ImageShape::Circle;
        auto* name = MakeLabel(w, &row, "txtPlayerName", Anchor::At(0, 0.5f), {340, 0}, {480, 90}, "", 52);
        name->alignment = eng::TextAlign::Left;
        auto* mark = MakeImage(w, &row, "PlayerReadyMark", Anchor::At(1, 0.5f), {-420, 0}, {60, 60}, palette::kGreen);
        mark->shape = eng::ImageShape::Circle;
        auto* ready = MakeButton(w, &row, "btnReady", Anchor::At(1, 0.5f), {-180, 0}, {320, 96}, "", palette::kOrange, 44);
        entry = row.AddComponent<PlayerListEntry>();
        entry->PlayerNameText = name;
        entry->spr = swatch;
        entry->PlayerReadyButton = ready;
        // Takes the button's first child as its caption, so this depends on MakeButton adding the
        // label before anything else.
        entry->PlayerReadyLabel = ready->gameObject().GetChild(0)->GetComponent<eng::UIText>();
        entry->PlayerReadyImage = mark;
        entry->Notifi = notice;
        entry->NotifiText = noticeText;
      },
      &parent);
  // Comes after Build so that the name, button, label and mark are already in the entry when the
  // state is first set.
  entry->SetPlayerReady(false);
  return entry;
}

// Works like MakePlayerRow, but leaves name and count empty and attaches no click handler; the
// button and its label are handed to RoomListEntry instead.
RoomListEntry* MakeRoomRow(eng::World& w, eng::GameObject& parent, int index) {
  RoomListEntry* entry = nullptr;
  w.Build(
      "RoomRow" + std::to_string(index),
      [&](eng::GameObject& row) {
        row.layer = 5;
        auto* r = row.AddComponent<eng::UIRect>();
        r->anchorMin = r->anchorMax = {0.5f, 1};
        // Rows are 136 apart: index 0 at -70, 1 at -206, 2 at -342. With a height of 120 around
        // its centre, the first row starts 10 below the top of the content.
        r->anchoredPosition = {0, -70 - index * (kRowHeight + 16)};
        r->sizeDelta = {1100, kRowHeight};
        auto* bg = MakeImage(w, &row, "RoomRowBg", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(1, 1, 1, 0.12f));
        bg->shape = eng::ImageShape::RoundedRectangle;
        auto* name = MakeLabel(w, &row, "txtRoomName", Anchor::At(0, 0.5f), {300, 0}, {540, 90}, "", 48);
        name->alignment = eng::TextAlign::Left;
        auto* count = MakeLabel(w, &row, "txtRoomPlayers", Anchor::At(1, 0.5f), {-400, 0}, {140, 90}, "", 48);
        // The index is part of the name, so the join buttons of different rows can be told apart.
        auto* join = MakeButton(w, &row, "btnJoinRoom" + std::to_string(index), Anchor::At(1, 0.5f), {-170, 0},
                                {260, 96}, "JOIN", palette::kGreen, 44);
        entry = row.AddComponent<RoomListEntry>();
        entry->RoomNameText = name;
        entry->RoomPlayersText = count;
        entry->JoinRoomButton = join;
        entry->JoinLabel = join->gameObject().GetChild(0)->GetComponent<eng::UIText>();
      },
      &parent);
  return entry;
}

}  // namespace

// The order matters in places: the managers come before the handlers that capture them, the coin
// box before the shop that is given it, and the five panels before the list that collects them.
void BuildLobbyScene(eng::World& w) {
  auto* camObj = w.CreateObject("Main Camera");
  camObj->tag = "MainCamera";
  camObj->AddComponent<eng::Camera>()->backgroundColor = eng::Color(0.12f, 0.16f, 0.26f, 1);

  auto* canvas = MakeCanvas(w, "LobbyCanvas", 0);
  auto* gui = w.CreateObject("GUIPvPManager")->AddComponent<GUIPvPManager>();
  auto* lobby = w.CreateObject("LobbyMainPanel")->AddComponent<LobbyMainPanel>();

  auto* status = MakeLabel(w, canvas, "txtConnectionStatus", Anchor::At(0, 1), {560, -50}, {1100, 70}, "", 38);
  status->alignment = eng::TextAlign::Left;
  status->raycastTarget = false;
  w.CreateObject("LobbyTopPanel")->AddComponent<LobbyTopPanel>()->ConnectionStatusText = status;

  auto* coinBox = MakeImage(w, canvas, "CoinBox", Anchor::At(1, 1), {-230, -70}, {380, 90}, palette::kPanel);
  coinBox->shape = eng::ImageShape::RoundedRectangle;
  auto* coinIcon = MakeImage(w, &coinBox->gameObject(), "CoinIcon", Anchor::At(0, 0.5f), {50, 0}, {60, 60}, palette::kGold);
  coinIcon->shape = eng::ImageShape::Circle;
  gui->txtCoin = MakeLabel(w, &coinBox->gameObject(), "txtLobbyCoin", Anchor::Stretch(), {30, 0}, {-80, 0}, "", 48);

  auto* home = MakeLocalizedButton(w, canvas, "btnBackHome", Anchor::At(0, 0), {170, 90}, {280, 100}, "common_main_menu",
                                   palette::kBlue, 40);
  // The handler captures gui as a bare pointer, so it must not run after gui is gone; gui is also
  // passed to Subscribe along with it. The other handlers in this scene follow the same pattern
  // with lobby.
  home->onClick.Subscribe([gui] { gui->BackHomeScene(); }, gui);
  auto* refresh = MakeLocalizedButton(w, canvas, "btnRefresh", Anchor::At(1, 0), {-170, 90}, {280, 100}, "lobby_refresh",
                                      palette::kBlue, 44);
  refresh->onClick.Subscribe([gui] { gui->RefeshBtn(); }, gui);
  // Both managers point to the same refresh button, so a change of its active state by one is seen
  // by the other.
  gui->RefeshOBJ = &refresh->gameObject();
  lobby->RefeshOBJ = &refresh->gameObject();

  // Login.
  auto* login = MakePanel(w, canvas, "LoginPanel", "home_duel");
  auto* nameField = MakeField(w, login, "inputPlayerName", {0, 60}, "lobby_nickname");
  // The same input field goes to PlayerNameInputPVP here and to LobbyMainPanel below, so both work
  // on one text.
  w.CreateObject("PlayerNameInput")->AddComponent<PlayerNameInputPVP>()->field = nameField;
  auto* btnLogin = MakeLocalizedButton(w, login, "btnLogin", Anchor::At(0.5f, 0.5f), {0, -150}, {420, 120},
                                       "lobby_connect", palette::kGreen, 50);
  btnLogin->onClick.Subscribe([lobby] { lobby->OnLoginButtonClicked(); }, lobby);
  lobby->LoginPanel = login;
  lobby->PlayerNameInput = nameField;
  // Stands to the right of the login button: the button reaches 210 from the centre, and the 80
  // wide spinner begins at 260.
  lobby->LoginLoadingImg = MakeSpinner(w, login, "LoginLoadingImg", {300, -150});

  // Selection.
  auto* selection = MakePanel(w, canvas, "SelectionPanel", "home_duel");
  // Its click handler is attached further down, next to the create panel that it opens.
  auto* create = MakeLocalizedButton(w, selection, "btnCreateRoomPanel", Anchor::At(0.5f, 0.5f), {0, 60}, {560, 130},
                                     "lobby_create_room", palette::kGreen, 50);
  auto* list = MakeLocalizedButton(w, selection, "btnRoomList", Anchor::At(0.5f, 0.5f), {0, -120}, {560, 130},
                                   "lobby_room_list", palette::kOrange, 50);
  list->onClick.Subscribe([lobby] { lobby->OnRoomListButtonClicked(); }, lobby);
  lobby->SelectionPanel = selection;

  // Create.
  auto* createPanel = MakePanel(w, canvas, "CreateRoomPanel", "lobby_create_room");
  lobby->RoomNameInputField = MakeField(w, createPanel, "inputRoomName", {0, 60}, "lobby_room_name");
  auto* btnCreate = MakeLocalizedButton(w, createPanel, "btnCreateRoom", Anchor::At(0.5f, 0.5f), {160, -150},
                                        {420, 120}, "lobby_create", palette::kGreen, 50);
  btnCreate->onClick.Subscribe([lobby] { lobby->OnCreateRoomButtonClicked(); }, lobby);
  auto* createBack = MakeLocalizedButton(w, createPanel, "btnCreateBack", Anchor::At(0.5f, 0.5f), {-300, -150},
                                         {300, 120}, "common_back", palette::kBlue, 50);
  // The panel is chosen by a string that equals the object name given to MakePanel above. When
  // renaming a panel, look at these strings too.
  createBack->onClick.Subscribe([lobby] { lobby->SetActivePanel("SelectionPanel"); }, lobby);
  lobby->CreateRoomPanel = createPanel;
  lobby->CreateLoadingImg = MakeSpinner(w, createPanel, "CreateLoadingImg", {460, -150});
  create->onClick.Subscribe(
      [lobby] {
        lobby->PlaySoundPlay();
        lobby->SetActivePanel("CreateRoomPanel");
      },
      lobby);

  // Room list.
  auto* listPanel = MakePanel(w, canvas, "RoomListPanel", "lobby_room_list");
  // More rooms than the panel holds scroll: the rows hang from the top of
  // a content that grows with them, inside a view that cuts them off
  // between the title and the back button.
  auto* listView = MakeRect(w, listPanel, "RoomListView", Anchor::Stretch(), {0, 5}, {0, -290});
  auto* listScroll = listView->AddComponent<eng::UIScrollView>();
  listScroll->horizontal = false;
  auto* listContent = MakeRect(w, listView, "RoomListContent", Anchor::At(0.5f, 1), {0, 0}, {0, 0});
  auto* listRect = listContent->GetComponent<eng::UIRect>();
  // Widens the point anchor to the full width of the view while keeping it at the top edge.
  listRect->anchorMin.x = 0;
  listRect->anchorMax.x = 1;
  // With the pivot on the top edge, added height extends the content downwards and the first row
  // keeps its place.
  listRect->pivot = {0.5f, 1};
  listScroll->SetContent(listRect);
  auto* listHeight = listContent->AddComponent<ListHeight>();
  // Matches the gap of 10 above the first row, so the list ends with the same space it starts
  // with.
  listHeight->bottomMargin = 10;
  listHeight->scroll = listScroll;
  lobby->RoomListContent = listContent;
  // A child of the panel and not of the scrolled content, so it stays centred whatever the scroll
  // position.
  lobby->RoomNullOrNotTxt = MakeLabel(w, listPanel, "txtNoRooms", Anchor::At(0.5f, 0.5f), {0, 0}, {1000, 90}, "", 48);
  auto* listBack = MakeLocalizedButton(w, listPanel, "btnRoomListBack", Anchor::At(0.5f, 0), {0, 90}, {300, 110},
                                       "common_back", palette::kBlue, 50);
  listBack->onClick.Subscribe([lobby] { lobby->OnBackButtonClicked(); }, lobby);
  lobby->RoomListPanel = listPanel;
  // Keeps a reference to the world, so the function may only be called while the world exists. The
  // caller supplies the parent and the index that sets the row's place and names.
  lobby->makeRoomRow = [&w](eng::GameObject& parent, int index) { return MakeRoomRow(w, parent, index); };

  // Inside a room: the player list first, its header first inside it.
  auto* room = MakeRect(w, canvas, "InsideRoomPanel", Anchor::At(0.5f, 0.45f), {0, 0}, kPanelSize);
  auto* players = MakeRect(w, room, "PlayerListContent", Anchor::Stretch(), {0, 0}, {0, 0});
  auto* header = MakeImage(w, players, "RoomHeader", Anchor::Stretch(), {0, 0}, {0, 0}, palette::kPanel);
  header->shape = eng::ImageShape::RoundedRectangle;
  header->cornerRadius = 40;
  MakeLocalizedLabel(w, &header->gameObject(), "txtRoomTitle", Anchor::At(0.5f, 1), {0, -70}, {1100, 90}, "lobby_room", 60,
                     palette::kGold);
  lobby->RoomStatusText = MakeLabel(w, &header->gameObject(), "txtRoomStatus", Anchor::At(0.5f, 1), {0, -150},
                                    {1100, 70}, "", 46);
  lobby->RoomStatusImage = MakeImage(w, &header->gameObject(), "RoomStatusImage", Anchor::At(0.5f, 1), {-420, -150},
                                     {50, 50}, palette::kGold);
  // Off from the start: the room's status rule only ever switches it off, so
  // a guest who joins a full room would otherwise see a bare square there.
  lobby->RoomStatusImage->SetEnabled(false);
  lobby->PlayerListContent = players;
  auto* start = MakeLocalizedButton(w, room, "btnStartGame", Anchor::At(0.5f, 0), {220, 100}, {380, 120}, "lobby_start",
                                    palette::kGreen, 50);
  start->onClick.Subscribe([lobby] { lobby->OnStartGameButtonClicked(); }, lobby);
  lobby->StartGameButton = start;
  auto* leave = MakeLocalizedButton(w, room, "btnLeaveRoom", Anchor::At(0.5f, 0), {-220, 100}, {380, 120},
                                    "lobby_leave_room", palette::kRed, 44);
  leave->onClick.Subscribe([lobby] { lobby->OnLeaveGameButtonClicked(); }, lobby);
  lobby->InsideRoomPanel = room;

  // The room's notice banner.
  NotificationBannerUI notice =
      MakeNotificationBanner(w, room, "Notification", Anchor::At(0.5f, 0), {0, 250}, {1000, 100}, 40, "txtRoomNotice");
  // The two pointers are copied out so that the function below can capture them by value; notice
  // itself is a local that ends with this call.
  eng::Animator* notiAnimator = notice.animator;
  eng::UIText* notiText = notice.text;
  lobby->makePlayerRow = [&w, notiAnimator, notiText](eng::GameObject& parent, int index) {
    return MakePlayerRow(w, parent, index, notiAnimator, notiText);
  };

  // Uses the same formula as a new row, so a row that moves up after someone leaves lands exactly
  // where a fresh one would: from index 1 to 0 it goes from -410 to -270.
  lobby->placePlayerRow = [](eng::GameObject& row, int index) {
    if (auto* r = row.GetComponent<eng::UIRect>()) r->anchoredPosition = PlayerRowPosition(index);
  };

  // Filled once the five panels exist. A new lobby panel has to be added here as well as to its
  // own LobbyMainPanel field.
  gui->Panels = {login, selection, createPanel, listPanel, room};
  BuildLobbyCharacterShop(w, *canvas, coinBox->gameObject(), *gui);

  // Order 100 against the lobby canvas's 0 puts the covers above the panels. The safe area is not
  // applied, so the black reaches the screen's edges.
  auto* overlay = MakeCanvas(w, "OverlayCanvas", kOverlayCanvasOrder, /*fitSafeArea=*/false);
  auto* black = MakeImage(w, overlay, "MoreBlack", Anchor::Stretch(), {0, 0}, {0, 0}, kCover);
  // This cover is fully opaque, so it has to start inactive or it would hide the lobby from the
  // first frame.
  black->gameObject().SetActive(false);
  lobby->MoreBlack = &black->gameObject();
  // Unlike MoreBlack, this cover stays active but starts with alpha 0, and raycasts are off so
  // that clicks pass through to the lobby beneath it.
  auto* homeBlack = MakeImage(w, overlay, "MoreBlackHome", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0, 0, 0, 0));
  homeBlack->raycastTarget = false;
  homeBlack->gameObject().AddComponent<PlaySoundEvent>();
  gui->MoreBlackHome = AddCoverOverlayAnimator(homeBlack->gameObject(), *homeBlack, {{"On", "ALoadingHome"}});
}

// Has no canvas or widgets: the black camera gives an empty screen while the RefeshPVP component
// does the scene's work.
void BuildRefreshScene(eng::World& w) {
  auto* camObj = w.CreateObject("Main Camera");
  camObj->tag = "MainCamera";
  camObj->AddComponent<eng::Camera>()->backgroundColor = eng::Color::Black();
  w.CreateObject("RefeshPVP")->AddComponent<RefeshPVP>();
}

}  // namespace content
