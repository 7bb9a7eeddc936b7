#include "engine/ui/ui_picture.h"

#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/ui/ui_walk.h"

namespace eng {

void UIPicture::DrawUI(DrawList& list, const UIWalkState& state) const {
  const Rect r = state.screenRect;
  if (image.width <= 0 || image.height <= 0 || r.Width() <= 0 || r.Height() <= 0) return;
  const float tw = r.Width() / float(image.width), th = r.Height() / float(image.height);
  const Color tint = DrawnColor(state);
  // Texel edges on whole pixels: neighbours sharing a pixel would each soften
  // it and leave a faint line between rows.
  auto px = [](float v) { return std::round(v); };
  for (int y = 0; y < image.height; ++y) {
    // One rectangle per run of equal texels in a row.
    int x = 0;
    while (x < image.width) {
      Rgba8 c = image.At(x, y);
      int end = x + 1;
      while (end < image.width && image.At(end, y) == c) ++end;
      Color col{c.r / 255.0f * tint.r, c.g / 255.0f * tint.g, c.b / 255.0f * tint.b, c.a / 255.0f * tint.a};
      if (col.a > 0)
        list.FillRect({px(r.min.x + float(x) * tw), px(r.min.y + float(y) * th)},
                      {px(r.min.x + float(end) * tw), px(r.min.y + float(y + 1) * th)}, col);
      x = end;
    }
  }
}

}  // namespace eng
