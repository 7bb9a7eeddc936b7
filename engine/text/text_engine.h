#pragma once
// Lays out and rasterises UI text in every language the game ships: a
// fallback chain of Noto fonts (Latin/Greek/Cyrillic, Arabic, CJK), each
// character drawn by the first font that has it, shaped with HarfBuzz and
// ordered with FriBidi so Arabic joins and runs right to left.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/text/text_layout.h"

namespace eng {

class TextEngine {
 public:
  /// Opens the fonts. They are looked for in `fontDir` if given, else in the
  /// folder named by RAGDOLL_FONT_DIR, else in the system's Noto folders.
  /// A missing font does not throw: see Ok() and Error().
  explicit TextEngine(std::string fontDir = {});
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  /// True when every font of the chain opened. When some failed, the others
  /// still work and characters only they cover show as missing-glyph boxes.
  bool Ok() const;
  /// What failed to open and how to fix it; empty when Ok().
  const std::string& Error() const;

  /// Lays out `utf8` (colour tags allowed, '\n' breaks lines) at a pixel
  /// height, rounded to whole pixels. The reference stays valid until the
  /// next Layout or Measure call (results are cached).
  const TextLayout& Layout(std::string_view utf8, float pixelSize);

  /// Width of the widest line and height of all lines.
  Vec2 Measure(std::string_view utf8, float pixelSize);

  /// The cached bitmap of a glyph of a laid-out text. The reference stays
  /// valid until the next Glyph call.
  const GlyphBitmap& Glyph(int font, uint32_t glyphId, int pixelSize);

  /// Family name of a font index as used in LaidOutGlyph::font, e.g.
  /// "Noto Sans Arabic"; empty for an unknown index.
  const std::string& FontFamily(int font) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
