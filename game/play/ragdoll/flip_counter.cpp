#include "game/play/ragdoll/flip_counter.h"

#include <cmath>

float WrapDegrees360(float degrees) {
  float z = std::fmod(degrees, 360.0f);
  if (z < 0) z += 360.0f;
  if (z >= 360.0f) z -= 360.0f;
  return z;
}

void FlipCounter::Reset(float degrees) {
  last_ = degrees;
  started_ = true;
}

void FlipCounter::Sample(float z) {
  if (z > 358.0f) {
    if (!addFlipTime) {
      addFlipTime = true;
      ++flips;
    }
  } else if (z > 50.0f && z < 300.0f) {
    addFlipTime = false;
  }
}

int FlipCounter::Advance(float degrees) {
  int before = flips;
  if (!started_) {
    Reset(degrees);
    Sample(WrapDegrees360(degrees));
    return flips - before;
  }
  // The shortest turn between samples: a root never turns half a circle
  // between two frames (Box2D caps a step at a quarter turn).
  float delta = std::remainder(degrees - last_, 360.0f);
  int pieces = int(std::ceil(std::fabs(delta)));
  if (pieces < 1) pieces = 1;
  for (int i = 1; i <= pieces; ++i) Sample(WrapDegrees360(last_ + delta * float(i) / float(pieces)));
  last_ = degrees;
  return flips - before;
}
