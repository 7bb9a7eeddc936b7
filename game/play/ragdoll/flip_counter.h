#pragma once
// Counts flips of the ragdoll's root: a flip counts when the root's angle z
// (0 ≤ z < 360) goes above 358° while the count is armed; it re-arms while z
// lies between 50° and 300°. The first count needs no re-arm.
//
// The root is sampled along the whole path it turned through since the last
// sample, in steps of at most 1°, so a fast spin cannot jump over the 2° band
// and the count does not depend on the frame rate.

class FlipCounter {
 public:
  /// Starts from the root's current angle without counting anything.
  void Reset(float degrees);
  /// Follows the root to `degrees` (any winding); returns flips added.
  int Advance(float degrees);

  int flips = 0;             ///< `angleMove`
  bool addFlipTime = false;  ///< a flip was counted and the count is not re-armed yet

 private:
  void Sample(float z);
  float last_ = 0;
  bool started_ = false;
};

/// z in [0, 360).
float WrapDegrees360(float degrees);
