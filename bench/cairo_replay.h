#pragma once
// The same draw list drawn with cairo, the yardstick for the software
// renderer: shapes as cairo paths (filled with the non-zero rule, stroked
// with butt caps and mitred joins), circles as arcs, and text as the very
// glyph bitmaps the renderer blends, used as masks.
#include <cairo.h>

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/software_renderer.h"

namespace bench {

class CairoReplay {
 public:
  /// Lays out the list's text through `renderer` and keeps its glyphs as
  /// cairo masks, so Draw() does only the drawing.
  CairoReplay(const eng::DrawList& list, eng::SoftwareRenderer& renderer, eng::TextEngine& text);
  ~CairoReplay();
  CairoReplay(const CairoReplay&) = delete;
  CairoReplay& operator=(const CairoReplay&) = delete;

  /// Draws the whole list into the replay's own surface, clear colour first.
  void Draw();
  /// The surface drawn into (premultiplied ARGB32).
  cairo_surface_t* surface() const { return surface_; }

 private:
  struct GlyphMask {
    cairo_surface_t* mask;
    double x, y;
    eng::Color color;
  };
  void DrawCommand(const eng::DrawCommand& c, size_t index);

  const eng::DrawList& list_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  std::vector<cairo_surface_t*> masks_;             // owned
  std::vector<std::vector<GlyphMask>> textGlyphs_;  // per command; empty for shapes
};

}  // namespace bench
