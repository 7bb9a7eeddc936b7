#pragma once
// The theme colour pickers' pictures, made at start: the colour square (hue
// across, brightness down), the alpha strip and the panel picker's chart.
// Rows run top to bottom like every Image.
#include "engine/render/image.h"

namespace content {

inline constexpr int kColorSquareSize = 64;
inline constexpr int kAlphaStripWidth = 64;
inline constexpr int kChartWidth = 96, kChartHeight = 48;

/// Hue 0..360 left to right at full saturation, full brightness at the top to black at the bottom.
eng::Image MakeColorSquare();
/// White, opaque on the left to transparent on the right; its red channel is the alpha.
eng::Image MakeAlphaStrip();
/// Hue across, from white at the top through the pure hue to black at the bottom.
eng::Image MakeColorChart();

}  // namespace content
