/*
 * Splits the work between the constructor, which resolves the text, and Draw(), which replays the
 * list on a cairo surface of the list's size. Construction stores the placed glyphs of each text
 * command, with masks and colours, under the command's index; Draw() clears the surface, sets the
 * shared fill and stroke state and passes each command with its index to DrawCommand(). The list
 * is held by reference and read again at every Draw(), so it must outlive the replay and keep its
 * commands unchanged.
 */
#include "bench/cairo_replay.h"

#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

#include "engine/text/text_engine.h"

namespace bench {

CairoReplay::CairoReplay(const eng::DrawList& list, eng::SoftwareRenderer& renderer, eng::TextEngine& text)
    : list_(list) {
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, list.Width(), list.Height());
  cr_ = cairo_create(surface_);
  std::map<std::tuple<int, uint32_t, int>, cairo_surface_t*> cache;
  // One slot per command, shapes included, so that DrawCommand() can find glyphs by command index.
  textGlyphs_.resize(list.Commands().size());
  for (size_t k = 0; k < list.Commands().size(); ++k) {
    const eng::DrawCommand& c = list.Commands()[k];
    if (c.kind != eng::DrawCommand::Kind::Text || !(c.color.a > 0)) continue;
    // Placed as the software renderer places them.
    const eng::TextLayout& layout = renderer.FittedLayout(c);
    // The centre is an anchor: with y 100 and a layout 40 high, Middle puts the top at 80 and
    // Bottom at 60.
    float top = c.center.y;
    if (c.valign == eng::TextVAlign::Middle) top -= layout.height * 0.5f;
    if (c.valign == eng::TextVAlign::Bottom) top -= layout.height;
    for (const eng::TextLine& line : layout.lines) {
      float left = c.center.x;
      if (c.align == eng::TextAlign::Center) left -= line.width * 0.5f;
      if (c.align == eng::TextAlign::Right) left -= line.width;
      for (int i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
        const eng::LaidOutGlyph& g = layout.glyphs[i];
        const eng::GlyphBitmap& bmp = text.Glyph(g.font, g.glyphId, layout.pixelSize);
        if (bmp.width == 0) continue;
        // A new key starts as a null pointer, so a bitmap is copied once and later uses of the
        // glyph share its mask.
        cairo_surface_t*& mask = cache[{g.font, g.glyphId, layout.pixelSize}];
        if (!mask) {
          mask = cairo_image_surface_create(CAIRO_FORMAT_A8, bmp.width, bmp.height);
          cairo_surface_flush(mask);
          unsigned char* data = cairo_image_surface_get_data(mask);
          const int stride = cairo_image_surface_get_stride(mask);
          // Copied row by row because cairo's stride may be wider than the bitmap.
          for (int y = 0; y < bmp.height; ++y) std::memcpy(data + y * stride, &bmp.coverage[size_t(y) * bmp.width], bmp.width);
          cairo_surface_mark_dirty(mask);
          masks_.push_back(mask);
        }
        const eng::Color color = g.tinted ? g.color.WithAlpha(g.color.a * c.color.a) : c.color;
        textGlyphs_[k].push_back({mask, double(std::lround(left + g.x) + bmp.left),
                                  double(std::lround(top + line.baseline + g.y) - bmp.top), color});
      }
    }
  }
}

CairoReplay::~CairoReplay() {
  // masks_ lists each mask once, while textGlyphs_ may borrow the same one many times.
  for (cairo_surface_t* m : masks_) cairo_surface_destroy(m);
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void CairoReplay::Draw() {
  const eng::Color k = list_.clearColor;
  // SOURCE replaces what the last Draw() left, alpha included; OVER then blends the commands in
  // list order.
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr_, k.r, k.g, k.b, k.a);
  cairo_paint(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
  for (size_t i = 0; i < list_.Commands().size(); ++i) DrawCommand(list_.Commands()[i], i);
  cairo_surface_flush(surface_);
}

void CairoReplay::DrawCommand(const eng::DrawCommand& c, size_t index) {
  if (!(c.color.a > 0)) return;
  cairo_set_source_rgba(cr_, c.color.r, c.color.g, c.color.b, c.color.a);
  switch (c.kind) {
    case eng::DrawCommand::Kind::Polygon: {
      // With 4 corners per piece, 12 points give three pieces, starting at 0, 4 and 8; otherwise
      // all points form one outline.
      const size_t n = c.cornersPerPiece > 0 ? size_t(c.cornersPerPiece) : c.points.size();
      for (size_t i = 0; i + n <= c.points.size(); i += n) {
        cairo_move_to(cr_, c.points[i].x, c.points[i].y);
        for (size_t j = 1; j < n; ++j) cairo_line_to(cr_, c.points[i + j].x, c.points[i + j].y);
        cairo_close_path(cr_);
      }
      // One fill for all pieces, so a translucent colour is not blended twice where pieces wound
      // the same way overlap.
      cairo_fill(cr_);
      break;
    }
    case eng::DrawCommand::Kind::Polyline:
      cairo_move_to(cr_, c.points[0].x, c.points[0].y);
      for (size_t j = 1; j < c.points.size(); ++j) cairo_line_to(cr_, c.points[j].x, c.points[j].y);
      if (c.closed) cairo_close_path(cr_);
      cairo_set_line_width(cr_, c.width);
      cairo_stroke(cr_);
      break;
    case eng::DrawCommand::Kind::Circle:
      cairo_new_sub_path(cr_);
      cairo_arc(cr_, c.center.x, c.center.y, c.radius, 0, 2 * M_PI);
      if (c.width > 0) {
        cairo_set_line_width(cr_, c.width);
        cairo_stroke(cr_);
      } else {
        cairo_fill(cr_);
      }
      break;
    case eng::DrawCommand::Kind::Text:
      for (const GlyphMask& g : textGlyphs_[index]) {
        cairo_set_source_rgba(cr_, g.color.r, g.color.g, g.color.b, g.color.a);
        cairo_mask_surface(cr_, g.mask, g.x, g.y);
      }
      break;
  }
}

}  // namespace bench
