/*
 * Renders a glyph through FreeType on the first request for its font, size and glyph id, and
 * serves the stored coverage afterwards.
 */
#include "engine/text/glyph_cache.h"

#include <cstdlib>
#include <cstring>

namespace eng {

const GlyphBitmap& GlyphCache::Get(FontSet& fonts, int font, uint32_t glyphId, int pixelSize) {
  // Font in the top 16 bits, size in the next 16, glyph id in the low 32: font 1, size 16, glyph 5
  // gives 0x0001001000000005.
  const uint64_t key = (static_cast<uint64_t>(font & 0xFFFF) << 48) |
                       (static_cast<uint64_t>(pixelSize & 0xFFFF) << 32) | glyphId;
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  // Runs before the insert so the new entry survives; references handed out earlier end here.
  if (glyphs_.size() >= kMaxGlyphs) glyphs_.clear();
  // The entry exists before rendering, so a failed or blank glyph stays cached as empty and is not
  // tried again until the cache is cleared.
  GlyphBitmap& bitmap = glyphs_[key];

  FT_Face face = fonts.Face(font);
  if (!face || !fonts.SetPixelSize(font, pixelSize)) return bitmap;
  if (FT_Load_Glyph(face, glyphId, kGlyphLoadFlags) != 0) return bitmap;
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return bitmap;
  const FT_Bitmap& src = face->glyph->bitmap;
  if (src.pixel_mode != FT_PIXEL_MODE_GRAY || src.width == 0 || src.rows == 0) return bitmap;
  bitmap.width = static_cast<int>(src.width);
  bitmap.height = static_cast<int>(src.rows);
  bitmap.left = face->glyph->bitmap_left;
  bitmap.top = face->glyph->bitmap_top;
  bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    // The pitch is negative for bottom-up bitmaps; buffer always points at the top row.
    const unsigned char* row = src.buffer + static_cast<ptrdiff_t>(y) * src.pitch;
    std::memcpy(&bitmap.coverage[static_cast<size_t>(y) * bitmap.width], row, bitmap.width);
  }
  return bitmap;
}

}  // namespace eng
