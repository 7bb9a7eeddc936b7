#pragma once
// Keeps a centred panel inside the screen below a strip at its top (where a
// banner ad shows): the holder, stretched over its parent, is scaled down
// just enough for the panel's height to fit between the strip and the
// bottom margin, and moved so the panel's top edge lies under the strip.
#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_rect.h"

namespace content {

class FitUnderTop : public eng::Component {
 public:
  float panelHeight = 960;  ///< the centred panel's height, unscaled
  float topStrip = 130;     ///< kept free at the top
  float bottomMargin = 20;

  void OnStart() override { Fit(); }
  void OnLateUpdate() override { Fit(); }

  void Fit() {
    auto* rect = gameObject().GetComponent<eng::UIRect>();
    const eng::GameObject* parent = gameObject().parent();
    const auto* area = parent ? parent->GetComponent<eng::UIRect>() : nullptr;
    if (!rect || !area) return;
    const float height = area->size().y;
    const float scale = std::clamp((height - topStrip - bottomMargin) / panelHeight, 0.1f, 1.0f);
    gameObject().localScale = {scale, scale};
    rect->anchoredPosition = {0, height / 2 - topStrip - panelHeight * scale / 2};
  }
};

}  // namespace content
