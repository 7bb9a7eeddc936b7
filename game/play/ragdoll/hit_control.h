#pragma once
// On each pooled blood effect: colours the blood after the current
// character, hands the copy back when its particles are done, and leaves a
// splat where a drop lands on a platform.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "game/play/ragdoll/used_color.h"

namespace eng {
class ParticleSystem;
struct ParticleCollision;
}  // namespace eng

class HitControl : public eng::Component {
 public:
  static constexpr const auto& usedColor = kUsedColor;
  /// Scaled seconds a splat stays.
  static constexpr float kSplatSeconds = 5;
  /// The splat's alpha byte.
  static constexpr uint8_t kSplatAlpha = 3;

  Color32 _bloodColor;
  float t = 0;  ///< the effect's duration, scaled seconds
  eng::Ref<eng::ParticleSystem> blood;
  std::string bloodSplat;  ///< the splat's template (configuration)

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnParticleCollision(const eng::ParticleCollision& hit);
  eng::Sequence DespawnLater();
};
