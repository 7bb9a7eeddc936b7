#pragma once
// Rendered glyph bitmaps by font, glyph and pixel size, so a label drawn
// every frame is rasterised once.
#include <cstdint>
#include <unordered_map>

#include "engine/text/font_set.h"
#include "engine/text/text_layout.h"

namespace eng {

class GlyphCache {
 public:
  /// The bitmap (empty for a blank or broken glyph). Valid until the next call.
  const GlyphBitmap& Get(FontSet& fonts, int font, uint32_t glyphId, int pixelSize);

 private:
  // Enough for several screens of CJK text; past it the cache starts over
  // rather than growing without bound.
  static constexpr size_t kMaxGlyphs = 8192;
  std::unordered_map<uint64_t, GlyphBitmap> glyphs_;
};

}  // namespace eng
