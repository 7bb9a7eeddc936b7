#pragma once
// A body part of the duel ragdoll: the hit rules of the round's parts, but the
// points go to the owner's service score and the duel's score, and only on the
// owner's phone; the tint takes the theme colour; the skin comes from
// PlayerAvatarLobby.
#include "engine/core/ref.h"
#include "game/play/ragdoll/collision_control.h"

namespace eng {
class NetView;
class Rigidbody2D;
}  // namespace eng

class CollisionControlPVP : public CollisionControl {
 public:
  eng::Ref<eng::NetView> syncView;

  void OnCreate() override;
  void OnStart() override;
  void OnCollisionEnter(const eng::Collision2D& collision) override;
};

/// The part's skin and colour: the owner's stored character on the owner's
/// copy, the owner's published "StickmanSkin" on a mirror (also when it
/// arrives later). A skin outside the table keeps the template's look.
class PlayerAvatarLobby : public eng::Component {
 public:
  eng::Ref<eng::ShapeRenderer> spr, sprMain;
  std::vector<PartSprite> sprites;
  eng::Color colorBase = eng::Color::White();
  eng::Ref<FileSetup> SETUP;
  bool isHidenBody = false;
  eng::Ref<eng::NetView> PV;
  int32_t player = 0;  ///< the owner's actor number
  int applied = -1;    ///< the skin shown, -1 for the template's

  void OnPlayerChangeSprite();
  void OnCreate() override;
  void OnStart() override;

 private:
  void Apply(int c);
};

/// Installs the ragdoll's state check on its transform sync.
class PlayerControlSync : public eng::Component {
 public:
  eng::Ref<eng::Rigidbody2D> rb2D;
  static bool validateStateOfPlayer(const struct SyncedState& received, const struct SyncedState& lastAccepted);
  void OnCreate() override;
};
