/*
 * Blends one colour over rows of RGBA8 pixels in interchangeable versions: scalar, SSE2 and AVX2,
 * each with a blender for per-pixel coverage and one for a constant opacity. The vector versions
 * take whole groups and hand the remainder down, AVX2 to SSE2 and SSE2 to single-pixel blending.
 * The first use tests the processor and keeps the list in a function-local static; the public row
 * functions then call its last entry. A change to rounding or clamping in one version has to be
 * made in the others and in BlendPixel, or the picture would depend on the processor.
 */
#include "engine/render/pixel_blend.h"

#include <vector>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace eng {
namespace {

void FillOpaque(uint8_t* row, int count, const PaintColor& paint) {
  const uint8_t px[4] = {paint.r, paint.g, paint.b, 255};
  uint32_t word;
  // Copying bytes in and out of the word keeps R, G, B, A in memory order on any endianness and
  // asks no alignment of `row`.
  std::memcpy(&word, px, 4);
  for (int i = 0; i < count; ++i) std::memcpy(row + i * 4, &word, 4);
}

void CoverageScalar(uint8_t* row, const float* coverage, int count, const PaintColor& paint) {
  for (int i = 0; i < count; ++i) {
    const float c = coverage[i];
    // Zero and negative coverage leave the pixel alone. The test also keeps a negative value from
    // reaching the unsigned cast in CoverageAlpha.
    if (c <= 0.0f) continue;
    BlendPixel(row + i * 4, paint, CoverageAlpha(c, paint));
  }
}

void ConstantScalar(uint8_t* row, int count, const PaintColor& paint, unsigned a) {
  if (a == 0) return;
  // From here on `a` is 1..254, so 255 - a cannot wrap below zero.
  if (a >= 255) return FillOpaque(row, count, paint);
  for (int i = 0; i < count; ++i) BlendPixel(row + i * 4, paint, a);
}

#if defined(__SSE2__)
// Over an opaque pixel each channel becomes (paint * a + dst * (255 - a)) / 255,
// rounded as Div255 does, in 16-bit lanes: the sum stays below 65536. Giving
// the alpha lane a paint of 255 keeps it at 255. Groups holding a translucent
// pixel go through BlendPixel, so every pixel is the one it would give.

// (x + 128) / 255 rounded, for `biased` = x + 128.
inline __m128i Div255Biased(__m128i biased) {
  // Must match Div255 bit for bit. Paint 200 at a = 100 over 50 sums to 200 * 100 + 50 * 155 =
  // 27750; biased it is 27878, plus 27878 >> 8 = 108 gives 27986, and >> 8 gives 109. The largest
  // biased sum, 65153, grows to 65407 here and still fits an unsigned 16-bit lane, hence the
  // logical shifts.
  return _mm_srli_epi16(_mm_add_epi16(biased, _mm_srli_epi16(biased, 8)), 8);
}

inline bool AllOpaque(__m128i px) {
  // Alpha is the fourth byte in memory, which is the top byte of a 32-bit lane on x86.
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(px, alpha), alpha)) == 0xFFFF;
}

// Four opaque pixels; `paintLo`/`keepLo` hold pixels 0-1 (paint * a + 128 and
// 255 - a per channel), `paintHi`/`keepHi` pixels 2-3.
inline __m128i BlendOpaque4(__m128i px, __m128i paintLo, __m128i keepLo, __m128i paintHi, __m128i keepHi) {
  const __m128i zero = _mm_setzero_si128();
  // Unpacking against zero widens bytes to 16-bit lanes. The low half of the product is the whole
  // product, since 255 * 255 fits in 16 unsigned bits.
  const __m128i lo = Div255Biased(_mm_add_epi16(paintLo, _mm_mullo_epi16(_mm_unpacklo_epi8(px, zero), keepLo)));
  const __m128i hi = Div255Biased(_mm_add_epi16(paintHi, _mm_mullo_epi16(_mm_unpackhi_epi8(px, zero), keepHi)));
  return _mm_packus_epi16(lo, hi);
}

inline __m128i PaintChannels(const PaintColor& paint) {
  return _mm_setr_epi16(paint.r, paint.g, paint.b, 255, paint.r, paint.g, paint.b, 255);
}

// Opacities of four coverages, clamped to 0..255, in the low four 16-bit lanes.
inline __m128i Alphas4(const float* coverage, __m128 scale) {
  // Adding 0.5 and then truncating rounds as CoverageAlpha does: coverage 0.5 at alpha255 = 255
  // gives 127.5 + 0.5 = 128.
  const __m128 a = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(coverage), scale), _mm_set1_ps(0.5f));
  // Packing with zero leaves the upper four lanes 0, which the all-zero test in BlendGroup4 counts
  // on.
  const __m128i packed = _mm_packs_epi32(_mm_cvttps_epi32(a), _mm_setzero_si128());
  return _mm_min_epi16(_mm_max_epi16(packed, _mm_setzero_si128()), _mm_set1_epi16(255));
}

// Blends four pixels at their own opacities (low four 16-bit lanes of `alphas`).
inline void BlendGroup4(uint8_t* p, __m128i alphas, __m128i channels, const PaintColor& paint) {
  // Skips the load and store when none of the four pixels is touched. A group with only some zeros
  // goes on: at a = 0 the formula returns the old pixel, as dst * 255 / 255.
  if (_mm_movemask_epi8(_mm_cmpeq_epi16(alphas, _mm_setzero_si128())) == 0xFFFF) return;
  const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  if (!AllOpaque(px)) {
    alignas(16) uint16_t a[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(a), alphas);
    for (int j = 0; j < 4; ++j) BlendPixel(p + j * 4, paint, a[j]);
    return;
  }
  // Spreads each opacity over its pixel's four channels: a0 a1 a2 a3 becomes a0 a0 a1 a1 a2 a2 a3
  // a3, then a0 four times and a1 four times in `aLo`, and a2 and a3 likewise in `aHi`.
  const __m128i pairs = _mm_unpacklo_epi16(alphas, alphas);
  const __m128i aLo = _mm_unpacklo_epi32(pairs, pairs), aHi = _mm_unpackhi_epi32(pairs, pairs);
  const __m128i bias = _mm_set1_epi16(128), full = _mm_set1_epi16(255);
  const __m128i paintLo = _mm_add_epi16(_mm_mullo_epi16(channels, aLo), bias);
  const __m128i paintHi = _mm_add_epi16(_mm_mullo_epi16(channels, aHi), bias);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p),
                   BlendOpaque4(px, paintLo, _mm_sub_epi16(full, aLo), paintHi, _mm_sub_epi16(full, aHi)));
}

void CoverageSse2(uint8_t* row, const float* coverage, int count, const PaintColor& paint) {
  const __m128 scale = _mm_set1_ps(paint.alpha255);
  const __m128i channels = PaintChannels(paint);
  int i = 0;
  for (; i + 4 <= count; i += 4) BlendGroup4(row + i * 4, Alphas4(coverage + i, scale), channels, paint);
  // The last 0 to 3 pixels. `i` stays at the first pixel not yet blended, so row and coverage
  // advance together.
  CoverageScalar(row + i * 4, coverage + i, count - i, paint);
}

// `paintA` is paint * a + 128 and `keep` is 255 - a per channel. With one opacity for the row, the
// same pair serves both halves of the group.
inline void BlendConstant4(uint8_t* p, __m128i paintA, __m128i keep, const PaintColor& paint, unsigned a) {
  const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  if (!AllOpaque(px)) {
    for (int j = 0; j < 4; ++j) BlendPixel(p + j * 4, paint, a);
    return;
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), BlendOpaque4(px, paintA, keep, paintA, keep));
}

void ConstantSse2(uint8_t* row, int count, const PaintColor& paint, unsigned a) {
  if (a == 0) return;
  if (a >= 255) return FillOpaque(row, count, paint);
  // The paint term does not change along the row, so it is computed once outside the loop,
  // rounding bias included.
  const __m128i paintA = _mm_add_epi16(_mm_mullo_epi16(PaintChannels(paint), _mm_set1_epi16(static_cast<short>(a))),
                                       _mm_set1_epi16(128));
  const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - a));
  int i = 0;
  for (; i + 4 <= count; i += 4) BlendConstant4(row + i * 4, paintA, keep, paint, a);
  for (; i < count; ++i) BlendPixel(row + i * 4, paint, a);
}

#if defined(__GNUC__) && defined(__x86_64__)
// Defined only inside the SSE2 section, because the AVX2 blenders use PaintChannels and finish
// their rows with the SSE2 ones. DetectBlenders tests the same macro before listing them.
#define RAGDOLL_HAS_AVX2_BLEND 1
// The same sums eight pixels at a time on processors with AVX2, chosen at
// run time (the build targets plain x86-64). 256-bit unpacks and packs work
// within each 128-bit half, so pixels 0-1 and 4-5 share the "lo" registers.
#define AVX2 __attribute__((target("avx2")))

AVX2 inline __m256i Div255Biased8(__m256i biased) {
  return _mm256_srli_epi16(_mm256_add_epi16(biased, _mm256_srli_epi16(biased, 8)), 8);
}

AVX2 inline bool AllOpaque8(__m256i px) {
  const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  // The 32 byte results fill all 32 bits of the mask, so all ones reads as -1.
  return _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(px, alpha), alpha)) == -1;
}

AVX2 inline __m256i BlendOpaque8(__m256i px, __m256i paintLo, __m256i keepLo, __m256i paintHi, __m256i keepHi) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i lo =
      Div255Biased8(_mm256_add_epi16(paintLo, _mm256_mullo_epi16(_mm256_unpacklo_epi8(px, zero), keepLo)));
  const __m256i hi =
      Div255Biased8(_mm256_add_epi16(paintHi, _mm256_mullo_epi16(_mm256_unpackhi_epi8(px, zero), keepHi)));
  // The pack works within halves just as the unpacks did, so the two undo each other and the
  // pixels come back in order without a permute.
  return _mm256_packus_epi16(lo, hi);
}

AVX2 void CoverageAvx2(uint8_t* row, const float* coverage, int count, const PaintColor& paint) {
  const __m256 scale = _mm256_set1_ps(paint.alpha255), half = _mm256_set1_ps(0.5f);
  const __m256i channels = _mm256_broadcastsi128_si256(PaintChannels(paint));
  const __m256i bias = _mm256_set1_epi16(128), full = _mm256_set1_epi16(255), zero = _mm256_setzero_si256();
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256 af = _mm256_add_ps(_mm256_mul_ps(_mm256_loadu_ps(coverage + i), scale), half);
    __m256i alphas = _mm256_packs_epi32(_mm256_cvttps_epi32(af), zero);  // a0-3 | a4-7, low lanes of each half
    alphas = _mm256_min_epi16(_mm256_max_epi16(alphas, zero), full);
    // The zero lanes left by the pack compare equal too, so -1 means that all eight opacities are
    // 0.
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi16(alphas, zero)) == -1) continue;
    uint8_t* p = row + i * 4;
    const __m256i px = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    if (!AllOpaque8(px)) {
      alignas(32) uint16_t a[16];
      _mm256_store_si256(reinterpret_cast<__m256i*>(a), alphas);
      for (int j = 0; j < 4; ++j) BlendPixel(p + j * 4, paint, a[j]);
      // Pixels 4-7 start 16 bytes in, and their opacities sit in lanes 8-11, after the four zero
      // lanes of the lower half.
      for (int j = 0; j < 4; ++j) BlendPixel(p + 16 + j * 4, paint, a[8 + j]);
      continue;
    }
    const __m256i pairs = _mm256_unpacklo_epi16(alphas, alphas);
    const __m256i aLo = _mm256_unpacklo_epi32(pairs, pairs), aHi = _mm256_unpackhi_epi32(pairs, pairs);
    const __m256i paintLo = _mm256_add_epi16(_mm256_mullo_epi16(channels, aLo), bias);
    const __m256i paintHi = _mm256_add_epi16(_mm256_mullo_epi16(channels, aHi), bias);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), BlendOpaque8(px, paintLo, _mm256_sub_epi16(full, aLo), paintHi,
                                                                    _mm256_sub_epi16(full, aHi)));
  }
  // Up to 7 pixels remain: SSE2 takes four of them if it can, and the scalar loop the rest.
  CoverageSse2(row + i * 4, coverage + i, count - i, paint);
}

AVX2 void ConstantAvx2(uint8_t* row, int count, const PaintColor& paint, unsigned a) {
  if (a == 0) return;
  if (a >= 255) return FillOpaque(row, count, paint);
  const __m256i paintA = _mm256_add_epi16(
      _mm256_mullo_epi16(_mm256_broadcastsi128_si256(PaintChannels(paint)), _mm256_set1_epi16(static_cast<short>(a))),
      _mm256_set1_epi16(128));
  const __m256i keep = _mm256_set1_epi16(static_cast<short>(255 - a));
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    uint8_t* p = row + i * 4;
    const __m256i px = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    if (!AllOpaque8(px)) {
      for (int j = 0; j < 8; ++j) BlendPixel(p + j * 4, paint, a);
      continue;
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), BlendOpaque8(px, paintA, keep, paintA, keep));
  }
  ConstantSse2(row + i * 4, count - i, paint, a);
}
#undef AVX2
#endif  // AVX2
#endif  // SSE2

std::vector<RowBlender> DetectBlenders() {
  // Order matters: Best takes the last entry, so a faster version has to be appended after the
  // slower ones.
  std::vector<RowBlender> list{{"scalar", CoverageScalar, ConstantScalar}};
#if defined(__SSE2__)
  list.push_back({"sse2", CoverageSse2, ConstantSse2});
#if defined(RAGDOLL_HAS_AVX2_BLEND)
  // Fills in the processor data that __builtin_cpu_supports reads, which matters if a first blend
  // happens during static initialisation.
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) list.push_back({"avx2", CoverageAvx2, ConstantAvx2});
#endif
#endif
  return list;
}

const std::vector<RowBlender>& Blenders() {
  // Initialised once, on first use, even with several threads calling. The span from
  // AvailableRowBlenders points into this vector, which is not changed afterwards.
  static const std::vector<RowBlender> blenders = DetectBlenders();
  return blenders;
}

const RowBlender& Best() {
  static const RowBlender best = Blenders().back();
  return best;
}

}  // namespace

std::span<const RowBlender> AvailableRowBlenders() { return Blenders(); }

void BlendCoverageRow(uint8_t* row, const float* coverage, int count, const PaintColor& paint) {
  Best().coverage(row, coverage, count, paint);
}

void BlendConstantRow(uint8_t* row, int count, const PaintColor& paint, unsigned a) {
  Best().constant(row, count, paint, a);
}

}  // namespace eng
