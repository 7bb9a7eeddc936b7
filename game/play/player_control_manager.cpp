/*
 * Carries a try from spawn through the power bar and the launch to the reset. A spawn copies the
 * chosen pose or the stored vehicle, keeps it in `curThisPlayer` and `_target`, then restarts
 * props and re-aims turrets. OnStartPress has to come before OnFinishPress: `pressing` links them,
 * OnUpdate sweeps `value` in between, and the release turns it into the launch ratio. After the
 * launch OnUpdate also waits for the first joystick input and times the fan flight. click_Reset
 * clears these flags, removes the old player and spawns the next.
 */
#include "game/play/player_control_manager.h"

#include "game/editor/customize_manager.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "game/play/camera/camera_control.h"
#include "game/play/direction_add_force.h"
#include "game/play/fx.h"
#include "game/play/hazards/arrow_manager.h"
#include "game/play/hazards/arrow_turret_control.h"
#include "game/play/hazards/bullet_turret_gun.h"
#include "game/play/hazards/canon_prop_control.h"
#include "game/play/hazards/retargeters.h"
#include "game/play/hazards/rocket_prop_control.h"
#include "game/play/hazards/explosives/meteor_script.h"
#include "game/play/props/props_position_manager.h"
#include "game/play/ragdoll/movement_script.h"
#include "game/play/ragdoll/player_movement.h"
#include "game/play/vehicles/vehicles_movement.h"
#include "game/progression/mission_manager.h"
#include "game/screens/gui_manager.h"
#include "game/screens/notification_banner.h"
#include "game/services/ads_controller.h"
#include "game/state/bad_logic.h"
#include "game/state/coin_manager.h"
#include "game/state/data_manager.h"
#include "game/state/fx_sound.h"
#include "game/state/music.h"
#include "game/state/stored_keys.h"

namespace {

constexpr int kJoystickPrice = 30000;

// A reference that is not set is skipped, so callers can pass optional scene objects without a
// test of their own.
void Show(const eng::Ref<eng::GameObject>& o, bool on) {
  if (auto* p = o.Get()) p->SetActive(on);
}

void Trigger(const eng::Ref<eng::Animator>& a, const char* name) {
  if (auto* p = a.Get()) p->SetTrigger(name);
}

// Rebind comes before the trigger, so that the trigger acts on a freshly bound animator whatever
// state the last panel change left it in.
void ResetAndTrigger(const eng::Ref<eng::Animator>& a, const char* name) {
  if (auto* p = a.Get()) {
    p->Rebind();
    p->SetTrigger(name);
  }
}

void ClickSound() {
  if (FXSound::instance && !FXSound::instance->Click.empty()) PlayFx(FXSound::instance->Click[0]);
}

// Made for steps of one: past either end it jumps to the other end and does not count the
// overshoot. With 5 entries, 5 gives 0 and -1 gives 4. An empty list gives 0, so the caller still
// has to check for one before indexing.
int Wrap(int index, int count) {
  if (count <= 0) return 0;
  if (index >= count) return 0;
  if (index < 0) return count - 1;
  return index;
}

}  // namespace

// --- scene start -------------------------------------------------------------

void PlayerControlManager::OnCreate() {
  Show(FillAmount, false);
  StartFlying = false;
  Show(JoyStickObj, false);
  RecheckVaneBamBoo();
  eng::Physics2D::IgnoreLayerCollision(0, 0, false);
  // The first manager keeps the role; a later one does not replace it while the reference holds.
  if (!Instance) Instance = this;
}

void PlayerControlManager::OnStart() {
  if (isCustomize && DataManager::Instance) DataManager::Instance->AddCountCustom(1);
  if (auto* m = MissionAnimator.Get()) _missionmanager = m->GetComponent<MissionManager>();
  isStart = 0;
  currentIndexPose = 0;
  indexPoseVehicles = 0;
  // The pose count is taken once here and CyclePose wraps against it, while SpawnPose wraps again
  // against the list itself.
  maxIndexPose = int(POSE.size());
  if (!isCustomize) GetGameObj = world().Find("ObjectParentObj");
  StartSequence(FirstSpawn());
}

eng::Sequence PlayerControlManager::FirstSpawn() {
  // Until this second has passed there is no player, and OnStartPress ignores presses because
  // HasPlayer is false.
  co_await eng::WaitSeconds(1);
  SpawnPlayer();
  Trigger(StartLoading, "On");
}

void PlayerControlManager::ShowBar(bool on) {
  // The bar object is the frame around the fill image.
  if (auto* bar = progressBar.Get()) {
    eng::GameObject& fill = bar->gameObject();
    (fill.parent() ? *fill.parent() : fill).SetActive(on);
  }
}

bool PlayerControlManager::HasPlayer() const { return bool(playerMovement) || bool(vehiclesMovement); }

PlayerMovement* PlayerControlManager::FanRagdoll() const {
  // On a vehicle the fan flies its rider, a ragdoll like the one on foot;
  // the last pose ragdoll kept beside it is hidden and never launched.
  if (isVehicles) {
    VehiclesMovement* v = vehiclesMovement.Get();
    return v ? v->playerMovenent.Get() : nullptr;
  }
  return playerMovement.Get();
}

// --- spawning ----------------------------------------------------------------

void PlayerControlManager::SpawnPlayer() {
  if (isVehicles) SpawnVehicle();
  else SpawnPose();
  if (!(isCustomize && !BadLogic::isPlayCustomize)) UpdateArrows();
}

void PlayerControlManager::AfterSpawn() {
  // After every spawn, of a pose or a vehicle (first spawn, pose change,
  // reset): props restart and, a frame later, the turrets re-target.
  RestartProps();
  StartSequence(RetargetNextFrame());
}

// On foot just the arrow object of the current pose is on; with a vehicle they are all off.
void PlayerControlManager::UpdateArrows() {
  for (size_t i = 0; i < POSE.size(); ++i)
    if (auto* d = POSE[i].directionAddForce.Get())
      d->gameObject().SetActive(!isVehicles && int(i) == currentIndexPose);
}

void PlayerControlManager::SpawnPose() {
  // With no poses nothing changes: no copy, no prop restart, and the old references stay as they
  // were.
  if (POSE.empty()) return;
  currentIndexPose = Wrap(currentIndexPose, int(POSE.size()));
  // A new player cancels a sweep in progress, so a release after the spawn launches nothing until
  // the bar is pressed again.
  pressing = false;
  if (auto* bar = progressBar.Get()) bar->fillAmount = 0;
  if (auto* gui = GUIManager::Instance.Get()) Show(gui->panelUIGPL, true);
  UpdateArrows();

  const PoseType& pose = POSE[size_t(currentIndexPose)];
  curDirection = pose.directionAddForce;
  curPlayerPref = pose.playerPref;
  eng::GameObject* copy = world().Instantiate(pose.playerPref);
  if (!copy) return;
  if (auto* t = transPlay.Get()) copy->SetPosition(t->position());
  DirectionAddForce* dir = curDirection.Get();
  // The pose's own start point wins over the common `transPlay` position, which is why it is
  // applied second.
  if (dir && dir->PosStart) copy->SetPosition(dir->PosStart->position());
  playerMovement = copy->GetComponent<PlayerMovement>();
  if (auto* pm = playerMovement.Get()) {
    pm->directionI = curDirection;
    // A pose without a direction object gets power 0 here, rather than keeping whatever its
    // template holds.
    pm->power = dir ? dir->power : 0;
  }
  _target = copy;
  curThisPlayer = copy;
  // `isStart` counts spawns. At 0, the first pose of the scene, the camera gets its target half a
  // second later; from then on it gets it at once and the pose buttons lock instead. A vehicle
  // spawn raises 0 to 1, so a pose after a vehicle counts as a later spawn.
  if (isStart > 0) {
    if (auto* cam = procamera.Get()) cam->AddTarget(copy);
    StartSequence(LockPoseButtons());
  } else {
    StartSequence(GiveCameraLater(copy->ref()));
  }
  ++isStart;
  AfterSpawn();
}

void PlayerControlManager::SpawnVehicle() {
  pressing = false;
  if (auto* bar = progressBar.Get()) bar->fillAmount = 0;
  if (auto* gui = GUIManager::Instance.Get()) Show(gui->panelUIGPL, true);
  for (auto& p : POSE)
    if (auto* d = p.directionAddForce.Get()) d->gameObject().SetActive(false);
  int v = world().store().GetInt(stored_keys::isVehicleNo, 0);
  // The vehicle number comes from the store and may not fit this scene's list. Outside 0 to size -
  // 1 no vehicle is made, though the bar is already emptied and the pose arrows are off.
  if (v < 0 || v >= int(VEHICLES.size())) return;
  const auto& variants = VEHICLES[size_t(v)].vehiclesPref;
  maxIndexVehiclePose = int(variants.size());
  // The index may come from another vehicle with more variants: index 3 with 2 variants starts
  // again at 0.
  if (indexPoseVehicles >= maxIndexVehiclePose) indexPoseVehicles = 0;
  if (variants.empty()) return;
  eng::GameObject* copy = world().Instantiate(variants[size_t(indexPoseVehicles)]);
  if (!copy) return;
  if (auto* t = transPlay.Get()) copy->SetPosition(t->position());
  vehiclesMovement = copy->GetComponentInChildren<VehiclesMovement>(true);
  _target = copy;
  // The rider, not the whole copy, becomes the current player: the camera follows it and
  // click_Reset destroys it, while RemoveOb is called on the vehicle itself. `_target` keeps the
  // whole copy.
  curThisPlayer = vehiclesMovement ? vehiclesMovement->rider : eng::Ref<eng::GameObject>(copy);
  if (isStart == 0) isStart = 1;
  StartSequence(LockPoseButtons());
  if (auto* cam = procamera.Get()) cam->AddTarget(curThisPlayer.Get());
  AfterSpawn();
}

void PlayerControlManager::RestartProps() {
  // Placed rocket and cannon props restart (component off and on) for the new
  // player; they are looked up here, when the spawn needs them.
  // Every rocket prop, as for cannons: a map may hold several.
  if (BadLogic::isHaveRocket)
    for (auto* tower : world().FindGameObjectsWithTag("RocketTower"))
      if (auto* rocket = tower->GetComponent<RocketPropControl>()) {
        rocket->SetEnabled(false);
        rocket->SetEnabled(true);
      }
  if (BadLogic::isHaveCanon)
    for (auto* tower : world().FindGameObjectsWithTag("CanonTower"))
      if (auto* canon = tower->GetComponent<CanonPropControl>()) {
        canon->SetEnabled(false);
        canon->SetEnabled(true);
      }
}

eng::Sequence PlayerControlManager::RetargetNextFrame() {
  co_await eng::NextFrame();
  // Each retargeter runs only if an object with its tag is found in the level, so a retargeter
  // without its kind of turret is left alone.
  auto tagged = [this](const char* tag) { return world().FindWithTag(tag) != nullptr; };
  if (tagged("rockettrig"))
    if (auto* r = Retarget::Instance.Get()) r->_Start();
  if (tagged("arrowtrig"))
    if (auto* r = RetargetArrow::Instance.Get()) r->_Start();
  if (tagged("canontrig"))
    if (auto* r = RetargetCanon::Instance.Get()) r->_Start();
  // Bullet guns have no retargeter; without this they would keep aiming at
  // the head of the ragdoll the reset destroyed and never fire again.
  for (auto* gun : world().FindObjectsOfType<BulletTurretGun>()) gun->_Start();
}

void PlayerControlManager::SetPoseButtonsInteractable(bool on) {
  if (auto* b = NextPoseBtn.Get()) b->interactable = on;
  if (auto* b = PrevPoseBtn.Get()) b->interactable = on;
}

// Half a second without pose changes after a spawn keeps quick taps from replacing a player that
// has only just appeared.
eng::Sequence PlayerControlManager::LockPoseButtons() {
  SetPoseButtonsInteractable(false);
  co_await eng::WaitSeconds(0.5f);
  SetPoseButtonsInteractable(true);
}

eng::Sequence PlayerControlManager::GiveCameraLater(eng::Ref<eng::GameObject> player) {
  co_await eng::WaitSeconds(0.5f);
  // The wait is long enough for a pose change or reset to destroy this copy, hence a reference
  // instead of a pointer and the second check before the camera gets it.
  if (auto* cam = procamera.Get(); cam && player) cam->AddTarget(player.Get());
}

// --- pose cycling ------------------------------------------------------------

void PlayerControlManager::NextPose() { CyclePose(+1); }

void PlayerControlManager::PrevPose() { CyclePose(-1); }

void PlayerControlManager::CyclePose(int step) {
  if (FXSound::instance) PlayFx(FXSound::instance->ChoosePose);
  if (isVehicles) {
    indexPoseVehicles = Wrap(indexPoseVehicles + step, maxIndexVehiclePose);
    // The old vehicle has to go first: SpawnVehicle overwrites `vehiclesMovement`, and after that
    // this method could no longer reach it.
    if (auto* v = vehiclesMovement.Get()) v->RemoveOb();
    if (auto* pm = playerMovement.Get()) pm->gameObject().SetActive(false);
    SpawnVehicle();
  } else {
    currentIndexPose = Wrap(currentIndexPose + step, maxIndexPose);
    _choosePose();
  }
  // With a vehicle this is the last pose ragdoll, if any.
  if (DataManager::Instance && DataManager::Instance->Magnet() > 0)
    if (auto* pm = playerMovement.Get()) pm->UseMagnet();
}

void PlayerControlManager::_choosePose() {
  // CyclePose gets here only on foot. With a vehicle, any other caller goes through the full
  // reset, which does the spawning itself.
  if (isVehicles) {
    if (auto* v = vehiclesMovement.Get()) v->RemoveOb();
    click_Reset();
    return;
  }
  // Destroyed before the spawn, because SpawnPose points `curThisPlayer` at the new copy.
  if (auto* cur = curThisPlayer.Get()) world().Destroy(cur);
  SpawnPose();
  UpdateArrows();
}

// --- the power bar and the launch ----------------------------------------------

float PlayerControlManager::DisplayedFill() const { return std::clamp(value, 0.0f, 1.0f); }

void PlayerControlManager::OnStartPress() {
  if (!HasPlayer() || pressing) return;  // nothing to launch before the first spawn
  Show(PlusBtn, false);
  BadLogic::playing = true;
  Show(GetGameObj, false);
  if (auto* gui = GUIManager::Instance.Get()) Show(gui->panelUIGPL, false);
  Show(BuyStickObj, false);
  if (auto* v = btnView.Get(); v && v->activeSelf()) v->SetActive(false);
  // The prop spots' markers belong to the try before its launch: in flight
  // a tap on one would open the props shop over the round.
  if (eng::GameObject* spots = world().FindWithTag("formaps"))
    if (auto* props = spots->GetComponent<PropsPositionManager>()) props->DestroyPropPos();
  // Each press starts the sweep from empty and rising. Exactly one of `isUp` and `isDown` is set
  // while the bar moves.
  isUp = true;
  isDown = false;
  pressing = true;
  timer = 0;
  value = 0;
  Trigger(Booster, "BoosterOff");
  // One magnet is used up per press, when there is one. Pose changes before it only read the
  // count, so trying out poses costs nothing.
  if (DataManager::Instance && DataManager::Instance->Magnet() > 0) DataManager::Instance->RemoveMagnet(1);
}

void PlayerControlManager::OnUpdate() {
  if (pressing) {
    timer += world().time.deltaTime;
    // The bar runs to and fro, and `durationClick` must be above zero. With 2 s, `value` reaches 1
    // after 2 s but turns only past 1.15, at about 2.3 s. The timer then restarts and the fall
    // begins near 1 again, so the drawn bar rests at full for about 0.3 s. The same happens at the
    // empty end below -0.15.
    if (isUp) value = timer / durationClick;
    if (isDown) value = (durationClick - timer) / durationClick;
    if (value > 1.15f) {
      timer = 0;
      isUp = false;
      isDown = true;
    }
    if (value < -0.15f) {
      timer = 0;
      isUp = true;
      isDown = false;
    }
    if (auto* bar = progressBar.Get()) bar->fillAmount = value;  // the image clamps what it draws
  }
  StartFanOnFirstInput();
  if (StartFlying) {
    timerFlying += world().time.deltaTime;
    float limit = DataManager::Instance ? DataManager::Instance->TimeFlying() : 4.0f;
    // Share of the flight time used: 1 s of a 4 s limit fills a quarter. A limit of zero or less
    // gives 2, which ends the flight in this same update and avoids a division by zero.
    valueFlying = limit > 0 ? timerFlying / limit : 2;
    if (auto* img = FillAmountIMG.Get()) img->fillAmount = valueFlying;
    if (valueFlying > 1) {
      timerFlying = 0;
      // `fanStarted_` stays set, so further joystick input cannot start the fan again before
      // click_Reset clears it.
      StartFlying = false;
      Show(FillAmount, false);
      Show(JoyStickObj, false);
      if (auto* img = FillAmountIMG.Get()) img->fillAmount = 0;
      if (auto* pm = FanRagdoll()) {
        pm->DisableVaneBamboo();
        if (auto* fan = pm->movement.Get()) fan->TurnOffScript();
      }
    }
  }
}

void PlayerControlManager::StartFanOnFirstInput() {
  // Once per flight: the first push of the enabled joystick shows the fan,
  // switches fan flight on and starts its timer.
  if (!isLaunched || fanStarted_ || StartFlying) return;
  eng::GameObject* stick = _joystick.Get();
  if (!stick || !stick->activeInHierarchy()) return;
  if (world().input.GetAxis("Horizontal") == 0 && world().input.GetAxis("Vertical") == 0) return;
  PlayerMovement* pm = FanRagdoll();
  MovementScript* fan = pm ? pm->movement.Get() : nullptr;
  // Leaving before `fanStarted_` is set keeps the one start of this flight available for later
  // input, should the ragdoll have no fan yet.
  if (!fan) return;
  fanStarted_ = true;
  pm->UseJoyStick();
  fan->TurnOnScript();
  timerFlying = 0;
  StartFlying = true;
  Show(FillAmount, true);
}

void PlayerControlManager::OnFinishPress() {
  // A release counts only after an accepted press, so a stray or second release cannot launch
  // twice.
  if (!HasPlayer() || !pressing) return;
  AdsController::RequestBanner();
  if (auto* cam = procamera.Get()) cam->FromStartToFollow();
  OnFinish.Invoke();
  if (FXSound::instance) PlayFx(FXSound::instance->WooHoo);
  pressing = false;
  // The sweep overshoots both ends, so the launch uses the fill the player saw: 1.08 launches with
  // 1 and -0.1 with 0.
  float ratio = DisplayedFill();
  ShowBar(false);
  Show(JoyStickObj, true);
  Show(btnCameraPanel, true);
  Show(btnPlay, false);
  // From here the joystick may start the fan, and ModeReivew no longer brings the play button
  // back.
  isLaunched = true;
  ratio = std::clamp(ratio, 0.0f, 1.0f);
  if (isVehicles) {
    if (auto* v = vehiclesMovement.Get()) v->_MoveVehicles(ratio);
  } else if (auto* pm = playerMovement.Get()) {
    // The launch call takes no arguments, so the ratio has to be on the ragdoll before it.
    pm->ratio = ratio;
    pm->_AddForceAtPosition();
  }
  if (auto* cam = procamera.Get()) cam->ZoomOnImpact(10);
  if (auto* m = MissionAnimator.Get())
    if (auto* a = m->GetComponent<eng::Animator>()) a->Play("pressed");
  // Listeners serve one launch: they were invoked above and are dropped here, so whoever wants the
  // next launch has to register again.
  OnFinish.Clear();
  if (!isVehicles)
    if (auto* d = curDirection.Get())
      if (auto* first = d->gameObject().GetChild(0))
        if (auto* a = first->GetComponent<eng::Animator>()) a->SetTrigger("Start");
  ++launchCount;
}

// --- the reset of a try --------------------------------------------------------

void PlayerControlManager::click_Reset() {
  AdsController::DestroyBanner();
  if (auto* cam = procamera.Get()) cam->RestartCamera();
  // An explosion's slow motion may still be running when the player resets, and the new try must
  // start at normal speed.
  world().time.timeScale = 1;
  Show(PlusBtn, true);
  if (Music::instance)
    if (auto* src = Music::instance->musicAudioSource.Get()) src->Stop();
  BadLogic::playing = false;
  Show(JoyStickObj, false);
  // The camera buttons belong to a flight; a new try starts without them.
  Show(btnCameraPanel, false);
  ShowBar(true);
  Show(btnPlay, true);
  isLaunched = false;
  fanStarted_ = false;
  // The preview button went away at the launch; the last try's countdown
  // goes with the try.
  Show(btnView, true);
  if (auto* gui = GUIManager::Instance.Get()) gui->disable_txtCountdown();
  // Stops the fan timer in OnUpdate. Left on, it would carry on into the new try and hide the
  // joystick there when it ran out.
  StartFlying = false;
  if (auto* v = vehiclesMovement.Get()) v->RemoveOb();
  // The old player is removed before the spawn below overwrites the references to it. This is also
  // done before the turrets look for their target again, which AfterSpawn schedules for the next
  // frame.
  if (auto* cur = curThisPlayer.Get()) world().Destroy(cur);
  if (isVehicles) SpawnVehicle();
  else SpawnPose();
  // A fresh set of meteors for the new try.
  if (auto* meteors = MeteorScript::Instance.Get()) {
    meteors->RemoveMetes();
    meteors->_Start();
  }
  if (auto* rain = ArrowManager::Instance.Get()) rain->RessetArrow();
  if (auto* turret = ArrowTurretControl::Instance.Get()) turret->RessetArrow();
  timerFlying = 0;
  if (auto* m = _missionmanager.Get()) m->ShowMission();
  // The current pose arrow's first child, whose animation the launch started, is shown again for
  // the new try.
  if (!isVehicles)
    if (auto* d = curDirection.Get())
      if (auto* first = d->gameObject().GetChild(0)) first->SetActive(true);
  // The number of vanes may have changed during the last try, so the joystick's lock is worked out
  // again.
  RecheckVaneBamBoo();
  if (BadLogic::isPlayCustomize)
    if (auto* custom = _customm.Get()) custom->LoadGG();
}

void PlayerControlManager::_OnEndGame() {
  // Hides the controls and nothing more: a running fan flight keeps its timer until it runs out or
  // click_Reset stops it.
  ShowBar(false);
  Show(JoyStickObj, false);
  Show(FillAmount, false);
}

// --- the fan joystick --------------------------------------------------------------

void PlayerControlManager::RecheckVaneBamBoo() {
  // Either the permanent purchase or at least one vane in stock unlocks the joystick. Without a
  // store the stock alone decides, which lets OnCreate call this early. Joystick and lock picture
  // are always opposites.
  bool unlocked = (world().HasStore() && world().store().GetInt(stored_keys::isBuyVanForever, 0) == 1) ||
                  (DataManager::Instance && DataManager::Instance->VaneBamboo() > 0);
  if (auto* j = _joystick.Get()) j->SetActive(unlocked);
  Show(JoyStickLock, !unlocked);
}

void PlayerControlManager::ShowJoyTickBuyPanel() {
  // The price itself is enough: 30000 coins open the panel, 29999 bring the message.
  if (CoinManager::coin > kJoystickPrice - 1) {
    ClickSound();
    Trigger(StartAnimator, "mainoff");
    Trigger(Booster, "BoosterOff");
    Trigger(JoyStickAnimator, "JoystickOn");
  } else {
    // The banner drops the message while one shows; it plays LockMap[0] itself.
    ShowNotification(NotiAnimator.Get(), "Not enough coins");
  }
}

void PlayerControlManager::HideJoyTickBuyPanel() {
  ClickSound();
  ResetAndTrigger(StartAnimator, "mainon");
  ResetAndTrigger(Booster, "BoosterOn");
  Trigger(JoyStickAnimator, "JoystickOff");
}

void PlayerControlManager::BuyJoyStick() {
  // Checked again at the purchase itself, so the subtraction below cannot take the coins under
  // zero: 30000 leaves 0.
  if (CoinManager::coin <= kJoystickPrice - 1) return;
  // Stored before RecheckVaneBamBoo, which reads this key to unlock the joystick.
  world().store().SetInt(stored_keys::isBuyVanForever, 1);
  world().store().Save();
  RecheckVaneBamBoo();
  CoinManager::coin -= kJoystickPrice;
  CoinManager::UpCoin();
  if (auto* gui = GUIManager::Instance.Get()) gui->UpdateTextCoin();
  ResetAndTrigger(StartAnimator, "mainon");
  ResetAndTrigger(Booster, "BoosterOn");
  Trigger(JoyStickAnimator, "JoystickOff");
  Show(BuyStickObj, false);
}

// --- camera buttons and the rest -------------------------------------------------

void PlayerControlManager::OnClickTargetMine() {
  ClickSound();
  if (auto* cam = procamera.Get()) {
    // Aims at the whole spawned copy. With a vehicle that is the vehicle's root, whereas the spawn
    // gave the camera the rider.
    cam->AddTarget(_target.Get());
    cam->ResetCameraSize();
  }
}

void PlayerControlManager::OnClickReTargetAll() {
  ClickSound();
  if (auto* cam = procamera.Get()) cam->IncreaseCameraSize(0.2f);
}

void PlayerControlManager::__OnClickEject() {
  if (auto* v = vehiclesMovement.Get()) v->_Eject();
  if (auto* gui = GUIManager::Instance.Get()) gui->hideButtonEject();
}

void PlayerControlManager::OutVehicle() {
  if (auto* v = vehiclesMovement.Get()) v->OutVehicle();
}

void PlayerControlManager::addTargetToCamera(eng::GameObject* marker) {
  if (auto* cam = procamera.Get()) cam->AddTarget(marker);
}

// The map preview calls this with false as it opens and true as it closes; a
// preview closing after the launch must not offer a second one.
void PlayerControlManager::ModeReivew(bool review) { Show(btnPlay, review && !isLaunched); }

void PlayerControlManager::LoadGameShowPanel() {
  // Puts time back to normal in case the game was paused or slowed when the panel was asked for.
  world().time.timeScale = 1;
  UpdateArrows();
  ResetAndTrigger(StartAnimator, "mainon");
  ResetAndTrigger(Booster, "BoosterOn");
}

void PlayerControlManager::ReInitSomeThing() {
  if (auto* gui = GUIManager::Instance.Get()) gui->hideButtonEject();
  RecheckVaneBamBoo();
  Show(FillAmount, false);
  if (auto* img = FillAmountIMG.Get()) img->fillAmount = 0;
}

void PlayerControlManager::ShowImgFillAmount() {
  Show(FillAmount, true);
  if (auto* img = FillAmountIMG.Get()) img->fillAmount = 0;
  if (FXSound::instance) PlayFx(FXSound::instance->UpgradeComplete);
}

void PlayerControlManager::DisActiveFill() {
  // Hiding does not pause the fan: `StartFlying` stays on and the timer runs. If it runs out
  // meanwhile, OnUpdate clears the flag and ReActiveFill then leaves the controls hidden.
  if (!StartFlying) return;
  Show(FillAmount, false);
  Show(JoyStickObj, false);
}

void PlayerControlManager::ReActiveFill() {
  if (!StartFlying) return;
  Show(FillAmount, true);
  Show(JoyStickObj, true);
}
