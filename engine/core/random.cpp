/*
 * Turns a 64-bit seed into a repeatable run of numbers: Seed fills the four state words, NextU32
 * advances them, and the float and int helpers shape its output.
 */
#include "engine/core/random.h"

namespace eng {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void RandomStream::Seed(uint64_t seed) {
  uint64_t a = SplitMix(seed), b = SplitMix(seed);
  s_[0] = uint32_t(a);
  s_[1] = uint32_t(a >> 32);
  s_[2] = uint32_t(b);
  s_[3] = uint32_t(b >> 32);
  // From four zero words, NextU32's shifts and xors would give zero forever.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t RandomStream::NextU32() {
  uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

// 24 bits fit a float exactly, so the top result is 16777215/16777216, below 1.
float RandomStream::Value01() { return float(NextU32() >> 8) * (1.0f / 16777216.0f); }

int RandomStream::RangeInt(int min, int maxExclusive) {
  // An empty range takes no draw, so the stream does not move.
  if (maxExclusive <= min) return min;
  // Widened first, because the distance between two ints can overflow an int.
  uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(min));
  return int(int64_t(min) + int64_t(NextU32() % span));
}

float RandomStream::Range(float min, float max) {
  float t = float(NextU32() >> 8) * (1.0f / 16777215.0f);  // [0, 1] inclusive
  return min + (max - min) * t;
}

}  // namespace eng
