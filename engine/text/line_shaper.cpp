/*
 * Turns a range of rich text into positioned glyphs on one line and returns the line's width in
 * pixels. ShapeLine picks a font for each character, hands raqm one face per run of equal fonts,
 * and converts the result into output records; direction is computed separately with FriBidi.
 * Shaping uses the size each face currently has and nothing here sets it, so the caller must call
 * SetPixelSize on the fonts first.
 */
#include "engine/text/line_shaper.h"

#include <fribidi.h>
#include <raqm.h>

#include <memory>

namespace eng {
namespace {

struct RaqmDeleter {
  void operator()(raqm_t* rq) const { raqm_destroy(rq); }
};

// Font per character. Letters take the first font that has them; neutral
// characters stay with a neighbour's font where it has them, so a space or
// digit does not split a run (and its shaping) needlessly.
std::vector<int> ChooseFonts(const FontSet& fonts, const char32_t* cps, size_t n) {
  const CjkFace cjk = CjkFaceFor(cps, n);
  std::vector<int> font(n, -1);
  std::vector<bool> neutral(n);
  for (size_t i = 0; i < n; ++i) {
    neutral[i] = IsScriptNeutral(cps[i]);
    if (!neutral[i]) font[i] = fonts.FirstCovering(cps[i], cjk);
  }
  // Goes left to right so a font carries across several neutrals: in "a, b" the comma and the
  // space both take the font of the a if it has them.
  for (size_t i = 1; i < n; ++i) {
    if (neutral[i] && font[i - 1] >= 0 && fonts.Covers(font[i - 1], cps[i])) font[i] = font[i - 1];
  }
  // Fills leading neutrals from the right. Starting at n - 1 needs n >= 1, which ShapeLine ensures
  // by returning early for an empty range.
  for (size_t i = n - 1; i-- > 0;) {
    if (font[i] < 0 && font[i + 1] >= 0 && fonts.Covers(font[i + 1], cps[i])) font[i] = font[i + 1];
  }
  for (size_t i = 0; i < n; ++i) {
    if (font[i] < 0) font[i] = fonts.FirstCovering(cps[i], cjk);
    // Nothing has it: the primary font draws its missing-glyph box.
    if (font[i] < 0) font[i] = fonts.Primary();
  }
  return font;
}

std::vector<FriBidiLevel> BidiLevels(const std::vector<uint32_t>& cps) {
  const auto n = static_cast<FriBidiStrIndex>(cps.size());
  std::vector<FriBidiCharType> types(cps.size());
  std::vector<FriBidiBracketType> brackets(cps.size());
  std::vector<FriBidiLevel> levels(cps.size(), 0);
  fribidi_get_bidi_types(cps.data(), n, types.data());
  fribidi_get_bracket_types(cps.data(), n, types.data(), brackets.data());
  // Same as raqm's default: the paragraph takes the direction of its first strong character.
  FriBidiParType base = FRIBIDI_PAR_ON;
  // Zero signals failure; every character then counts as left to right.
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0) {
    levels.assign(cps.size(), 0);
  }
  return levels;
}

}  // namespace

float ShapeLine(FontSet& fonts, const RichText& text, size_t begin, size_t end, int line,
                std::vector<LaidOutGlyph>& out) {
  const size_t n = end - begin;
  if (n == 0 || fonts.Primary() < 0) return 0;
  std::vector<uint32_t> cps(n);
  for (size_t i = 0; i < n; ++i) {
    const char32_t c = text.text[begin + i];
    cps[i] = c == U'\t' ? U' ' : static_cast<uint32_t>(c);  // no tab stops in labels
  }
  const std::vector<int> font = ChooseFonts(fonts, text.text.data() + begin, n);

  std::unique_ptr<raqm_t, RaqmDeleter> rq(raqm_create());
  if (!rq || !raqm_set_text(rq.get(), cps.data(), n) ||
      !raqm_set_par_direction(rq.get(), RAQM_DIRECTION_DEFAULT) ||
      !raqm_set_freetype_load_flags(rq.get(), kGlyphLoadFlags)) {
    return 0;
  }
  for (size_t start = 0; start < n;) {
    size_t stop = start + 1;
    while (stop < n && font[stop] == font[start]) ++stop;
    if (!raqm_set_freetype_face_range(rq.get(), fonts.Face(font[start]), start, stop - start)) return 0;
    start = stop;
  }
  if (!raqm_layout(rq.get())) return 0;

  const std::vector<FriBidiLevel> levels = BidiLevels(cps);
  size_t count = 0;
  const raqm_glyph_t* glyphs = raqm_get_glyphs(rq.get(), &count);
  // Glyphs arrive in visual order, so summing the advances moves the pen from left to right even
  // through Arabic.
  float pen = 0;
  for (size_t i = 0; i < count; ++i) {
    const raqm_glyph_t& g = glyphs[i];
    // The cluster is an index into cps, clamped here before it indexes levels and colours; adding
    // begin turns it back into a position in the whole text.
    const size_t local = g.cluster < n ? g.cluster : n - 1;
    LaidOutGlyph& o = out.emplace_back();
    o.font = fonts.IndexOf(g.ftface);
    o.glyphId = g.index;
    // Positions come in 64ths of a pixel, so 96 becomes 1.5; y is negated because the offsets grow
    // upwards.
    o.x = pen + static_cast<float>(g.x_offset) / 64.0f;
    o.y = -static_cast<float>(g.y_offset) / 64.0f;
    o.advance = static_cast<float>(g.x_advance) / 64.0f;
    o.cluster = static_cast<uint32_t>(begin + local);
    o.line = line;
    // Odd embedding levels run right to left, even ones left to right.
    o.direction = (levels[local] & 1) ? TextDirection::RightToLeft : TextDirection::LeftToRight;
    if (const auto& c = text.color[begin + local]) {
      o.tinted = true;
      o.color = *c;
    }
    pen += o.advance;
  }
  return pen;
}

}  // namespace eng
