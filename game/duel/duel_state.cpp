/*
 * Builds a JSON snapshot of the duel by reading live objects and static flags. DuelState returns
 * at once when the world has no rooms system; otherwise it writes the connection and nickname,
 * then adds the room, lobby and match parts independently. Each part appears only while its source
 * exists: being in a room, a live LobbyMainPanel, a live PlayerControlManagerPVP. A reader of the
 * dump must therefore test for a key before using it. Lists are put in a fixed order where the
 * code can do so, which makes two dumps easier to compare.
 */
#include "game/duel/duel_state.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

#include "engine/core/game_object.h"
#include "engine/net/net_view.h"
#include "engine/net/rooms_system.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/canvas_group.h"
#include "game/duel/collision_control_pvp.h"
#include "game/duel/duel_rooms.h"
#include "game/duel/gui_manager_pvp.h"
#include "game/duel/manger_map_pvp.h"
#include "game/duel/player_control_manager_pvp.h"
#include "game/duel/player_movement_pvp.h"
#include "game/duel/player_show_win_lose.h"
#include "game/duel/player_ui_name.h"
#include "game/duel/stickman_config.h"
#include "game/duel/lobby_main_panel.h"
#include "game/duel/player_list_entry.h"
#include "game/duel/room_list_entry.h"
#include "game/duel/stickman_config.h"

namespace duel {

namespace {
std::string ColourName(const eng::Color& c) {
  auto byte = [](float v) { return std::to_string(int(v * 255 + 0.5f)); };
  return byte(c.r) + "," + byte(c.g) + "," + byte(c.b);
}

// The visit assigns the value in its own type, so a bool property stays a JSON bool and a number
// stays a number. Every type the variant can hold must convert to JSON, or this does not compile.
nlohmann::json PropsJson(const eng::rooms::Properties& props) {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& entry : props) {
    const std::string& key = entry.first;
    std::visit([&j, &key](const auto& v) { j[key] = v; }, entry.second);
  }
  return j;
}
}  // namespace

nlohmann::json DuelState(eng::World& world) {
  nlohmann::json j;
  // Only a world that has used the rooms service has any duel state.
  auto* system = world.GetSystem<eng::RoomsSystem>();
  // The result here is JSON null, not an empty object.
  if (!system) return j;
  eng::RoomsClient& rooms = system->client();
  j["connection"] = rooms.StateName();
  j["nickname"] = rooms.nickname();
  if (rooms.InRoom()) {
    j["room"] = rooms.roomName();
    j["open"] = rooms.roomOpen();
    j["visible"] = rooms.roomVisible();
    j["master"] = rooms.IsMaster();
    nlohmann::json players = nlohmann::json::array();
    // Players keep the client's order. "ready" repeats one property as a plain bool, while "props"
    // holds the raw set, where an unset key is simply missing.
    for (const eng::RoomPlayer& p : rooms.players())
      players.push_back({{"nickname", p.nickname},
                         {"number", p.number},
                         {"local", p.isLocal},
                         {"ready", p.GetBool(std::string(StickmanConfig::IsPlayerReadyPVP))},
                         {"props", PropsJson(p.props)}});
    j["players"] = players;
  }
  if (LobbyMainPanel* lobby = LobbyMainPanel::Instance.Get()) {
    nlohmann::json l;
    l["panel"] = lobby->ActivePanel();
    // The button counts as shown only when its parents are active too, so it reads false while the
    // room panel is hidden. The cover below reports just its own switch.
    l["startButton"] = lobby->StartGameButton && lobby->StartGameButton->gameObject().activeInHierarchy();
    l["cover"] = lobby->MoreBlack && lobby->MoreBlack->activeSelf();
    l["createGuard"] = lobby->isClickCreateRoom;
    l["statusImage"] = lobby->RoomStatusImage && lobby->RoomStatusImage->enabled() &&
                       lobby->RoomStatusImage->gameObject().activeInHierarchy();
    PlayerListEntry* own = lobby->LocalRow();
    l["notice"] = own ? own->ShownNotice() : std::string();
    nlohmann::json rows = nlohmann::json::array();
    // The map is keyed by room name, so the rows come out sorted by name whatever order the server
    // sent. A row whose object is gone is skipped.
    for (auto& [name, row] : lobby->roomListEntries)
      if (auto* r = row.Get()) rows.push_back(r->roomName + " " + (r->RoomPlayersText ? r->RoomPlayersText->text : ""));
    l["roomRows"] = rows;
    nlohmann::json playerRows = nlohmann::json::array();
    // These rows follow the actor number, the key of the map, which need not be their order on
    // screen.
    for (auto& [actor, row] : lobby->playerListEntries)
      if (auto* r = row.Get())
        playerRows.push_back({{"name", r->PlayerNameText ? r->PlayerNameText->text : ""},
                              {"readyMark", r->ReadyMarkShown()},
                              {"colour", r->PlayerNameText ? ColourName(r->PlayerNameText->color) : ""}});
    l["playerRows"] = playerRows;
    j["lobby"] = l;
  }
  if (PlayerControlManagerPVP* pcm = PlayerControlManagerPVP::Instance.Get()) {
    nlohmann::json m;
    m["launch"] = pcm->btnPlay && pcm->btnPlay->activeInHierarchy();
    // This flag and the two results below are static, so they are read without a live match screen
    // and keep their last value until something resets them.
    m["finished"] = GUIManagerPVP::isFinish;
    m["settled"] = PlayerShowWinLose::settled();
    m["whoWin"] = StickmanConfig::WHO_WIN;
    // Without a map object the key is absent, so no variant number has to stand for "none".
    if (MangerMapPVP* map = MangerMapPVP::Instance.Get()) m["mapVariant"] = map->shown;
    // The name tags, by their text (they are made in whatever order the ragdolls arrive).
    std::vector<nlohmann::json> tags;
    for (PlayerUIName* tag : world.FindObjectsOfType<PlayerUIName>()) {
      eng::UIText* text = tag->playerNameText.Get();
      eng::CanvasGroup* group = tag->_canvasGroup.Get();
      // A tag without a canvas group counts as shown when its object is active; with one, an alpha
      // of 0 also hides it.
      tags.push_back({{"text", text ? text->text : ""},
                      {"colour", text ? ColourName(text->color) : ""},
                      {"shown", tag->gameObject().activeInHierarchy() && (!group || group->alpha > 0)}});
    }
    // Tags with equal text may come out in either order, since std::sort is not stable.
    std::sort(tags.begin(), tags.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
      return a["text"].get<std::string>() < b["text"].get<std::string>();
    });
    m["nameTags"] = tags;
    // The skin each ragdoll wears, by its owner's actor: one number when every
    // part wears it, "mixed" when the parts disagree.
    nlohmann::json skins = nlohmann::json::object();
    for (PlayerAvatarLobby* part : world.FindObjectsOfType<PlayerAvatarLobby>()) {
      const std::string owner = std::to_string(part->player);
      // The first part sets the number and a differing one replaces it with "mixed". Parts wearing
      // 3, 3, 5, 3 give 3, 3, "mixed", "mixed": text never equals a number, so a later match
      // cannot undo it.
      if (!skins.contains(owner)) skins[owner] = part->applied;
      else if (skins[owner] != part->applied) skins[owner] = "mixed";
    }
    m["skins"] = skins;
    // Where each ragdoll stands, by its owner's actor, and whether it keeps
    // its pose: how far and how fast its limbs move, to the centimetre.
    nlohmann::json ragdolls = nlohmann::json::object();
    // Rounds to two decimals, so 1.234 becomes 1.23 and tiny float noise does not show up as a
    // change.
    auto cm = [](float v) { return std::round(double(v) * 100) / 100; };
    for (PlayerMovementPVP* r : world.FindObjectsOfType<PlayerMovementPVP>()) {
      // The owner's actor number is the key, so a ragdoll without a view cannot be listed.
      if (!r->syncView) continue;
      eng::Vec2 p = r->gameObject().position();
      ragdolls[std::to_string(r->syncView->ownerActor)] = {
          {"x", cm(p.x)}, {"y", cm(p.y)}, {"limbDrift", cm(r->LimbDrift())}, {"limbSpeed", cm(r->LimbSpeed())}};
    }
    m["ragdolls"] = ragdolls;
    // The rest countdown as drawn, and whether its box covers a name tag.
    std::vector<eng::Rect> tagRects;
    nlohmann::json countdown = {{"text", ""}, {"overTags", false}};
    std::optional<eng::Rect> countdownRect;
    // The boxes are only gathered here, because a tag may be listed after the countdown. The
    // overlap test has to wait until the scan is done.
    for (const eng::VisibleText& t : eng::VisibleTexts(world)) {
      if (t.name == "txtPlayerName") tagRects.push_back(t.screenRect);
      if (t.name == "txtCountdown") {
        countdown["text"] = t.text;
        countdownRect = t.screenRect;
      }
    }
    // Boxes overlap only when they cross on both axes. The comparisons are strict, so a tag ending
    // at x = 10 does not cover a countdown starting at x = 10. With no countdown visible, the
    // defaults of empty text and false remain.
    if (countdownRect)
      for (const eng::Rect& tag : tagRects)
        if (tag.min.x < countdownRect->max.x && countdownRect->min.x < tag.max.x && tag.min.y < countdownRect->max.y &&
            countdownRect->min.y < tag.max.y)
          countdown["overTags"] = true;
    m["countdown"] = countdown;
    j["match"] = m;
  }
  return j;
}

}  // namespace duel
