#pragma once
// Shapes one line of text: picks a font per character, hands the line to
// raqm (FriBidi ordering + HarfBuzz shaping per font and script run) and
// returns the glyphs in visual order.
#include <vector>

#include "engine/text/font_set.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

namespace eng {

/// Appends the glyphs of `text.text[begin, end)` (no '\n' inside) to `out`,
/// positioned from x = 0, and returns the line's advance width. Fonts must
/// already be set to `pixelSize`.
float ShapeLine(FontSet& fonts, const RichText& text, size_t begin, size_t end, int line,
                std::vector<LaidOutGlyph>& out);

}  // namespace eng
