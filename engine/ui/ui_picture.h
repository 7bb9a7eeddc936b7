#pragma once
// A small picture drawn texel by texel in its rectangle (level screenshots);
// keep it to a few thousand texels.
#include "engine/render/image.h"
#include "engine/ui/ui_graphic.h"

namespace eng {

class UIPicture : public UIGraphic {
 public:
  Image image;
  void DrawUI(DrawList& list, const UIWalkState& state) const override;
};

}  // namespace eng
