#pragma once
// Axis-aligned rectangles (panels, dims, bars: most of a UI frame) filled as
// spans of one opacity with a few edge pixels, instead of through the
// coverage rasteriser's cells. The edge pixels get exactly the coverage the
// rasteriser would give, so either path draws the same picture.
#include <span>

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/render/pixel_blend.h"

namespace eng {

/// When `outline` is an axis-aligned rectangle, blends `paint` over its part inside [x0, x1) × [y0, y1) of
/// `target` and returns true. Otherwise draws nothing and returns false.
bool FillAxisAlignedRect(std::span<const Vec2> outline, const PaintColor& paint, int x0, int y0, int x1, int y1,
                         Image& target);

}  // namespace eng
