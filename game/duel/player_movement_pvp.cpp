#include "game/duel/player_movement_pvp.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/net/net_view.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/shape_renderer.h"
#include "engine/storage/key_value_store.h"
#include "game/duel/collision_control_pvp.h"
#include "game/duel/duel_rooms.h"
#include "game/duel/duel_stake.h"
#include "game/duel/gui_manager_pvp.h"
#include "game/duel/player_control_manager_pvp.h"
#include "game/duel/player_show_win_lose.h"
#include "game/duel/score_manager_pvp.h"
#include "game/duel/stickman_config.h"
#include "game/state/bad_logic.h"
#include "game/state/phrase_library.h"
#include "game/state/stored_keys.h"

namespace {
constexpr int kOwnDrawnAbove = 53;       // sorting steps the own ragdoll is drawn above the other
constexpr float kStateInterval = 0.05f;  // seconds between the owner's states
constexpr float kJumpDistance = 9000;
constexpr double kJumpWindow = 0.5;

void SetKey(eng::World& w, std::string_view key, eng::rooms::Value v) { duel::SetLocal(w, key, std::move(v)); }
}  // namespace

// A ragdoll without a view counts as a mirror, so the owner's steps are skipped.
bool PlayerMovementPVP::IsMine() const {
  auto* v = syncView.Get();
  return v && v->IsMine();
}

void PlayerMovementPVP::OnCreate() {
  syncView = gameObject().GetComponent<eng::NetView>();
  stateSync = gameObject().GetComponent<PlayerControlSync>();
  world().store().SetInt(stored_keys::cameraTarget, 1);
  Instance = this;
  rg2d = gameObject().GetComponent<eng::Rigidbody2D>();
  rg2dchilsa.clear();
  for (auto* b : gameObject().GetComponentsInChildren<eng::Rigidbody2D>(true)) rg2dchilsa.emplace_back(b);
  rg2dchils.assign(rg2dchilsa.begin() + (rg2dchilsa.empty() ? 0 : 1), rg2dchilsa.end());
  collisionControl.clear();
  _collisionControlpvp.clear();
  for (auto& part : rg2dchils)
    if (auto* r = part.Get()) {
      auto* cc = r->gameObject().GetComponent<CollisionControlPVP>();
      collisionControl.emplace_back(cc);
      _collisionControlpvp.emplace_back(cc);
    }
  powerEject = BadLogic::powerEject;
  const bool mine = IsMine();
  // Both copies hold their pose until the launch: a mirror with loose parts
  // would hang its limbs from a root that its owner keeps still.
  if (auto* r = rg2d.Get()) r->SetBodyType(eng::RigidbodyType2D::Kinematic);
  spawnPose_.clear();
  for (auto& part : rg2dchils)
    if (auto* r = part.Get()) {
      r->SetBodyType(eng::RigidbodyType2D::Kinematic);
      spawnPose_.push_back(r->gameObject().localPosition);
    }
  if (mine)
    for (auto* s : gameObject().GetComponentsInChildren<eng::ShapeRenderer>(true)) s->sortingOrder += kOwnDrawnAbove;
  ResetFlight();
  StartSequence(CountdownStep(3));
  StartSequence(CountdownStep(2));
  StartSequence(CountdownStep(1));
  if (auto* v = syncView.Get()) {
    v->rpcCalled.Subscribe([this](int32_t sender, const std::string& name) { OnCall(sender, name); }, this);
    v->stateReceived.Subscribe([this](const eng::rooms::StateRelayed& s) { ApplyStates(s); }, this);
  }
}

void PlayerMovementPVP::OnStart() {
  // Only the owner's copy resets its player's end flag: a mirror that starts
  // late must not undo a rest already published.
  if (!IsMine()) return;
  // The driver finishes the match when every player's flag is true, so a value left from an
  // earlier match has to be cleared.
  SetKey(world(), StickmanConfig::PlayereNd, false);
  MyName = duel::Rooms(world()).nickname();
}

void PlayerMovementPVP::OnCall(int32_t sender, const std::string& name) {
  auto* v = syncView.Get();
  if (!v) return;
  // An owned copy acts only on its own calls; a mirror only on its owner's.
  const int32_t expected = v->IsMine() ? duel::Rooms(world()).localActor() : v->ownerActor;
  if (sender != expected) return;
  if (name == "SetKineMatic") SetKineMatic();
  else if (name == "FinishLocalGame") FinishLocalGame();
  else if (name == "FinishResult") FinishResult();
}

void PlayerMovementPVP::_ADDFORCE(float launchRatio) {
  if (!IsMine()) return;
  // Stored before the call goes out, because the push happens later, when SetKineMatic runs on
  // this copy.
  ratio = launchRatio;
  if (auto* v = syncView.Get()) v->CallRpc("SetKineMatic");
}

void PlayerMovementPVP::SetKineMatic() {
  startGame = true;
  checking = true;
  const bool mine = IsMine();
  if (mine) {
    if (auto* r = rg2d.Get()) r->SetBodyType(eng::RigidbodyType2D::Dynamic);
    for (auto& part : rg2dchils)
      if (auto* r = part.Get()) r->SetBodyType(eng::RigidbodyType2D::Dynamic);
    PushAtArrow();
    // The ragdoll waits above its start block, never inside a platform's area
    // (a kinematic body touches none), so no exit would ever start its air
    // time: the launch itself does. Landing in an area stops it as usual.
    isAir = true;
  } else {
    // The mirror's root stays kinematic: the owner's states move it, and its
    // parts swing from it.
    for (auto& part : rg2dchils)
      if (auto* r = part.Get()) r->SetBodyType(eng::RigidbodyType2D::Dynamic);
  }
  StartFlight();
}

void PlayerMovementPVP::OnUpdate() {
  if (!IsMine()) return;
  eng::Rigidbody2D* root = rg2d.Get();
  float s = root ? root->velocity().Length() : 0;
  float dt = world().time.deltaTime;
  if (WatchRest(s, dt)) EndOfFlight();
  TumbleWhenFast(s);
  flips.Advance(gameObject().rotation());
  if (CountAirTime(dt, BadLogic::playing))
    PlayFlightSound(world().store().GetInt(stored_keys::GetCharacterNumber, 0));
  // From the first frame on, so the mirror also stands where this copy waits.
  sendTimer_ += dt;
  if (sendTimer_ >= kStateInterval) {
    sendTimer_ = 0;
    SendStates();
  }
}

float PlayerMovementPVP::LimbSpeed() const {
  float speed = 0;
  for (auto& part : rg2dchils)
    if (auto* r = part.Get()) speed = std::max(speed, r->velocity().Length());
  return speed;
}

float PlayerMovementPVP::LimbDrift() const {
  float drift = 0;
  for (size_t i = 0; i < rg2dchils.size() && i < spawnPose_.size(); ++i)
    if (auto* r = rg2dchils[i].Get()) drift = std::max(drift, (r->gameObject().localPosition - spawnPose_[i]).Length());
  return drift;
}

// The local flags are cleared before PlayereNd goes out, because that flag can start the finish
// and OnPlayerLeft reads checking and playing to tell whether this ragdoll rests.
void PlayerMovementPVP::EndOfFlight() {
  BadLogic::playing = false;
  HideCountdown();
  dame = false;
  checking = false;
  SendStates();  // the mirror rests where the owner's copy rests
  SetKey(world(), StickmanConfig::PlayereNd, true);
  SetKey(world(), StickmanConfig::PlayerLivesPVP, PhraseLibrary::Translate("COMPLETED"));
}

// Sends the root body alone; the mirror's parts are left to its own physics.
void PlayerMovementPVP::SendStates() {
  auto* v = syncView.Get();
  eng::Rigidbody2D* root = rg2d.Get();
  if (!v || !root) return;
  eng::Vec2 p = gameObject().position();
  eng::Vec2 vel = root->velocity();
  v->SendState({eng::rooms::BodyState{p.x, p.y, gameObject().rotation(), vel.x, vel.y, root->angularVelocity()}});
}

// Rejects a state that is not finite or out of bounds, and a long jump that comes too soon. After
// a last server time of 10.0, a jump of 9500 units stamped 10.3 by the owner fails, being under
// 10.5, while one stamped 10.6 passes if it is within bounds.
bool PlayerMovementPVP::validateStateOfPlayer(const SyncedState& received, const SyncedState& last) {
  for (float c : {received.x, received.y, received.z})
    if (!std::isfinite(c) || std::fabs(c) > kWorldBound) return false;
  if (!std::isfinite(received.ownerTime)) return false;
  const double dx = received.x - last.x, dy = received.y - last.y, dz = received.z - last.z;
  const bool far = std::sqrt(dx * dx + dy * dy + dz * dz) > kJumpDistance;
  const bool soon = received.ownerTime < last.serverTime + kJumpWindow;
  return !(far && soon);
}

void PlayerMovementPVP::ApplyStates(const eng::rooms::StateRelayed& s) {
  if (IsMine() || s.bodies.empty()) return;
  const eng::rooms::BodyState& b = s.bodies[0];
  SyncedState got{b.x, b.y, 0, s.ownerMs / 1000.0, s.serverMs / 1000.0};
  if (haveAccepted_ && !validateStateOfPlayer(got, lastAccepted_)) return;
  if (!haveAccepted_ && !validateStateOfPlayer(got, got)) return;
  for (float c : {b.angle, b.vx, b.vy, b.angularVelocity})
    if (!std::isfinite(c)) return;
  haveAccepted_ = true;
  lastAccepted_ = got;
  if (!startGame) {
    // Before the launch the whole still ragdoll goes where its owner holds it.
    gameObject().SetPosition({b.x, b.y});
    gameObject().SetRotation(b.angle);
    return;
  }
  if (auto* r = rg2d.Get()) {
    r->MovePosition({b.x, b.y});
    r->MoveRotation(b.angle);
  }
}

void PlayerMovementPVP::NowCheckFinishGame() {
  if (world().store().GetInt(stored_keys::CurrntPVP, 0) == 2) {
    if (auto* v = syncView.Get()) v->CallRpc("FinishLocalGame");
  } else {
    FinishLocalGameOnly();
  }
}

void PlayerMovementPVP::FinishLocalGame() {
  // Once per match: a second call (one per listed player) publishes nothing new.
  if (!IsMine() || finished_) return;
  finished_ = true;
  eng::KeyValueStore& store = world().store();
  // Runs first because the rows and the total read from the store below are its results.
  if (auto* score = ScoreManagerPVP::Instance.Get()) score->SetScoreALL(timerAir, float(countTimeBone), angleMove());
  using K = StickmanConfig;
  SetKey(world(), K::DamageSco, int32_t(store.GetInt(stored_keys::damagescorePVP, 0)));
  SetKey(world(), K::AirSco, int32_t(store.GetInt(stored_keys::airscorePVP, 0)));
  SetKey(world(), K::FlipSco, int32_t(store.GetInt(stored_keys::flipscorePVP, 0)));
  SetKey(world(), K::BoneSco, int32_t(store.GetInt(stored_keys::bonebreakingscorePVP, 0)));
  const int32_t total = store.GetInt(stored_keys::totalscorePVP, 0);
  // Follows the four rows on purpose. The lobby set score to 0, so with a total of 0
  // ReadFinalScore sees a final score as soon as this key arrives, and the rows must already be
  // there.
  SetKey(world(), K::TotalSco, total);
  // Rounded to two decimals, with halves going to the even digit: 3.456 becomes 3.46 and 2.125
  // becomes 2.12.
  SetKey(world(), K::AirTi, float(eng::RoundHalfEven(double(timerAir) * 100) / 100));
  SetKey(world(), K::FlipTi, angleMove());
  SetKey(world(), K::BoneTi, float(countTimeBone));
  // Goes last among the keys: for a total other than 0, its match with TotalSco tells readers that
  // the whole set is in.
  SetKey(world(), K::score, total);
  if (auto* gui = GUIManagerPVP::Instance.Get()) gui->OnEndGame();
}

void PlayerMovementPVP::NowCheckFinalResult() {
  if (world().store().GetInt(stored_keys::CurrntPVP, 0) == 2) {
    if (auto* v = syncView.Get()) v->CallRpc("FinishResult");
  } else {
    FinishResultOnly();
  }
}

void PlayerMovementPVP::FinishResult() {
  // Shares resultDone_ with FinishResultOnly, so whichever comes first fixes the outcome and the
  // other does nothing.
  if (!IsMine() || resultDone_) return;
  resultDone_ = true;
  // The winner is known by actor number: nicknames are free text and may clash.
  const bool won = PlayerControlManagerPVP::winnerActor == duel::Rooms(world()).localActor();
  const std::string_view text = won ? duel::kWinText : duel::kLoseText;
  SetKey(world(), StickmanConfig::PlayerewIN, std::string(text));
  // The text is stored before SettleOnce runs, so the outcome is in place when the match settles.
  world().store().SetString(stored_keys::statwInL, std::string(text));
  PlayerShowWinLose::SettleOnce(world());
}

// Called directly on the local ragdoll, not through OnCall, and publishes no PlayerewIN.
void PlayerMovementPVP::FinishResultOnly() {
  if (resultDone_) return;
  resultDone_ = true;
  world().store().SetString(stored_keys::statwInL, std::string(duel::kBrokenText));
  PlayerShowWinLose::SettleOnce(world());
}

// Clears the flag that OnCreate sets to 1, and saves at once; ReAddCameraTarget restores it.
void PlayerMovementPVP::RemoveCameraTarget() {
  world().store().SetInt(stored_keys::cameraTarget, 0);
  world().store().Save();
}

void PlayerMovementPVP::ReAddCameraTarget() {
  world().store().SetInt(stored_keys::cameraTarget, 1);
  world().store().Save();
}

void PlayerMovementPVP::ShowCountdown(const std::string& number) {
  if (auto* gui = GUIManagerPVP::Instance.Get()) gui->_Countdown(number);
}

// EndOfFlight calls this so that a number still on screen does not outlast the flight.
void PlayerMovementPVP::HideCountdown() {
  if (auto* gui = GUIManagerPVP::Instance.Get()) gui->disable_txtCountdown();
}
