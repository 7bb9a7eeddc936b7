/*
 * Turns a string and a size into a positioned layout and keeps the result for reuse. A lookup
 * rounds the size and searches by size and text; on a miss the fonts are sized, the markup is
 * parsed and each line is shaped into one shared glyph array. Measuring goes through the same
 * cache, while glyph bitmaps come from a cache of their own.
 */
#include "engine/text/text_engine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/text/font_set.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/line_shaper.h"
#include "engine/text/rich_text.h"

namespace eng {
namespace {

// Bigger than any label needs; keeps a stray size from asking FreeType for
// screen-sized bitmaps.
constexpr int kMaxPixelSize = 512;
// A UI shows far fewer distinct strings per frame; past this the cache
// starts over rather than growing with every changing number.
constexpr size_t kMaxCachedLayouts = 2048;

int WholePixelSize(float pixelSize) {
  // lround has no meaningful result for NaN or infinity, so these become the smallest size.
  if (!std::isfinite(pixelSize)) return 1;
  return std::clamp(static_cast<int>(std::lround(pixelSize)), 1, kMaxPixelSize);
}

}  // namespace

struct TextEngine::Impl {
  FontSet fonts;
  GlyphCache glyphs;
  std::unordered_map<std::string, TextLayout> layouts;
  std::string error;
  bool ok = false;

  TextLayout Build(std::string_view utf8, int px);
};

TextLayout TextEngine::Impl::Build(std::string_view utf8, int px) {
  TextLayout layout;
  layout.pixelSize = px;
  const int primary = fonts.Primary();
  // Any font of the chain may be picked while shaping, and the previous build may have used
  // another size, so all are set before ShapeLine runs.
  for (int i = 0; i < fonts.Count(); ++i) fonts.SetPixelSize(i, px);
  if (primary >= 0) {
    const FT_Size_Metrics& m = fonts.Face(primary)->size->metrics;
    // FreeType gives these metrics in 1/64 pixel: 1216 means 19 pixels.
    layout.ascent = static_cast<float>(m.ascender) / 64.0f;
    layout.lineHeight = static_cast<float>(m.height) / 64.0f;
  } else {
    // Without a primary font the metrics are estimated from the size: 20 px gives an ascent of 16
    // and a line height of 24.
    layout.ascent = px * 0.8f;
    layout.lineHeight = px * 1.2f;
  }

  const RichText rich = ParseRichText(utf8);
  layout.text = rich.text;
  // Empty text has no lines and zero height, but its ascent and line height are set.
  if (rich.text.empty()) return layout;
  size_t begin = 0;
  for (int line = 0;; ++line) {
    size_t end = rich.text.find(U'\n', begin);
    if (end == std::u32string::npos) end = rich.text.size();
    TextLine& l = layout.lines.emplace_back();
    l.firstGlyph = static_cast<int>(layout.glyphs.size());
    l.width = ShapeLine(fonts, rich, begin, end, line, layout.glyphs);
    l.glyphCount = static_cast<int>(layout.glyphs.size()) - l.firstGlyph;
    l.baseline = layout.ascent + static_cast<float>(line) * layout.lineHeight;
    layout.width = std::max(layout.width, l.width);
    // The test comes after shaping so that a trailing newline still yields an empty last line:
    // "a\n" makes two lines.
    if (end == rich.text.size()) break;
    begin = end + 1;
  }
  layout.height = static_cast<float>(layout.lines.size()) * layout.lineHeight;
  return layout;
}

TextEngine::TextEngine(std::string fontDir) : impl_(std::make_unique<Impl>()) {
  impl_->ok = impl_->fonts.Open(fontDir, &impl_->error);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
TextEngine::~TextEngine() = default;

bool TextEngine::Ok() const { return impl_->ok; }

const std::string& TextEngine::Error() const { return impl_->error; }

const TextLayout& TextEngine::Layout(std::string_view utf8, float pixelSize) {
  const int px = WholePixelSize(pixelSize);
  // The size takes a fixed number of bytes in front of the text, so the two can't run together and
  // each size gets its own entry.
  std::string key(sizeof px, '\0');
  std::memcpy(key.data(), &px, sizeof px);
  key.append(utf8);
  if (auto it = impl_->layouts.find(key); it != impl_->layouts.end()) return it->second;
  // Clearing destroys the stored layouts, which is why a returned reference can't be kept across
  // calls.
  if (impl_->layouts.size() >= kMaxCachedLayouts) impl_->layouts.clear();
  return impl_->layouts.emplace(std::move(key), impl_->Build(utf8, px)).first->second;
}

Vec2 TextEngine::Measure(std::string_view utf8, float pixelSize) {
  const TextLayout& layout = Layout(utf8, pixelSize);
  return {layout.width, layout.height};
}

const GlyphBitmap& TextEngine::Glyph(int font, uint32_t glyphId, int pixelSize) {
  return impl_->glyphs.Get(impl_->fonts, font, glyphId, pixelSize);
}

const std::string& TextEngine::FontFamily(int font) const { return impl_->fonts.Family(font); }

}  // namespace eng
