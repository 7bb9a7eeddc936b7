/*
 * Computes the colour pickers' images pixel by pixel: a hue becomes 0..1 channels, these are
 * darkened or mixed with white or black, and the result is rounded to bytes. Nothing is kept
 * between calls.
 */
#include "game/content/color_textures.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

// Hue (0..1) at full saturation and brightness, as 0..1 channels.
void Hue(float h, float& r, float& g, float& b) {
  // Six sectors of hue: h = 0.25 gives x = 1.5, so r = 0.5, g = 1 and b = 0.
  const float x = h * 6;
  r = std::clamp(std::fabs(x - 3) - 1, 0.0f, 1.0f);
  g = std::clamp(2 - std::fabs(x - 2), 0.0f, 1.0f);
  b = std::clamp(2 - std::fabs(x - 4), 0.0f, 1.0f);
}

uint8_t Byte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

eng::Image MakeColorSquare() {
  eng::Image image(kColorSquareSize, kColorSquareSize);
  for (int y = 0; y < image.height; ++y) {
    const float brightness = 1 - float(y) / float(image.height - 1);
    for (int x = 0; x < image.width; ++x) {
      float r, g, b;
      // Dividing by the width stops the last column at 63/64, since hue 1 would repeat the red of
      // column 0.
      Hue(float(x) / float(image.width), r, g, b);
      image.Set(x, y, {Byte(r * brightness), Byte(g * brightness), Byte(b * brightness), 255});
    }
  }
  return image;
}

eng::Image MakeAlphaStrip() {
  eng::Image image(kAlphaStripWidth, 1);
  for (int x = 0; x < image.width; ++x) {
    // Dividing by width - 1 makes the ends exactly 255 and 0.
    const uint8_t a = Byte(1 - float(x) / float(image.width - 1));
    image.Set(x, 0, {a, a, a, 255});
  }
  return image;
}

eng::Image MakeColorChart() {
  eng::Image image(kChartWidth, kChartHeight);
  for (int y = 0; y < image.height; ++y) {
    const float t = float(y) / float(image.height - 1);  // 0 white, 0.5 the hue, 1 black
    for (int x = 0; x < image.width; ++x) {
      float r, g, b;
      Hue(float(x) / float(image.width), r, g, b);
      // For c = 0, t = 0.25 gives 0.5, halfway from white to the hue.
      auto mix = [t](float c) { return t < 0.5f ? 1 + (c - 1) * (t * 2) : c * (1 - (t - 0.5f) * 2); };
      image.Set(x, y, {Byte(mix(r)), Byte(mix(g)), Byte(mix(b)), 255});
    }
  }
  return image;
}

}  // namespace content
