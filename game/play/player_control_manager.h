#pragma once
// The one controller of a try in the level scenes: spawns the ragdoll of the
// chosen pose (or the vehicle), cycles poses, charges the power bar while the
// launch button is held, launches on release and resets the try.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "game/play/pose_type.h"

namespace eng {
class Animator;
class GameObject;
class UIButton;
class UIImage;
}  // namespace eng
class CameraControl;
class DirectionAddForce;
class MissionManager;
class PlayerMovement;
class VehiclesMovement;

class CustomizeManager;

class PlayerControlManager : public eng::Component {
 public:
  static inline eng::Ref<PlayerControlManager> Instance;
  /// The launch event: turrets and traps add handlers (tied to their own
  /// lifetime); it is raised once per launch and then cleared.
  static inline eng::Event<> OnFinish;
  static inline bool StartFlying = false;

  // Configuration (the scene sets these).
  eng::Ref<eng::UIImage> progressBar;
  float durationClick = 1;
  eng::Ref<eng::GameObject> btnPlay, btnView, btnCameraPanel, transPlay;
  eng::Ref<CameraControl> procamera;
  std::vector<PoseType> POSE;
  std::vector<PoseTypeVehicles> VEHICLES;
  eng::Ref<eng::Animator> StartAnimator, Booster, JoyStickAnimator, NotiAnimator, StartLoading;
  eng::Ref<eng::GameObject> JoyStickObj, JoyStickLock, _joystick, BuyStickObj, FillAmount;
  eng::Ref<eng::UIImage> FillAmountIMG;
  eng::Ref<eng::GameObject> PlusBtn, MissionAnimator;
  eng::Ref<eng::UIButton> NextPoseBtn, PrevPoseBtn;
  bool isCustomize = false;
  /// The custom level's file manager: a new try restores the saved level.
  eng::Ref<CustomizeManager> _customm;

  // Power bar.
  bool pressing = false;
  float timer = 0;
  bool isUp = false, isDown = false;
  float value = 0;
  // Pose choice.
  int currentIndexPose = 0, maxIndexPose = 0;
  int indexPoseVehicles = 0, maxIndexVehiclePose = 0;
  bool isVehicles = false;
  // Current player.
  std::string curPlayerPref;
  eng::Ref<DirectionAddForce> curDirection;
  eng::Ref<eng::GameObject> _target, curThisPlayer;
  eng::Ref<PlayerMovement> playerMovement;
  eng::Ref<VehiclesMovement> vehiclesMovement;
  int isStart = 0;
  eng::Ref<eng::GameObject> GetGameObj;
  eng::Ref<MissionManager> _missionmanager;
  float timerFlying = 0, valueFlying = 0;
  int launchCount = 0;  ///< launches in this scene, for dumps and tests
  /// The current try has launched: nothing brings LAUNCH back before its reset.
  bool isLaunched = false;

  void OnStartPress();
  void OnFinishPress();
  void NextPose();
  void PrevPose();
  void click_Reset();
  void _OnEndGame();
  void RecheckVaneBamBoo();
  void ShowJoyTickBuyPanel();
  void HideJoyTickBuyPanel();
  void BuyJoyStick();
  void OnClickTargetMine();
  void OnClickReTargetAll();
  void __OnClickEject();
  void OutVehicle();
  void addTargetToCamera(eng::GameObject* marker);
  void ModeReivew(bool review);
  void LoadGameShowPanel();
  void ReInitSomeThing();
  void ShowImgFillAmount();
  void DisActiveFill();
  void ReActiveFill();
  void ChangeCameranow() {}
  void StatusCam(int) {}
  void _choosePose();

  /// The bar's displayed fill (the value clamped to 0..1).
  float DisplayedFill() const;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SpawnPlayer();
  void SpawnPose();
  void SpawnVehicle();
  void UpdateArrows();
  void RestartProps();
  void AfterSpawn();
  void SetPoseButtonsInteractable(bool on);
  void ShowBar(bool on);
  void CyclePose(int step);
  eng::Sequence FirstSpawn();
  eng::Sequence LockPoseButtons();
  eng::Sequence GiveCameraLater(eng::Ref<eng::GameObject> player);
  eng::Sequence RetargetNextFrame();
  bool HasPlayer() const;
  void StartFanOnFirstInput();
  /// The ragdoll the fan flies: the rider on a vehicle, else the pose's.
  PlayerMovement* FanRagdoll() const;
  bool fanStarted_ = false;  ///< fan flight was switched on in this try
};
