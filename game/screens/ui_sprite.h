#pragma once
// A sprite of the UI. The game has no art: a sprite is the look an image
// takes (its colour and shape).
#include "engine/core/math.h"
#include "engine/ui/ui_image.h"

struct UISprite {
  eng::Color color = eng::Color::White();
  eng::ImageShape shape = eng::ImageShape::RoundedRectangle;
};

inline void SetSprite(eng::UIImage& image, const UISprite& sprite) {
  image.color = sprite.color;
  image.shape = sprite.shape;
}
