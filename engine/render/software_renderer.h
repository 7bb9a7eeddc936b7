#pragma once
// Rasterises a DrawList into an Image on the CPU. The same picture serves
// headless screenshots and, uploaded to a texture, the window.
#include <optional>
#include <span>
#include <vector>

#include "engine/render/coverage_rasterizer.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace eng {

class TextEngine;
struct TextLayout;

class SoftwareRenderer {
 public:
  /// `text` draws the text commands; without one they are skipped. It must
  /// outlive the renderer.
  explicit SoftwareRenderer(TextEngine* text = nullptr) : text_(text) {}

  /// Resizes `target` to the list's size, fills it with the clear colour and
  /// draws every command in order.
  void Render(const DrawList& list, Image& target);

  /// Draws one command over what `target` already holds, inside its clip.
  void Draw(const DrawCommand& command, Image& target);

  /// A text command's text laid out at its size, or smaller when it is wider
  /// than the command's maxWidth. Needs the text engine.
  const TextLayout& FittedLayout(const DrawCommand& c);

 private:
  void FillPolygon(const DrawCommand& c, Image& target);
  void StrokePolyline(const DrawCommand& c, Image& target);
  void DrawCircle(const DrawCommand& c, Image& target);
  void DrawText(const DrawCommand& c, Image& target);
  // Rasterises outlines that share one colour as a single shape.
  void FillOutlines(std::span<const std::span<const Vec2>> outlines, Color color, Image& target);

  // The pixels a command may touch: [x0, x1) x [y0, y1), the target cut
  // by the command's clip.
  struct Bounds {
    int x0, y0, x1, y1;
  };
  static Bounds PixelBounds(const std::optional<Rect>& clip, const Image& target);

  TextEngine* text_;
  Bounds bounds_{0, 0, 0, 0};
  CoverageRasterizer raster_;
  std::vector<float> row_;
  std::vector<std::vector<Vec2>> outlines_;       // a stroke's pieces
  std::vector<std::span<const Vec2>> pieces_;    // the outlines of the shape being filled
};

/// Fills every pixel of `target` with `color`.
void ClearImage(Image& target, Color color);

}  // namespace eng
