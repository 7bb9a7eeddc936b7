/*
 * Simulates and draws short-lived dots. The frame update calls EmitFor, which runs the emission
 * cycle and adds particles through Emit; the fixed update calls Advance, which ages, moves and
 * removes them; Draw only reads them. The three share particles_, whose order is not kept when a
 * particle is removed.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/render/draw_list.h"

namespace eng {

namespace {
constexpr float kGravity = -9.81f;

Color Blend(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
}  // namespace

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

// Also rearms the burst and drops any fraction of a particle owed from the previous cycle.
void ParticleSystem::Play() {
  playing_ = true;
  burstDone_ = false;
  cycleTime_ = 0;
  rateCarry_ = 0;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  RandomStream& rng = world().random.cosmetic;
  const GameObject& o = gameObject();
  Vec2 origin = o.position();
  float axis = o.rotation() + direction;
  for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
    Particle p;
    float angle = axis + rng.Range(-spread * 0.5f, spread * 0.5f);
    Vec2 dir = Vec2{1, 0}.Rotated(angle);
    p.position = origin;
    if (shapeRadius > 0) {
      // The square root spreads births evenly over the disc: a quarter of the draws (below 0.25)
      // fall within half the radius, which holds a quarter of the area.
      float r = shapeRadius * std::sqrt(rng.Value01());
      p.position += Vec2{1, 0}.Rotated(rng.Range(0, 360)) * r;
    }
    p.velocity = dir * rng.Range(startSpeed.min, startSpeed.max);
    // Kept above zero because Draw divides the age by it.
    p.lifetime = std::max(1e-3f, rng.Range(startLifetime.min, startLifetime.max));
    p.size = rng.Range(startSize.min, startSize.max);
    p.color = Blend(startColorMin, startColorMax, rng.Value01());
    particles_.push_back(p);
  }
}

void ParticleSystem::OnUpdate() { EmitFor(world().time.deltaTime); }

void ParticleSystem::OnFixedUpdate() { Advance(world().time.fixedDeltaTime); }

void ParticleSystem::EmitFor(float dt) {
  if (!(dt > 0) || !playing_) return;
  if (!burstDone_) {
    burstDone_ = true;
    Emit(burstCount);
  }
  if (rateOverTime > 0 && cycleTime_ < duration) {
    // Carries the fraction between frames: at 10 per second and 0.016 s frames each adds 0.16, so
    // the seventh reaches 1.12, emits one and keeps 0.12. The last frame of a cycle counts only
    // the time left in it.
    rateCarry_ += rateOverTime * std::min(dt, duration - cycleTime_);
    int n = int(rateCarry_);
    rateCarry_ -= float(n);
    Emit(n);
  }
  cycleTime_ += dt;
  if (cycleTime_ >= duration) {
    if (looping) {
      cycleTime_ = 0;
      // The next call to EmitFor fires the new cycle's burst.
      burstDone_ = false;
    } else if (particles_.empty()) {
      // A single cycle counts as playing until its last particle is gone.
      playing_ = false;
    }
  }
}

void ParticleSystem::Advance(float dt) {
  if (!(dt > 0) || particles_.empty()) return;
  // Clamped so that strong drag stops a particle instead of reversing it: drag 60 with a 0.02 s
  // step would give -0.2.
  float damp = drag > 0 ? std::max(0.0f, 1 - drag * dt) : 1;
  const PhysicsWorld* physics = collision ? &world().physics() : nullptr;
  std::vector<ParticleCollision> hits;
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    bool dead = p.age >= p.lifetime;
    if (!dead) {
      Vec2 from = p.position;
      p.velocity.y += kGravity * gravityScale * dt;
      p.velocity *= damp;
      p.position += p.velocity * dt;
      // The whole path of the step, so thin shapes and edges stop it too; one
      // that starts inside a collider (born in it) splashes where it is.
      if (physics) {
        RaycastHit2D hit = physics->Linecast(from, p.position, collisionMask, QueryTriggers::Ignore);
        if (hit) {
          hits.push_back({hit.collider, hit.point, p.velocity});
          dead = true;
        }
      }
    }
    if (dead) {
      // The last particle fills the gap and i stays put, so the moved one is still processed in
      // this step.
      particles_[i] = particles_.back();
      particles_.pop_back();
    } else {
      ++i;
    }
  }
  // Reported after the walk: a handler may emit, clear or add colliders.
  for (const ParticleCollision& hit : hits) onParticleCollision.Invoke(hit);
}

void ParticleSystem::Draw(DrawList& list, const ViewTransform& view) {
  for (const Particle& p : particles_) {
    float life = Clamp01(p.age / p.lifetime);
    float size = p.size * Lerp(1, endSizeFactor, life);
    Color c = p.color;
    if (fadeOut) c.a *= 1 - life;
    if (c.a <= 0 || size <= 0) continue;
    // Size is a diameter, hence the half.
    list.FillCircle(view.ToScreen(p.position), size * 0.5f * view.pixelsPerUnit, c);
  }
}

}  // namespace eng
