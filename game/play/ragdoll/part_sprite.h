#pragma once
// What a body part looks like for one character. The game has no art: a
// "sprite" is the shape its renderer draws and that shape's own colour, which
// the part's base colour then tints, plus up to four costume details (a hat, a
// visor, a shield's cross) drawn over it by the part's detail children.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/shape_renderer.h"

/// One shape drawn on top of a part, in the part's local space.
struct PartDetail {
  eng::ShapeRenderer::Shape shape = eng::ShapeRenderer::Shape::Box;
  eng::Vec2 size{0.1f, 0.1f};
  eng::Vec2 offset;
  std::vector<eng::Vec2> points;  ///< polygon points, local
  eng::Color color = eng::Color::White();
  eng::Color outlineColor = eng::Color::Black();
  float outlineWidth = 0;
  bool behind = false;  ///< drawn behind the whole body (wings, capes)
};

struct PartSprite {
  static constexpr int kMaxDetails = 4;

  eng::ShapeRenderer::Shape shape = eng::ShapeRenderer::Shape::Capsule;
  eng::Vec2 size{0.14f, 0.4f};
  eng::Color color = eng::Color::White();
  eng::Color outlineColor = eng::Color::Black();
  float outlineWidth = 0;
  std::vector<PartDetail> details;  ///< at most kMaxDetails
};
