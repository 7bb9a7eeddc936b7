#pragma once
// What a body part looks like for one character. The game has no art: a
// "sprite" is the shape its renderer draws and that shape's own colour, which
// the part's base colour then tints.
#include "engine/core/math.h"
#include "engine/render/shape_renderer.h"

struct PartSprite {
  eng::ShapeRenderer::Shape shape = eng::ShapeRenderer::Shape::Capsule;
  eng::Vec2 size{0.14f, 0.4f};
  eng::Color color = eng::Color::White();
  eng::Color outlineColor = eng::Color::Black();
  float outlineWidth = 0;
};
