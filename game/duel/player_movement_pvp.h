#pragma once
// The duel's ragdoll root. Each ragdoll exists on both phones: the owner's
// copy, which its physics drives, scores and ends; and the mirror, which only
// follows the owner's states and shows contacts. Launch, finish and result
// arrive as remote calls; an owned copy acts only on the calls it sent.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/net/rooms_protocol.h"
#include "game/play/ragdoll/player_movement.h"

namespace eng {
class NetView;
}
class CollisionControlPVP;
class PlayerControlSync;

/// What the state check compares: a position and the two clocks of a state.
struct SyncedState {
  float x = 0, y = 0, z = 0;
  double ownerTime = 0;   ///< seconds, the owner's stamp on the server clock
  double serverTime = 0;  ///< seconds, the server's receipt stamp
};

class PlayerMovementPVP : public PlayerMovement {
 public:
  static inline eng::Ref<PlayerMovementPVP> Instance;
  /// Beyond this a state is outside the world and never accepted.
  static constexpr float kWorldBound = 100000;

  eng::Ref<eng::NetView> syncView;
  eng::Ref<PlayerControlSync> stateSync;
  std::vector<eng::Ref<eng::Rigidbody2D>> rg2dchilsa;
  std::vector<eng::Ref<CollisionControlPVP>> _collisionControlpvp;
  std::string MyName;
  bool startGame = false;

  bool IsMine() const;
  void _ADDFORCE(float launchRatio);
  void SetKineMatic();
  void NowCheckFinishGame();
  void FinishLocalGame();
  void FinishLocalGameOnly() { FinishLocalGame(); }
  void NowCheckFinalResult();
  void FinishResult();
  void FinishResultOnly();
  void RemoveCameraTarget();
  void ReAddCameraTarget();
  /// False for a state that jumps more than 9000 units within 0.5 s of the
  /// last accepted one, or that is not finite or lies outside the world.
  static bool validateStateOfPlayer(const SyncedState& received, const SyncedState& lastAccepted);
  /// How far any part has moved from where it was built, in the root's frame
  /// (0 while the ragdoll keeps its pose).
  float LimbDrift() const;
  /// The fastest part's speed: 0 while the ragdoll holds still.
  float LimbSpeed() const;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void OnCall(int32_t sender, const std::string& name);
  void EndOfFlight();
  void SendStates();
  void ApplyStates(const eng::rooms::StateRelayed& s);
  // The countdown's text, on the duel's GUI.
  void ShowCountdown(const std::string& number) override;
  void HideCountdown() override;

  bool finished_ = false;
  bool resultDone_ = false;
  float sendTimer_ = 0;
  bool haveAccepted_ = false;
  SyncedState lastAccepted_;
  std::vector<eng::Vec2> spawnPose_;
};
