/*
 * Runs one phone's side of the match on flags kept in the player properties: loaded, set in
 * OnStart, and ended, set by the ragdoll at rest. OnProperties and CheckLoadedPlayer act once the
 * listed players all have them. A press runs the power bar in OnUpdate and the release launches
 * the ragdoll. StartFinish then has the ragdoll publish its scores, and CheckEndOfGame waits for
 * them, picks the winner and hands the result back to the ragdoll. The stored CurrntPVP steers the
 * ending: 2 means the opponent is here, 1 leads to the broken result.
 */
#include "game/duel/player_control_manager_pvp.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/net/rooms_system.h"
#include "engine/physics/physics2d.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui.h"
#include "game/content/duel/duel_settings.h"
#include "game/duel/duel_rooms.h"
#include "game/duel/duel_stake.h"
#include "game/duel/gui_manager_pvp.h"
#include "game/duel/manger_map_pvp.h"
#include "game/duel/player_movement_pvp.h"
#include "game/duel/player_show_win_lose.h"
#include "game/duel/stickman_config.h"
#include "game/play/camera/camera_control.h"
#include "game/play/direction_add_force.h"
#include "game/play/fx.h"
#include "game/screens/screen_sounds.h"
#include "game/state/bad_logic.h"
#include "game/state/fx_sound.h"
#include "game/state/phrase_library.h"
#include "game/state/stored_keys.h"

namespace {
constexpr float kStartHeight = 8.86f;
// Applied to the arrow's power on the master, which starts from position2: a power of 200 becomes
// 210.
constexpr float kMasterPowerFactor = 1.05f;
constexpr float kResultDelay = 1.5f;   // scaled seconds after all rest
constexpr float kResultTimeout = 10;   // scaled seconds without both final scores: broken
constexpr eng::Color kAloneTitle{255 / 255.f, 235 / 255.f, 4 / 255.f, 1};

// Clears ok when the key is missing or holds another type and never sets it back, so one flag can
// cover several reads in a row. The 0 returned in that case is only a filler.
int32_t IntOf(const eng::RoomPlayer& p, std::string_view key, bool& ok) {
  const eng::rooms::Value* v = p.Get(std::string(key));
  if (!v || !std::holds_alternative<int32_t>(*v)) {
    ok = false;
    return 0;
  }
  return std::get<int32_t>(*v);
}
}  // namespace

// The ragdoll publishes its four rows first, then TotalSco, and score last, so score equal to
// TotalSco marks the set as complete. With TotalSco at 1200 and score still 0 the result is not
// present; once score reads 1200 it is.
FinalScore ReadFinalScore(const eng::RoomPlayer& p) {
  FinalScore f;
  bool ok = true;
  const int32_t total = IntOf(p, StickmanConfig::TotalSco, ok);
  const int32_t score = IntOf(p, StickmanConfig::score, ok);
  if (!ok || score != total) return f;
  f.present = true;
  f.score = score;
  bool rowsOk = true;
  // Summed in 64 bits, because four published int32 values can overflow 32. Rows of 500, 300, 200
  // and 200 match a total of 1200; a missing row clears rowsOk and fails the check whatever the
  // sum.
  int64_t rows = int64_t(IntOf(p, StickmanConfig::DamageSco, rowsOk)) + IntOf(p, StickmanConfig::AirSco, rowsOk) +
                 IntOf(p, StickmanConfig::FlipSco, rowsOk) + IntOf(p, StickmanConfig::BoneSco, rowsOk);
  f.valid = rowsOk && rows == total && total >= 0 && total < kScoreCeiling;
  return f;
}

WinnerPick PickWinner(const std::vector<eng::RoomPlayer>& players) {
  WinnerPick pick;
  // Starting below zero lets a score of 0 win, and also a player whose score is not in, since that
  // reads as 0. Two players at 0 give the first one listed; an empty list leaves actor at 0.
  int32_t best = -1;
  for (const eng::RoomPlayer& p : players) {
    FinalScore f = ReadFinalScore(p);
    // One missing or inconsistent score marks the whole pick, but the comparison goes on, so there
    // is still a name to store.
    if (!f.present || !f.valid) pick.trusted = false;
    if (f.score > best) {
      best = f.score;
      pick.actor = p.actor;
      pick.nickname = p.nickname;
    }
  }
  return pick;
}

void PlayerControlManagerPVP::OnCreate() {
  if (auto* c = CameraView.Get()) c->SetActive(false);
  Instance = this;
  // Static, so it outlives the scene: a winner left from the last match would otherwise still be
  // there for FinishResult to compare with the local actor.
  winnerActor = 0;
  PlayerShowWinLose::ResetMatch();
  // Each phone draws its own index, but only the master's is used, because OnStart calls SpawnMap
  // on the master alone.
  if (!Maps.empty()) isMap = world().random.gameplay.RangeInt(0, int(Maps.size()));
  eng::Physics2D::IgnoreLayerCollision(0, 0, false);
  eng::RoomsClient& rooms = duel::Rooms(world());
  rooms.playerPropertiesUpdate.Subscribe(
      [this](const eng::RoomPlayer& p, const eng::rooms::Properties& changed) { OnProperties(p, changed); }, this);
  rooms.playerLeft.Subscribe([this](eng::RoomPlayer& p) { OnPlayerLeft(p); }, this);
  // Leaving the room leads on to a disconnect, so both ways out end in the disconnected handler
  // below.
  rooms.leftRoom.Subscribe([this] { duel::Rooms(world()).Disconnect(); }, this);
  rooms.disconnected.Subscribe(
      [this](eng::DisconnectCause) {
        // A quit the player asked for goes where the player asked.
        auto* gui = GUIManagerPVP::Instance.Get();
        if (gui && gui->leaving()) return;
        world().LoadScene("PvP");
      },
      this);
}

void PlayerControlManagerPVP::OnEnable() {
  // The broken text is stored up front and replaced only when FinishResult writes a win or a loss,
  // so a match that is cut short already reads as broken.
  world().store().SetString(stored_keys::statwInL, std::string(duel::kBrokenText));
}

void PlayerControlManagerPVP::OnStart() {
  float x1 = transPlay ? transPlay->position().x : 0, x2 = transPlay1 ? transPlay1->position().x : 0;
  // Set before createNewPlayer, which spawns the ragdoll at position1. The x comes from the
  // scene's markers, or 0 without one; the height is the same for both.
  position1 = {x1, kStartHeight};
  position2 = {x2, kStartHeight};
  StartSequence(CheckLoadedPlayer());
  currentIndexPose = 0;
  maxIndexPose = int(POSE.size());
  if (!POSE.empty()) createNewPlayer(POSE[0]);
  offDirection();
  eng::RoomsClient& rooms = duel::Rooms(world());
  if (rooms.IsMaster()) SpawnMap();
  // Raised only after the ragdoll has been created and tagged: when the last loaded flag comes in,
  // the master's OnProperties looks for that tag to move the ragdoll to its own side.
  duel::SetLocal(world(), StickmanConfig::PlayerLoadedLevelPVP, true);
  world().store().SetString(stored_keys::winnerPVP, "null");
  StartSequence(ShowCameraLater());
}

// Ends the hiding begun in OnCreate, one scaled second after the start.
eng::Sequence PlayerControlManagerPVP::ShowCameraLater() {
  co_await eng::WaitSeconds(1);
  ShowCameraBtn();
}

void PlayerControlManagerPVP::createNewPlayer(const PoseTypePVP& pose) {
  pressing = false;
  charging_ = false;
  if (auto* bar = progressBar.Get()) bar->fillAmount = 0;
  if (auto* gui = GUIManagerPVP::Instance.Get()) gui->_PanelUIGPLStatus(true);
  curDirection = pose.directionAddForce;
  offDirection();
  eng::GameObject* obj = eng::RoomsSystem::Of(world()).NetInstantiate(pose.playerPref, position1, 0);
  // Without a ragdoll playerMovement and _target stay unset, which is why the later steps test
  // them before use.
  if (!obj) return;
  DirectionAddForce* d = pose.directionAddForce.Get();
  // The spawn at position1 stands only when the arrow has no PosStart.
  if (d && d->PosStart) obj->SetPosition(d->PosStart->position());
  // Only the local ragdoll is "Player" here: the master's start move finds it.
  obj->tag = "Player";
  auto* m = obj->GetComponent<PlayerMovementPVP>();
  if (m && d) {
    m->directionI = d;
    m->power = d->power;
  }
  playerMovement = m;
  _target = obj;
  addTargetToCamera(obj);
}

void PlayerControlManagerPVP::offDirection() {
  for (size_t i = 0; i < POSE.size(); ++i)
    if (auto* d = POSE[i].directionAddForce.Get()) d->gameObject().SetActive(int(i) == currentIndexPose);
}

void PlayerControlManagerPVP::SpawnMap() {
  if (Maps.empty()) return;
  eng::RoomsSystem::Of(world()).NetInstantiate(Maps[size_t(isMap)], {0, 0}, 0, eng::rooms::Scope::Room);
}

// A lone player who has loaded passes, and so does an empty list, so CheckLoadedPlayer counts the
// players separately.
bool PlayerControlManagerPVP::CheckAllPlayerLoadedLevel() const {
  for (const eng::RoomPlayer& p : duel::Rooms(world()).players())
    if (!duel::GetBool(p, StickmanConfig::PlayerLoadedLevelPVP)) return false;
  return true;
}

bool PlayerControlManagerPVP::CheckAllPlayerEndGame() const {
  for (const eng::RoomPlayer& p : duel::Rooms(world()).players())
    if (!duel::GetBool(p, StickmanConfig::PlayereNd)) return false;
  return true;
}

eng::Sequence PlayerControlManagerPVP::CheckLoadedPlayer() {
  co_await eng::WaitUntil([this] {
    auto* map = MangerMapPVP::Instance.Get();
    // The launch waits for the map: no ragdoll falls through an empty one.
    return CheckAllPlayerLoadedLevel() && map && map->shown >= 0;
  });
  // A match that starts without an opponent is no duel: it settles as broken.
  if (duel::Rooms(world()).players().size() < 2) {
    // With 1 stored, the finish skips the calls over the network and CheckEndOfGame takes the
    // broken branch.
    world().store().SetInt(stored_keys::CurrntPVP, 1);
    world().store().Save();
  }
  duel::SetLocal(world(), StickmanConfig::PlayerLivesPVP, PhraseLibrary::Translate("READY"));
  if (auto* l = LoadingStart.Get()) l->SetActive(false);
  if (auto* b = btnPlay.Get()) b->SetActive(true);
}

void PlayerControlManagerPVP::OnProperties(const eng::RoomPlayer&, const eng::rooms::Properties& changed) {
  eng::RoomsClient& rooms = duel::Rooms(world());
  for (auto& [key, value] : changed) {
    // This can run more than once per match, as each late loaded flag triggers it. Repeating is
    // harmless because the positions are absolute and the power is worked out from the arrow's
    // value, not from the ragdoll's already raised one.
    if (key == StickmanConfig::PlayerLoadedLevelPVP && CheckAllPlayerLoadedLevel() && rooms.IsMaster()) {
      if (eng::GameObject* o = world().FindWithTag("Player")) o->SetPosition(position2);
      if (!POSE.empty())
        if (auto* d = POSE[0].directionAddForce.Get()) {
          d->gameObject().SetPosition(position2 + content::duel::kMarkerFromStart);
          if (auto* m = playerMovement.Get()) m->power = d->power * kMasterPowerFactor;
        }
    }
    if (key == StickmanConfig::PlayereNd && CheckAllPlayerEndGame()) StartFinish();
  }
}

void PlayerControlManagerPVP::StartFinish() {
  // Several end flags, or a flag and a departure, can each lead here; the first one wins.
  if (finishStarted_) return;
  finishStarted_ = true;
  eng::RoomsClient& rooms = duel::Rooms(world());
  const bool opponentHere = world().store().GetInt(stored_keys::CurrntPVP, 0) == 2;
  for (size_t i = 0; i < rooms.players().size(); ++i)
    if (auto* m = playerMovement.Get()) m->NowCheckFinishGame();
  if (auto* t = _showWinLose.Get())
    if (eng::GameObject* child = t->gameObject().GetChild(0))
      if (auto* text = child->GetComponent<eng::UIText>())
        text->color = opponentHere ? (rooms.IsMaster() ? masterColour : otherColour) : kAloneTitle;
  StartSequence(CheckEndOfGame());
}

eng::Sequence PlayerControlManagerPVP::CheckEndOfGame() {
  // Both StartFinish and OnPlayerLeft start this sequence, and the flag is not reset, so a second
  // start ends here at once.
  if (endCheckRunning_) co_return;
  endCheckRunning_ = true;
  co_await eng::WaitSeconds(kResultDelay);
  eng::RoomsClient& rooms = duel::Rooms(world());
  auto allFinal = [&rooms] {
    for (const eng::RoomPlayer& p : rooms.players())
      if (!ReadFinalScore(p).present) return false;
    return true;
  };
  // The first delay counts towards the limit, so polling lasts at most about 8.5 more scaled
  // seconds. It also stops as soon as CurrntPVP is no longer 2, since a departed opponent will
  // send no score.
  float waited = kResultDelay;
  while (!allFinal() && waited < kResultTimeout &&
         world().store().GetInt(stored_keys::CurrntPVP, 0) == 2) {
    co_await eng::NextFrame();
    waited += world().time.deltaTime;
  }
  const WinnerPick pick = PickWinner(rooms.players());
  // Must be set before the ragdoll is called below, because FinishResult decides win or loss by
  // comparing it with the local actor.
  winnerActor = pick.actor;
  world().store().SetString(stored_keys::winnerPVP, pick.nickname);
  auto* m = playerMovement.Get();
  if (!m) co_return;
  // A result without both trusted final scores is no result: broken.
  if (pick.trusted && world().store().GetInt(stored_keys::CurrntPVP, 0) == 2) m->NowCheckFinalResult();
  else m->FinishResultOnly();
}

void PlayerControlManagerPVP::OnPlayerLeft(eng::RoomPlayer& p) {
  eng::rooms::Properties done{{std::string(StickmanConfig::PlayereNd), true},
                              {std::string(StickmanConfig::PlayerLivesPVP), PhraseLibrary::Translate("COMPLETED")}};
  // The leaver will publish nothing more, so its end flag is filled in here; otherwise the end
  // check could wait for it forever.
  p.Merge(done);
  world().store().SetInt(stored_keys::CurrntPVP, 1);
  world().store().Save();
  // The stayer whose ragdoll already rests ends its match now.
  if (auto* m = playerMovement.Get(); m && !m->checking && launched_ && !BadLogic::playing) {
    // The leaver is skipped by actor number, so the outcome does not depend on whether the list
    // still holds it.
    bool othersDone = true;
    for (const eng::RoomPlayer& q : duel::Rooms(world()).players())
      if (q.actor != p.actor && !duel::GetBool(q, StickmanConfig::PlayereNd)) othersDone = false;
    if (othersDone) StartFinish();
  }
  // The result is settled when it is decided, so it waits for the local
  // finish: a stayer still flying ends on its own rest, with its own score.
  if (finishStarted_) StartSequence(CheckEndOfGame());
}

void PlayerControlManagerPVP::OnUpdate() {
  if (!charging_) return;
  timer += world().time.deltaTime;
  // With durationClick at 1 the bar climbs from 0 to just past 1.15, then restarts at 1 and falls
  // to just below -0.15. The overshoot keeps the value at or beyond an end for a moment, which
  // makes full power easier to hit.
  value = isUp ? timer / durationClick : (durationClick - timer) / durationClick;
  if (value > 1.15f && isUp) {
    isUp = false;
    isDown = true;
    timer = 0;
  } else if (value < -0.15f && isDown) {
    isDown = false;
    isUp = true;
    timer = 0;
  }
  if (auto* bar = progressBar.Get()) bar->fillAmount = value;
}

void PlayerControlManagerPVP::OnStartPress() {
  // One launch per match: once released, further presses do nothing.
  if (launched_) return;
  BadLogic::playing = true;
  if (auto* gui = GUIManagerPVP::Instance.Get()) gui->_PanelUIGPLStatus(false);
  charging_ = true;
  pressing = true;
  isUp = true;
  isDown = false;
  timer = 0;
  value = 0;
}

void PlayerControlManagerPVP::OnFinishPress() {
  // A release counts only after a press that started the bar.
  if (!charging_ || launched_) return;
  launched_ = true;
  if (FXSound::instance) PlayFx(FXSound::instance->WooHoo);
  if (auto* c = procamera.Get()) c->FromStartToFollow();
  charging_ = false;
  pressing = false;
  if (auto* bar = progressBar.Get()) bar->gameObject().SetActive(false);
  if (auto* b = btnPlay.Get()) b->SetActive(false);
  // The bar swings past both ends, so a release at 1.1 launches with 1 and one at -0.1 with 0.
  float ratio = std::clamp(value, 0.0f, 1.0f);
  if (auto* m = playerMovement.Get()) m->_ADDFORCE(ratio);
  duel::SetLocal(world(), StickmanConfig::PlayerLivesPVP, PhraseLibrary::Translate("PLAYING"));
}

void PlayerControlManagerPVP::OnClickTargetMine() {
  PlayClick(0);
  if (auto* c = procamera.Get()) {
    c->AddTarget(_target.Get());
    c->ResetCameraSize();
  }
}

void PlayerControlManagerPVP::OnClickReTargetAll() {
  PlayClick(0);
  if (auto* c = procamera.Get()) c->IncreaseCameraSize(0.2f);
}

void PlayerControlManagerPVP::ShowCameraBtn() {
  if (auto* c = CameraView.Get()) c->SetActive(true);
}
void PlayerControlManagerPVP::HideCameraBtn() {
  if (auto* c = CameraView.Get()) c->SetActive(false);
}
// Showing the button again after the launch does not allow a second one, because OnStartPress
// checks launched_.
void PlayerControlManagerPVP::ModeReivew(bool shown) {
  if (auto* b = btnPlay.Get()) b->SetActive(shown);
}
void PlayerControlManagerPVP::addTargetToCamera(eng::GameObject* target) {
  if (auto* c = procamera.Get()) c->AddTarget(target);
}

void PlayerControlManagerPVP::BackToLobby() {
  eng::RoomsClient& rooms = duel::Rooms(world());
  rooms.Disconnect();
  rooms.LeaveRoom();
}
