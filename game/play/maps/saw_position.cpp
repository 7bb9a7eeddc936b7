/*
 * Sets the local positions of the saw, the wall and the particle object once, on creation, by
 * looking up the stored aspect value in a table of hand-set rows and using a default placement
 * when no row fits.
 */
#include "game/play/maps/saw_position.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/state/stored_keys.h"

SawPosition::Placement SawPosition::ForAspect(float a) {
  // The stored value is written as the float nearest its two-decimal text,
  // so these single-precision literals match it exactly.
  struct Row {
    float aspect;
    Placement at;
  };
  static constexpr Row kRows[] = {
      {1.33f, {{-14.22f, -9.35f}, {-9.69f, -22.17f}, {-8.33f, -21.74f}}},
      {1.43f, {{-14.22f, -8.55f}, {-9.69f, -22.88f}, {-8.33f, -22.33f}}},
      {1.5f, {{-14.22f, -9.35f}, {-9.69f, -23.33f}, {-8.33f, -23.74f}}},
      {1.6f, {{-14.22f, -7.4f}, {-9.69f, -23.92f}, {-8.33f, -23.93f}}},
      {1.67f, {{-14.22f, -6.92f}, {-9.69f, -24.44f}, {-8.33f, -24.79f}}},
      {2.0f, {{-14.22f, -5.03f}, {-9.69f, -26.85f}, {-8.33f, -27.2f}}},
      {2.06f, {{-14.57f, -5.04f}, {-9.69f, -27.17f}, {-8.33f, -27.52f}}},
      {2.08f, {{-14.57f, -5.04f}, {-9.69f, -27.17f}, {-8.33f, -27.52f}}},
      {2.11f, {{-14.22f, -13.48f}, {-9.69f, -27.63f}, {-8.33f, -27.58f}}},
      {2.16f, {{-14.22f, -13.48f}, {-9.69f, -27.9f}, {-8.33f, -27.58f}}},
      {2.17f, {{-14.22f, -13.48f}, {-9.69f, -27.9f}, {-8.33f, -27.58f}}},
      {2.22f, {{-14.22f, -12.51f}, {-9.69f, -28.43f}, {-8.33f, -28.23f}}},
  };
  // No nearest row is sought: 1.6 puts the saw at (-14.22, -7.4), while a value such as 1.78
  // matches nothing and takes the default below.
  for (const Row& r : kRows)
    if (r.aspect == a) return r.at;
  return {{-14.22f, -6.15f}, {-9.69f, -25.3f}, {-8.33f, -25.65f}};
}

void SawPosition::OnCreate() {
  // A missing value reads as 0, which has no row, so the default placement applies.
  Placement p = ForAspect(world().store().GetFloat(stored_keys::scrensize, 0));
  gameObject().localPosition = p.saw;
  // Wall1 and ParIntro are optional, and either one can be absent without stopping the other.
  if (auto* w = Wall1.Get()) w->localPosition = p.wall;
  if (auto* o = ParIntro.Get()) o->localPosition = p.particle;
}
