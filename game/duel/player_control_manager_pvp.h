#pragma once
// The duel match's driver on each phone: creates the local ragdoll (and, on
// the master, the map), waits until both players have loaded, runs the power
// bar and the launch, and once both ragdolls rest runs the finish, picks the
// winner from the published final scores and runs the result.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/net/rooms_client.h"

namespace eng {
class GameObject;
class UIImage;
}  // namespace eng
class CameraControl;
class DirectionAddForce;
class PlayerMovementPVP;
class PlayerShowWinLose;

struct PoseTypePVP {
  eng::Ref<DirectionAddForce> directionAddForce;
  std::string playerPref;  ///< the ragdoll template, registered with the rooms service
};

/// The opponent's final score as published, when it can be trusted: "score"
/// equal to "TotalSco", equal to the sum of the four rows, and under the ceiling.
struct FinalScore {
  bool present = false;  ///< "TotalSco" is in and "score" equals it
  bool valid = false;
  int32_t score = 0;
};
FinalScore ReadFinalScore(const eng::RoomPlayer& p);
/// A published total at or above this is not a score a launch can make.
inline constexpr int32_t kScoreCeiling = 10000000;

/// The winner of a match: the player with the highest final score, in the
/// room's list order. Only a strictly higher score replaces the pick, so a tie
/// goes to the player listed first.
struct WinnerPick {
  int32_t actor = 0;  ///< 0 for none
  std::string nickname;
  bool trusted = true;  ///< every player's final score is in and consistent
};
WinnerPick PickWinner(const std::vector<eng::RoomPlayer>& players);

class PlayerControlManagerPVP : public eng::Component {
 public:
  static inline eng::Ref<PlayerControlManagerPVP> Instance;
  /// The winner's actor number (0 for none), for the ragdoll's result.
  static inline int32_t winnerActor = 0;

  std::vector<PoseTypePVP> POSE;
  int currentIndexPose = 0, maxIndexPose = 0;
  eng::Ref<DirectionAddForce> curDirection;
  eng::Ref<PlayerMovementPVP> playerMovement;
  eng::Ref<eng::GameObject> _target;
  eng::Ref<CameraControl> procamera;
  eng::Ref<eng::GameObject> transPlay, transPlay1;
  eng::Vec2 position1, position2;
  eng::Ref<eng::UIImage> progressBar;
  float durationClick = 1;
  bool pressing = true;
  float timer = 0, value = 0;
  bool isUp = false, isDown = false;
  eng::Ref<eng::GameObject> btnPlay, CameraView, LoadingStart;
  std::vector<std::string> Maps;
  int isMap = 0;
  eng::Ref<PlayerShowWinLose> _showWinLose;
  eng::Ref<eng::GameObject> PanelResult;
  /// Title colours when the opponent stayed: the master's, the other's.
  eng::Color masterColour, otherColour;

  void OnStartPress();
  void OnFinishPress();
  void OnClickTargetMine();
  void OnClickReTargetAll();
  void ShowCameraBtn();
  void HideCameraBtn();
  void ModeReivew(bool shown);
  void addTargetToCamera(eng::GameObject* target);
  void BackToLobby();
  bool CheckAllPlayerLoadedLevel() const;
  bool CheckAllPlayerEndGame() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void createNewPlayer(const PoseTypePVP& pose);
  void offDirection();
  void SpawnMap();
  void OnProperties(const eng::RoomPlayer& p, const eng::rooms::Properties& changed);
  void OnPlayerLeft(eng::RoomPlayer& p);
  void StartFinish();
  eng::Sequence CheckLoadedPlayer();
  eng::Sequence CheckEndOfGame();
  eng::Sequence ShowCameraLater();
  bool charging_ = false;
  bool finishStarted_ = false;
  bool endCheckRunning_ = false;
  bool launched_ = false;
};
