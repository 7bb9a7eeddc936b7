/*
 * Runs one ragdoll through a try: it holds the bodies still, launches them, watches the flight and
 * hands the totals to the score when the body has come to rest. A launch turns the bodies dynamic
 * at once and pushes the root at the end of the frame; from then on the per-frame update drives
 * the rest timer, the tumble switch, the flip count and the air time. The trigger callbacks feed
 * it by setting `isAir` and swapping hinge limits. `checking` gates the rest watch, and `dame`
 * tells whether hits count.
 */
#include "game/play/ragdoll/player_movement.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/storage/key_value_store.h"
#include "game/content/ragdoll_parts.h"
#include "game/play/direction_add_force.h"
#include "game/play/decor/animation_padding.h"
#include "game/play/fx.h"
#include "game/play/level_extent.h"
#include "game/play/player_control_manager.h"
#include "game/play/ragdoll/collision_control.h"
#include "game/play/ragdoll/movement_script.h"
#include "game/play/score/score_manager.h"
#include "game/play/vehicles/vehicles_movement.h"
#include "game/screens/gui_manager.h"
#include "game/state/bad_logic.h"
#include "game/state/data_manager.h"
#include "game/state/fx_sound.h"
#include "game/state/stored_keys.h"
#include "game/state/character_number.h"

// Root first, then the parts; empty references are skipped. It takes a plain function pointer, so
// a lambda passed here cannot capture anything.
void PlayerMovement::ForEachBody(void (*fn)(eng::Rigidbody2D&)) {
  if (auto* r = rg2d.Get()) fn(*r);
  for (auto& part : rg2dchils)
    if (auto* r = part.Get()) fn(*r);
}

void PlayerMovement::OnCreate() {
  Instance = this;
  rg2d = gameObject().GetComponent<eng::Rigidbody2D>();
  collisionControl.clear();
  for (auto& part : rg2dchils)
    if (auto* r = part.Get()) collisionControl.push_back(r->gameObject().GetComponent<CollisionControl>());
  powerEject = localEject ? powerLocalEject : BadLogic::powerEject;
  if (!intro) {
    StartSequence(CountdownStep(3));
    StartSequence(CountdownStep(2));
    StartSequence(CountdownStep(1));
  }
  // Kinematic bodies ignore gravity and forces, so the pose hangs still until a launch or a
  // vehicle start makes them dynamic.
  ForEachBody([](eng::Rigidbody2D& r) { r.SetBodyType(eng::RigidbodyType2D::Kinematic); });
  ResetFlight();
  if (!intro) movement = gameObject().GetComponentInChildren<MovementScript>(true);
}

void PlayerMovement::ResetFlight() {
  setInertia(content::kInertiaAtSpawn);
  checking = changeLimit = setOnSidedown = jump = false;
  dame = true;
  flips = FlipCounter{};
  // Following starts from the spawn angle, so the first turn is sampled along its path: from 340°
  // to 10° passes 359° and counts a flip.
  flips.Reset(gameObject().rotation());
}

void PlayerMovement::setInertia(float inertia) {
  for (auto& part : rg2dchils)
    if (auto* r = part.Get()) r->SetInertia(inertia);
}

void PlayerMovement::_ADDFORCE(float launchRatio) {
  ratio = launchRatio;
  _AddForceAtPosition();
}

void PlayerMovement::_AddForceAtPosition() {
  checking = true;
  ForEachBody([](eng::Rigidbody2D& r) { r.SetBodyType(eng::RigidbodyType2D::Dynamic); });
  // The bodies must already be dynamic when the push comes, since a force on a kinematic body has
  // no effect.
  StartSequence(LaunchAtEndOfFrame());
}

eng::Sequence PlayerMovement::LaunchAtEndOfFrame() {
  co_await eng::EndOfFrame();
  PushAtArrow();  // a force for the next physics step
  StartFlight();
}

void PlayerMovement::PushAtArrow() {
  DirectionAddForce* d = directionI.Get();
  eng::Rigidbody2D* root = rg2d.Get();
  if (d && root) {
    // With a direction of (0.6, 0.8), power 100 and ratio 0.5 the force is (60, 80). It acts at
    // the arrow's position, so an arrow off the centre of mass also spins the body.
    eng::Vec2 force{2 * d->Direction.x * power * ratio, 2 * d->Direction.y * power * ratio};
    root->AddForceAtPosition(force, d->gameObject().position());
  }
}

void PlayerMovement::StartFlight() {
  timerAir = 0;
  setOnSidedown = false;
  // Arms the tumble switch, which fires at most once until `setOnSidedown` is cleared again.
  jump = true;
}

// Starts the rest watch without a push and without setting `jump`; the rider is moved by physics
// alone.
void PlayerMovement::StartWithVehicles() {
  checking = true;
  changeLimit = false;
  ForEachBody([](eng::Rigidbody2D& r) { r.SetBodyType(eng::RigidbodyType2D::Dynamic); });
  setInertia(content::kInertiaAtSpawn);
}

void PlayerMovement::_Eject(float x, float y) {
  setAllRgToJump();
  if (auto* r = rg2d.Get()) r->AddForce(eng::Vec2{x, y} * powerEject);
}

void PlayerMovement::showBoneALL() {
  // Later calls do nothing while the flag stands, and ResetFlight does not clear it.
  if (isShowBoneall) return;
  isShowBoneall = true;
  for (auto& c : collisionControl)
    if (auto* p = c.Get()) p->showBoneAll();
}

void PlayerMovement::setAllRgToJump() {
  for (auto& c : collisionControl)
    if (auto* p = c.Get()) p->_setAngleOnJump();
  // Lets the next "CheckEnd" contact put the normal hinge limits back.
  changeLimit = false;
}

void PlayerMovement::setAllToNormal() {
  for (auto& c : collisionControl)
    if (auto* p = c.Get()) p->_setAngleNormal();
}

void PlayerMovement::UseMagnet() {
  auto* m = MagnetObj.Get();
  if (m && !m->activeSelf()) {
    m->SetActive(true);
    if (FXSound::instance) PlayFx(FXSound::instance->MagnetEquip);
  }
}

void PlayerMovement::DisableVaneBamboo() {
  if (auto* f = FanObj.Get(); f && f->activeSelf()) f->SetActive(false);
  StopFxMainClip();
  if (FXSound::instance) PlayFx(FXSound::instance->DisableFan);
}

void PlayerMovement::UseJoyStick() {
  if (auto* f = FanObj.Get(); f && !f->activeSelf()) f->SetActive(true);
}

void PlayerMovement::UseJoyStickByBuyItem() { UseJoyStick(); }

// Unlike UseJoyStick this can also hide the fan: it shows only outside the intro with at least one
// vane in stock.
void PlayerMovement::UseJoyStickByVideoAds() {
  auto* f = FanObj.Get();
  if (!f) return;
  bool show = DataManager::Instance && DataManager::Instance->VaneBamboo() >= 1 && !intro;
  f->SetActive(show);
}

void PlayerMovement::UseJoyStickByPickItem() { UseJoyStickByVideoAds(); }

void PlayerMovement::EndOfFlight() {
  if (!intro) {
    ScoreManager* score = ScoreManager::Instance.Get();
    // The score decides the ending: either the totals are handed over and the end screen opens, or
    // the GUI resets the try.
    if (score && score->checkScore()) {
      float vehicleParts = 0;
      if (withVehicles) {
        auto* pcm = PlayerControlManager::Instance.Get();
        if (auto* v = pcm ? pcm->vehiclesMovement.Get() : nullptr) vehicleParts = float(v->CountBreakVehicles());
      }
      score->SetScoreALL(timerAir, float(countTimeBone), angleMove(), vehicleParts);
      BadLogic::playing = false;
      if (auto* gui = GUIManager::Instance.Get()) {
        gui->OnEndGame();
        gui->disable_txtCountdown();
      }
    } else if (auto* gui = GUIManager::Instance.Get()) {
      gui->_reset();
    }
  }
  dame = false;
  // Stops the rest watch, so the ending does not run again on the next frame.
  checking = false;
}

void PlayerMovement::OnFixedUpdate() { FollowFlips(); }

void PlayerMovement::FollowFlips() { flips.Advance(gameObject().rotation()); }

// Returns true once the body has stayed slower than 1 for long enough. Counting down from 3,
// damage stops after about 0.5 s (below 2.5) and the flight ends after about 3.4 s (below -0.4).
// One frame at speed 1 or more restarts the count, turns damage back on and hides the number.
bool PlayerMovement::WatchRest(float speed, float dt) {
  if (!checking) return false;
  if (speed < 1) {
    timer -= dt;
    if (timer < 2.5f) dame = false;
    return timer < -0.4f;
  }
  timer = 3;
  dame = true;
  HideCountdown();
  return false;
}

void PlayerMovement::TumbleWhenFast(float speed) {
  if (jump && !setOnSidedown && speed > 10) {
    setOnSidedown = true;
    setInertia(content::kInertiaTumbling);
    setAllRgToJump();
  }
}

bool PlayerMovement::CountAirTime(float dt, bool maySound) {
  if (!isAir) return false;
  // Adds up over all hops since the launch: 2 s and then 1 s in the air score as 3 s.
  timerAir += dt;
  countSec += dt;
  // While sound is not allowed `countSec` keeps growing, so the sound is due on the first airborne
  // frame that allows it.
  if (countSec >= 1.5f && maySound) {
    countSec = 0;
    return true;
  }
  return false;
}

void PlayerMovement::PlayFlightSound(int character) {
  // Does not cut off a sound that is still playing.
  if (FxIsPlaying() || !FXSound::instance) return;
  auto& characters = FXSound::instance->_Character;
  if (character >= 0 && character < int(characters.size())) PlayFxMainClip(characters[size_t(character)].AirFlying);
}

void PlayerMovement::OnUpdate() {
  eng::Rigidbody2D* root = rg2d.Get();
  float s = root ? root->velocity().Length() : 0;
  float dt = world().time.deltaTime;

  // 1. End watch. Out of the level there is nothing to land on: the body
  // counts as at rest.
  const LevelExtent* extent = LevelExtent::Instance.Get();
  const bool lost = extent && !extent->Holds(gameObject().position());
  // A body outside the level may still be falling fast; passing speed 0 lets its countdown run out
  // anyway.
  if (WatchRest(lost ? 0 : s, dt)) EndOfFlight();
  // 2. Tumble switch.
  if (!withVehicles) TumbleWhenFast(s);
  // 3. Flips, on the path turned since the last sample.
  FollowFlips();
  // 4. Air time and the flight sound.
  auto* fan = FanObj.Get();
  if (CountAirTime(dt, BadLogic::playing && !intro && !(fan && fan->activeSelf())))
    PlayFlightSound(StoredCharacterNumber(world().store()));
  // 5. Fan input.
  if (auto* m = movement.Get(); m && m->enabled() && !intro) {
    // MovementScript uses these axes in its next physics step.
    m->h = world().input.GetAxis("Horizontal");
    m->v = world().input.GetAxis("Vertical");
  }
}

void PlayerMovement::OnTriggerEnter(eng::Collider2D& other) {
  if (!BadLogic::playing) return;
  // A bounce pad: its kind's first pad presses now and releases 0.2 s later.
  if (PaddingAnimationBase* pad = PadForTag(other.gameObject().tag)) {
    pad->PaddingOnAnimation();
    if (FXSound::instance) PlayRandomFx(FXSound::instance->PaddingSound);
    // The sequence holds a reference and checks it after the wait, as the pad may be gone by then.
    StartSequence(ReleasePad(eng::Ref<PaddingAnimationBase>(pad)));
  }
}

eng::Sequence PlayerMovement::ReleasePad(eng::Ref<PaddingAnimationBase> pad) {
  co_await eng::WaitSeconds(content::kPadReleaseDelay);
  if (auto* p = pad.Get()) p->PaddingOnAnimation1();
}

void PlayerMovement::OnTriggerStay(eng::Collider2D& other) {
  const std::string& tag = other.gameObject().tag;
  if (tag == "PLATFORM" && BadLogic::playing) {
    // Repeats while the contact lasts, so leaving one platform while still touching another does
    // not leave the body marked as airborne.
    isAir = false;
    countSec = 0;
  } else if (tag == "CheckEnd" && !changeLimit) {
    setAllToNormal();
    changeLimit = true;
  }
}

void PlayerMovement::OnTriggerExit(eng::Collider2D& other) {
  if (other.gameObject().tag == "PLATFORM" && BadLogic::playing) isAir = true;
}

void PlayerMovement::ShowCountdown(const std::string& number) {
  if (auto* gui = GUIManager::Instance.Get()) gui->_Countdown(number);
}

void PlayerMovement::HideCountdown() {
  if (!intro)
    if (auto* gui = GUIManager::Instance.Get()) gui->disable_txtCountdown();
}

eng::Sequence PlayerMovement::CountdownStep(int number) {
  // A timer of 2 gives 3, 1 gives 2 and 0 gives 1; the full timer of 3 gives 4 and matches no
  // step. Each sequence ends after showing its number once.
  co_await eng::WaitUntil([this, number] { return int(eng::RoundHalfEven(timer + 1)) == number; });
  ShowCountdown(std::to_string(number));
  StopFxMainClip();
  if (FXSound::instance && !FXSound::instance->CountDown.empty()) PlayFx(FXSound::instance->CountDown[0]);
}
