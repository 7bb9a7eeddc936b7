#pragma once
// The part of a window the game draws into. A window narrower than the
// narrowest ratio the screens are laid out for (a portrait window) gets the
// full width at that ratio, centred with bars above and below, instead of a
// layout that cuts panels off.
namespace eng {

struct PixelSize {
  int width = 0, height = 0;
  bool operator==(const PixelSize&) const = default;
};

PixelSize GameAreaFor(int windowWidth, int windowHeight, float narrowestRatio);

}  // namespace eng
