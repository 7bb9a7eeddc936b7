#pragma once
// One body part of a ragdoll: sets its hinge limits for the ragdoll's phase
// (normal, flight, a rider at rest), turns the hinge's reaction force at a
// contact into damage points, flashes its damage tint and bone overlay,
// counts broken bones and spawns blood and dust.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "game/play/ragdoll/part_sprite.h"
#include "game/play/ragdoll/used_color.h"

namespace eng {
class HingeJoint2D;
class ShapeRenderer;
}  // namespace eng
class PlayerMovement;
class FileSetup;

/// What one contact does to a part, from its hinge's reaction force.
struct HitOutcome {
  int alpha = 0;   ///< tint and bone alpha, 0..255
  int points = 0;  ///< damage points for the score (never negative)
};
/// Below `maxForce` the alpha is F / maxForce × 255 and a force above 200
/// scores F × 0.1; from `maxForce` on the alpha is 255 and F × 0.2 scores.
/// Points are clamped before they become an int, so a solver blow-up (a huge
/// or non-finite force) cannot wrap into a negative score. An intro part never scores.
HitOutcome HitFromForce(float force, float maxForce, bool intro);

class CollisionControl : public eng::Component {
 public:
  struct LimitPair {
    float min = 0, max = 0;
  };
  /// A force above this shows every bone of the ragdoll.
  static constexpr float kShowAllBonesForce = 1e6f;
  static constexpr int kBoneAlpha = 220, kBloodAlpha = 180, kDustAlpha = 120;

  // Configuration (set by the template).
  float maxForce = 3000;
  LimitPair angleNormal, angleOnJump, angleIdleWithVehicle;
  std::vector<PartSprite> sprites;  ///< one per character; empty keeps the template's look
  bool HidenBody = false;
  bool isIntro = false;

  // State.
  eng::Ref<eng::HingeJoint2D> hingeJoint2D;
  eng::Ref<PlayerMovement> movement;
  eng::Ref<FileSetup> SETUP;
  eng::Ref<eng::ShapeRenderer> sprMain, sprStatus, sprHit;
  /// The costume details' renderers: the children after the tint and the bone.
  std::array<eng::Ref<eng::ShapeRenderer>, PartSprite::kMaxDetails> sprDetail;
  Color32 colorStatus, colorHit;
  eng::Color colorBase = eng::Color::White();
  LimitPair angleLimit;
  bool withVehicles = false;
  float totalTemp = 0;
  bool showbone = false;
  bool blockdame = false;
  bool isShowbomeAll = false;

  void _setAngleNormal();
  void _setAngleOnJump();
  void SetLimitStartWithVehicles();
  /// Every bone shown for a second, the part deaf to hits meanwhile.
  void showBoneAll();
  /// Starts the tint sequence unless all bones are being shown.
  void _switchColor();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnCollisionEnter(const eng::Collision2D& collision) override;
  /// A contact with the hinge's reaction force at it: nothing while the
  /// ragdoll takes no damage or the part is blocked.
  void OnContact(float force, const eng::Collision2D& collision);

 private:
  void ApplyLimits(LimitPair pair);
  void SetAlpha(int alpha);
  void ApplyColors();
  void ApplyDetails(const std::vector<PartDetail>& details);
  int CharacterIndex() const;
  eng::Sequence TintSequence();
  eng::Sequence ShowAllBones();

  eng::Color spriteColor_ = eng::Color::White();  // the look's own colour, before colorBase
  int tintSequence_ = 0;
};
