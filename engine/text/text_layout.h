#pragma once
// The result of laying out a label: positioned glyphs per line, in the order
// they appear on screen (left to right), plus what a test or a hit-test needs
// to know about each.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

enum class TextDirection { LeftToRight, RightToLeft };

struct LaidOutGlyph {
  int font = 0;              ///< Index of the font that drew it; see TextEngine::FontFamily.
  uint32_t glyphId = 0;      ///< Glyph index inside that font.
  float x = 0;               ///< Pen position of the glyph origin, from the line's left edge.
  float y = 0;               ///< Offset from the baseline, y down (marks sit above: negative).
  float advance = 0;         ///< How far the pen moves after it.
  uint32_t cluster = 0;      ///< Index in `TextLayout::text` of the first character it shows.
  int line = 0;
  TextDirection direction = TextDirection::LeftToRight;  ///< Of the bidi run it belongs to.
  bool tinted = false;       ///< A colour tag covers it; `color` then replaces the label colour.
  Color color;
};

struct TextLine {
  float width = 0;     ///< Sum of the advances, trailing spaces included.
  float baseline = 0;  ///< From the top of the block.
  int firstGlyph = 0;
  int glyphCount = 0;
};

struct TextLayout {
  int pixelSize = 0;      ///< The whole-pixel size the glyphs were shaped and are drawn at.
  float ascent = 0;       ///< Baseline below a line's top.
  float lineHeight = 0;   ///< Distance between baselines.
  float width = 0;        ///< Widest line.
  float height = 0;       ///< Lines × line height.
  std::u32string text;    ///< The characters laid out, tags removed, '\n' kept.
  std::vector<TextLine> lines;
  std::vector<LaidOutGlyph> glyphs;
};

/// An 8-bit coverage bitmap of one glyph at one size.
struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0;  ///< Left edge from the pen position.
  int top = 0;   ///< Top edge above the baseline.
  std::vector<uint8_t> coverage;  ///< width × height, rows top to bottom.
};

}  // namespace eng
