/*
 * Pushes dynamic bodies away from a centre, either once through Fire or as a timed sequence that
 * calls Fire for each delay. The sequence owns a sorted copy of the delays, but reads radius,
 * force and position afresh at each burst.
 */
#include "engine/physics/explosion_force2d.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {

void ExplosionForce2D::OnEnable() {
  if (playOnEnable) Play();
}

void ExplosionForce2D::Play() {
  std::vector<float> delays = burstDelays;
  std::sort(delays.begin(), delays.end());
  StartSequence(Bursts(std::move(delays)));
}

Sequence ExplosionForce2D::Bursts(std::vector<float> delays) {
  float elapsed = 0;
  for (float at : delays) {
    // Delays count from Play, so only the gap since the last wait is waited: {0, 0.1, 0.2} waits
    // 0.1 twice. Equal delays fire together.
    if (at > elapsed) {
      co_await WaitSeconds(at - elapsed);
      elapsed = at;
    }
    Fire();
  }
}

Vec2 ExplosionForce2D::center() const { return gameObject().position() + offset; }

int ExplosionForce2D::Fire() {
  // Written as a negation so that a NaN radius is rejected too.
  if (!(radius > 0)) return 0;
  Vec2 c = center();
  int pushes = 0;
  for (Collider2D* collider : world().physics().OverlapCircleAll(c, radius, layerMask)) {
    Rigidbody2D* rb = collider->attachedRigidbody();
    if (!rb || rb->bodyType() != RigidbodyType2D::Dynamic) continue;
    Vec2 toBody = rb->worldCenterOfMass() - c;
    float d = toBody.Length();
    float falloff = Clamp01(1 - d / radius);
    // A collider can overlap the circle while its body's centre of mass lies outside; such a body
    // gets no push and is not counted.
    if (falloff <= 0) continue;
    Vec2 dir = d > 1e-6f ? toBody / d : Vec2{0, 1};  // at the centre: straight up
    rb->AddForce(dir * (force * falloff));
    ++pushes;
  }
  return pushes;
}

}  // namespace eng
