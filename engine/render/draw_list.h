#pragma once
// A frame's drawing, recorded as commands in painter's order. Coordinates are
// screen pixels with the origin at the top-left and y growing downwards; the
// scene converts world positions through its camera before recording.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct DrawCommand {
  enum class Kind { Polygon, Polyline, Circle, Text };
  Kind kind = Kind::Polygon;
  Color color;
  std::vector<Vec2> points;  ///< Polygon (filled, simple, any winding) or polyline vertices.
  /// Polygon: when above 0, `points` holds triangles of this many corners
  /// each, all wound alike and filled as one shape, so edges they share show
  /// no seam.
  int cornersPerPiece = 0;
  float width = 1;           ///< Polyline width; circle outline width (0 fills the circle).
  bool closed = false;       ///< Polyline joins its last point to its first.
  Vec2 center;               ///< Circle centre, or the text's anchor point.
  float radius = 0;          ///< Circle radius.
  std::string text;          ///< UTF-8; may hold <color=#RRGGBB[AA]>..</color> tags.
  float fontSize = 16;       ///< Text pixel height.
  TextAlign align = TextAlign::Left;
  TextVAlign valign = TextVAlign::Top;
  /// Text wider than this (pixels) is drawn smaller so it fits; 0: no limit.
  float maxWidth = 0;
  /// When set, the size that fits is worked out for this text instead (the
  /// whole line of which `text` is the part shown so far).
  std::string fitText;
  /// Pixels outside this rectangle are left as they are (a scrolling list's
  /// viewport); none: the whole target.
  std::optional<Rect> clip;
};

class DrawList {
 public:
  DrawList(int width = 1280, int height = 720) : width_(width), height_(height) {}

  void Clear() { commands_.clear(); clip_.reset(); }
  void Resize(int width, int height) { width_ = width; height_ = height; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  Color clearColor{0.55f, 0.78f, 0.95f, 1};

  void FillPolygon(std::span<const Vec2> points, Color color);
  /// Triangles (three corners each) filled as one shape in one colour: where
  /// two meet, their shared edge is not blended twice.
  void FillTriangles(std::span<const Vec2> corners, Color color);
  void FillRect(Vec2 min, Vec2 max, Color color);
  void StrokeRect(Vec2 min, Vec2 max, float width, Color color);
  void Line(Vec2 a, Vec2 b, float width, Color color);
  void Polyline(std::span<const Vec2> points, float width, Color color, bool closed = false);
  void FillCircle(Vec2 center, float radius, Color color);
  void StrokeCircle(Vec2 center, float radius, float width, Color color);
  /// Text anchored at `anchor`: `align` says which side of the text the anchor
  /// is on horizontally, `valign` vertically.
  void Text(std::string_view utf8, Vec2 anchor, float pixelSize, Color color,
            TextAlign align = TextAlign::Left, TextVAlign valign = TextVAlign::Top, float maxWidth = 0,
            std::string_view fitText = {});

  const std::vector<DrawCommand>& Commands() const { return commands_; }

  /// The clip rectangle given to the commands recorded from now on.
  void SetClip(std::optional<Rect> clip) { clip_ = clip; }
  const std::optional<Rect>& clip() const { return clip_; }

 private:
  DrawCommand& Add(DrawCommand::Kind kind, Color color);

  int width_, height_;
  std::optional<Rect> clip_;
  std::vector<DrawCommand> commands_;
};

}  // namespace eng
