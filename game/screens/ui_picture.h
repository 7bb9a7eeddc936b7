#pragma once
// A picture of the UI drawn from layers of flat shapes (the game has no art):
// an avatar is a small figure of circles and rounded rectangles over a
// backdrop. Showing a picture on an image lays its layers out as the image's
// children, made the first time and reused after.
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_image.h"

struct UIPictureLayer {
  eng::ImageShape shape = eng::ImageShape::RoundedRectangle;
  eng::Vec2 center;  ///< from the image's centre, in the picture's units
  eng::Vec2 size;
  eng::Color color = eng::Color::White();
  eng::Color outlineColor = eng::Color::Black();
  float outlineWidth = 0;
};

struct UIPicture {
  eng::Color backdrop{0, 0, 0, 0};
  eng::Vec2 extent{100, 100};  ///< the picture's own size; layers scale to the image
  std::vector<UIPictureLayer> layers;
  bool empty() const { return layers.empty(); }
};

/// Draws `picture` on `image` (its colour becomes the backdrop). Unused
/// layer children of an earlier, larger picture are hidden.
void ShowPicture(eng::UIImage& image, const UIPicture& picture);
