// The lobby's room list: more rooms than its panel holds scroll by a drag
// started anywhere over the list, the last room's JOIN can then be pressed,
// and rows beyond the list's edge are neither shown nor hit.
#include "screens_fixture.h"

#include "engine/net/rooms_protocol.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_text.h"
#include "game/duel/duel_rooms.h"
#include "game/duel/lobby_main_panel.h"
#include "game/state/localization_system.h"

namespace {

struct DuelRoomList : ScreensWorld {
  LobbyMainPanel& EnterRoomList(int rooms) {
    world->AddSystem(std::make_unique<eng::UIEventSystem>(*world));  // as the app has it
    game::CreateStateSingletons(*world);
    world->LoadSceneNow("PvP");
    Frames(2);
    LobbyMainPanel& lobby = *LobbyMainPanel::Instance.Get();
    lobby.SetActivePanel("RoomListPanel");
    std::vector<eng::rooms::RoomEntry> list;
    for (int i = 0; i < rooms; ++i) list.push_back({"room " + std::to_string(i), 1, 2});
    duel::Rooms(*world).roomListUpdate.Invoke(list);
    Frames(2);
    return lobby;
  }
  eng::Rect ScreenRectOf(const std::string& name) {
    eng::GameObject* o = Object(name);
    if (!o) ADD_FAILURE() << "no " << name;
    return o ? o->GetComponent<eng::UIRect>()->screenRect() : eng::Rect{};
  }
  void Drag(eng::Vec2 from, eng::Vec2 to) {
    for (auto [kind, at] : {std::pair{eng::InputEvent::Kind::PointerDown, from},
                            {eng::InputEvent::Kind::PointerMove, (from + to) * 0.5f},
                            {eng::InputEvent::Kind::PointerMove, to},
                            {eng::InputEvent::Kind::PointerUp, to}}) {
      eng::InputEvent e;
      e.kind = kind;
      e.position = at;
      world->input.Push(e);
      Frames(1);
    }
  }
};

TEST_F(DuelRoomList, MoreRoomsThanThePanelHoldsScrollToTheLast) {
  for (eng::Vec2 screen : {eng::Vec2{1920, 1080}, eng::Vec2{1440, 1080}, eng::Vec2{2400, 1080}}) {
    SCOPED_TRACE(screen.x);
    SetUp();
    world->SetScreenSize(int(screen.x), int(screen.y));
    EnterRoomList(9);
    const eng::Rect view = ScreenRectOf("RoomListView");
    auto shown = [&](const std::string& name) {
      const eng::Rect r = ScreenRectOf(name);
      return r.min.y >= view.min.y - 0.5f && r.max.y <= view.max.y + 0.5f;
    };
    ASSERT_TRUE(shown("btnJoinRoom0"));
    ASSERT_FALSE(shown("btnJoinRoom8"));
    // The last row lies beyond the list's edge: not hit there, not listed.
    EXPECT_EQ(HitAtCentreOf("btnJoinRoom8"), nullptr);

    // A drag started between two rows, far past the end.
    const eng::Rect first = ScreenRectOf("btnJoinRoom0");
    const eng::Vec2 gap{view.Center().x, (ScreenRectOf("RoomRow0").max.y + ScreenRectOf("RoomRow1").min.y) / 2};
    Drag(gap, gap - eng::Vec2{0, 3000});
    EXPECT_TRUE(shown("btnJoinRoom8"));
    EXPECT_NEAR(ScreenRectOf("RoomRow8").max.y, view.max.y - 10 * view.Height() / 470, 1) << "stops at the last row";
    EXPECT_EQ(HitAtCentreOf("btnJoinRoom8"), Object("btnJoinRoom8"));
    EXPECT_LT(ScreenRectOf("btnJoinRoom0").max.y, first.max.y);

    // Seven rooms go in a refresh: the two left sit at the list's top again.
    std::vector<eng::rooms::RoomEntry> gone;
    for (int i = 0; i < 7; ++i) gone.push_back({"room " + std::to_string(i), 0, 2, true, true, /*removed=*/true});
    duel::Rooms(*world).roomListUpdate.Invoke(gone);
    Frames(2);
    EXPECT_TRUE(shown("btnJoinRoom0"));
    EXPECT_TRUE(shown("btnJoinRoom1"));
  }
}

}  // namespace

namespace {

// The room's title is the game's own and follows the chosen language; the
// connection line keeps its fixed English lead before the client's state.
TEST_F(DuelRoomList, TheRoomTitleFollowsTheChosenLanguage) {
  world->store().SetInt("LanguageSave", int(Language::Japanese));
  LocalizationSystem::SetCurrentLanguage();
  LobbyMainPanel& lobby = EnterRoomList(0);
  lobby.SetActivePanel("InsideRoomPanel");
  Frames(2);
  eng::GameObject* title = Object("txtRoomTitle");
  eng::GameObject* status = Object("txtConnectionStatus");
  const std::string titleText = title ? title->GetComponent<eng::UIText>()->text : "no title";
  const std::string statusText = status ? status->GetComponent<eng::UIText>()->text : "no status";
  world->store().SetInt("LanguageSave", int(Language::English));
  LocalizationSystem::SetCurrentLanguage();
  EXPECT_EQ(titleText, "ルーム");
  EXPECT_EQ(statusText.rfind("    Connection Status: ", 0), 0u) << statusText;
}

}  // namespace
