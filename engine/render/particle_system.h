#pragma once
// A small particle system drawn as world-space dots: bursts and a steady rate
// per emission cycle, particles born in a cone with random lifetime, speed,
// size and colour, pulled by gravity, shrinking and fading as they age.
// Particles live in world space, so moving the object leaves them behind.
//
// Births happen in the frame update (bursts, the rate per scaled second);
// particles age and move in the physics steps, so where they go and what
// they hit is the same at any frame rate. With `collision` on, each step's
// path of a particle is tested as a segment against the solid colliders on
// `collisionMask` (edges and thin shapes included; triggers stop nothing):
// the first one hit ends the particle there and `onParticleCollision`
// reports where it entered.
//
// Random draws come from the world's cosmetic stream, so a seeded run repeats.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/renderer.h"

namespace eng {

class Collider2D;

struct FloatRange {
  float min = 0, max = 0;
};

struct ParticleCollision {
  Collider2D* collider = nullptr;  ///< Valid during the handler only.
  Vec2 intersection;               ///< World point where the particle entered it.
  Vec2 velocity;                   ///< The particle's velocity then.
};

class ParticleSystem : public Renderer {
 public:
  // --- Emission ---------------------------------------------------------------
  float duration = 1;       ///< Scaled seconds of one emission cycle.
  bool looping = false;     ///< Starts a new cycle when one ends.
  bool playOnEnable = true; ///< Restarts each time the object is switched on.
  int burstCount = 10;      ///< Particles born at the start of each cycle.
  float rateOverTime = 0;   ///< Further particles per second during a cycle.
  int maxParticles = 256;

  // --- A particle at birth ------------------------------------------------------
  FloatRange startLifetime{0.5f, 1};
  FloatRange startSpeed{1, 2};
  FloatRange startSize{0.1f, 0.2f};  ///< Diameter, world units.
  /// Each particle's colour is a random blend between the two ends.
  Color startColorMin = Color::White(), startColorMax = Color::White();
  float direction = 90;   ///< Degrees CCW of the cone's axis, in the object's frame.
  float spread = 360;     ///< Full cone angle in degrees.
  float shapeRadius = 0;  ///< Births are spread over a disc of this radius.

  // --- Over its life --------------------------------------------------------------
  float gravityScale = 0;    ///< Multiplies (0, −9.81).
  float drag = 0;            ///< Fraction of speed lost per second.
  float endSizeFactor = 1;   ///< Size at the end of life relative to birth.
  bool fadeOut = true;       ///< Alpha falls to 0 at the end of life.

  // --- Collision ------------------------------------------------------------------
  bool collision = false;
  int collisionMask = LayerMask::kAllLayers;
  Event<const ParticleCollision&> onParticleCollision;

  /// Both ends of the start colour (a single colour).
  void SetStartColor(Color c) { startColorMin = startColorMax = c; }

  /// Starts a new cycle now (existing particles stay).
  void Play();
  /// Stops emitting; living particles finish their lives.
  void Stop();
  /// Removes every living particle.
  void Clear();
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && cycleTime_ < duration; }
  int particleCount() const { return int(particles_.size()); }
  /// Births `count` particles now.
  void Emit(int count);

  struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1, size = 0.1f;
    Color color;
  };
  const std::vector<Particle>& particles() const { return particles_; }

  void OnEnable() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void Draw(DrawList& list, const ViewTransform& view) override;

  /// Runs the emission cycle for `dt` scaled seconds (the frame update's work).
  void EmitFor(float dt);
  /// Ages and moves the particles by one physics step of `dt` (the step's work).
  void Advance(float dt);

 private:

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool burstDone_ = false;
  float cycleTime_ = 0;
  float rateCarry_ = 0;
};

}  // namespace eng
