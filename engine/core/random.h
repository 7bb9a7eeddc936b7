#pragma once
// Seeded random streams. Gameplay draws and cosmetic draws come from separate
// streams so adding a sound or a particle never shifts a gameplay outcome.
#include <cstdint>

namespace eng {

/// A small, portable generator (SplitMix64 seeding + xoshiro128**), so a seed
/// gives the same sequence on every compiler and library.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextU32();
  /// Uniform in [0, 1).
  float Value01();
  /// Int in [min, maxExclusive); returns min when the range is empty.
  int RangeInt(int min, int maxExclusive);
  /// Int in [min, maxInclusive].
  int RangeIntInclusive(int min, int maxInclusive) { return RangeInt(min, maxInclusive + 1); }
  /// Float in [min, max] (both ends reachable).
  float Range(float min, float max);

 private:
  uint32_t s_[4];
};

class Random {
 public:
  RandomStream gameplay{0x5EED0001};
  RandomStream cosmetic{0x5EED0002};
  void Seed(uint64_t seed) {
    gameplay.Seed(seed * 2 + 1);
    cosmetic.Seed(seed * 2 + 2);
  }
};

}  // namespace eng
