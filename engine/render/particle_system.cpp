#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/draw_list.h"

namespace eng {

namespace {
constexpr float kGravity = -9.81f;
// Halvings of a step that found a particle inside a collider, to find where it entered.
constexpr int kEntrySearchSteps = 8;

Color Blend(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
}  // namespace

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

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
      float r = shapeRadius * std::sqrt(rng.Value01());
      p.position += Vec2{1, 0}.Rotated(rng.Range(0, 360)) * r;
    }
    p.velocity = dir * rng.Range(startSpeed.min, startSpeed.max);
    p.lifetime = std::max(1e-3f, rng.Range(startLifetime.min, startLifetime.max));
    p.size = rng.Range(startSize.min, startSize.max);
    p.color = Blend(startColorMin, startColorMax, rng.Value01());
    particles_.push_back(p);
  }
}

void ParticleSystem::OnUpdate() { Simulate(world().time.deltaTime); }

void ParticleSystem::Simulate(float dt) {
  if (!(dt > 0)) return;
  // Age and move what lives, then give birth, so a new particle is drawn where it was born.
  float damp = drag > 0 ? std::max(0.0f, 1 - drag * dt) : 1;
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
      dead = collision && Collide(p, from, hits);
    }
    if (dead) {
      particles_[i] = particles_.back();
      particles_.pop_back();
    } else {
      ++i;
    }
  }
  // Reported after the walk: a handler may emit, clear or add colliders.
  for (const ParticleCollision& hit : hits) onParticleCollision.Invoke(hit);
  if (!playing_) return;
  if (!burstDone_) {
    burstDone_ = true;
    Emit(burstCount);
  }
  if (rateOverTime > 0 && cycleTime_ < duration) {
    rateCarry_ += rateOverTime * std::min(dt, duration - cycleTime_);
    int n = int(rateCarry_);
    rateCarry_ -= float(n);
    Emit(n);
  }
  cycleTime_ += dt;
  if (cycleTime_ >= duration) {
    if (looping) {
      cycleTime_ = 0;
      burstDone_ = false;
    } else if (particles_.empty()) {
      playing_ = false;
    }
  }
}

bool ParticleSystem::Collide(const Particle& p, Vec2 from, std::vector<ParticleCollision>& hits) const {
  for (Collider2D* c : world().physics().colliders()) {
    if (c->isTrigger() || !LayerMask::Contains(collisionMask, c->gameObject().layer)) continue;
    if (!c->OverlapPoint(p.position)) continue;
    // Search the step for the point where the particle went in.
    Vec2 outside = from, inside = p.position;
    if (!c->OverlapPoint(outside)) {
      for (int k = 0; k < kEntrySearchSteps; ++k) {
        Vec2 mid = (outside + inside) * 0.5f;
        (c->OverlapPoint(mid) ? inside : outside) = mid;
      }
    } else {
      inside = outside;  // born inside: it splashes where it started
    }
    hits.push_back({c, inside, p.velocity});
    return true;
  }
  return false;
}

void ParticleSystem::Draw(DrawList& list, const ViewTransform& view) {
  for (const Particle& p : particles_) {
    float life = Clamp01(p.age / p.lifetime);
    float size = p.size * Lerp(1, endSizeFactor, life);
    Color c = p.color;
    if (fadeOut) c.a *= 1 - life;
    if (c.a <= 0 || size <= 0) continue;
    list.FillCircle(view.ToScreen(p.position), size * 0.5f * view.pixelsPerUnit, c);
  }
}

}  // namespace eng
