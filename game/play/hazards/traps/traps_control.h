#pragma once
// A trap item of a custom level. What it does, and when, is wired in its
// template through three event lists: at the start of play, when a body part
// enters its trigger and when one leaves it. The actions below are what the
// lists call: three thrower salvos that wait for the launch, and the bear
// trap's jaw swing. Outside a played custom level the trap does nothing.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/core/sequence.h"

namespace eng {
class BoxCollider2D;
class Collider2D;
class GameObject;
class RotationTween;
}  // namespace eng

class TrapsControl : public eng::Component {
 public:
  static constexpr int kShurikenShots = 4;
  static constexpr float kShurikenForce = 3500;
  static constexpr float kBladeForce = 3000;  ///< knives and spikes
  static constexpr float kShotGap = 0.2f;     ///< scaled seconds between shots
  static constexpr float kProjectileLife = 3; ///< scaled seconds after its shot

  bool _isFinishPress = false;
  /// Rows the projectiles start from (their heights); knives and spikes use
  /// rows 0, 2 and 1, the shuriken row 0.
  std::vector<eng::Ref<eng::GameObject>> parent;
  eng::SceneEvent eventEnter, eventExit, eventInGame;
  /// The box whose unscaled width places the start points (the first box
  /// collider on the item when not set).
  eng::Ref<eng::BoxCollider2D> box;

  // Actions for the event lists. The argument of a salvo names the
  // projectile template.
  void Shuriken(std::string projectile);
  void Knife(std::string projectile);
  void Spiked(std::string projectile);
  void BearTrap(eng::Ref<eng::RotationTween> tween);
  void ExitBearTrap(eng::Ref<eng::RotationTween> tween);

  void OnStart() override;
  void OnTriggerEnter(eng::Collider2D& other) override;
  void OnTriggerExit(eng::Collider2D& other) override;

 private:
  float BoxWidth() const;
  eng::Vec2 Right() const;  ///< the item's rotated x axis (no scale)
  eng::Vec2 Up() const;
  float RowHeight(int row) const;
  /// A copy of `projectile` at `at` pushed by `force` and destroyed later;
  /// mirrored along x or y. Returns null when it could not be made.
  eng::GameObject* Throw(const std::string& projectile, eng::Vec2 at, eng::Vec2 force, bool mirrorX, bool mirrorY);
  eng::Sequence ShurikenSalvo(std::string projectile, eng::Vec2 start);
  eng::Sequence BladeSalvo(std::string projectile, bool vertical);
};
