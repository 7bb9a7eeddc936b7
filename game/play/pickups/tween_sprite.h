#pragma once
// A short banner animation: each Play shows a fresh copy of the banner that
// runs its steps and then destroys itself.
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {
class CanvasGroup;
class GameObject;
class UIText;
}  // namespace eng

/// One step; a channel whose easing is unset is left alone.
struct TSTween {
  float duration = 0.3f;
  std::optional<eng::Ease> easeFade, easeScale, easeRotation, easeMove;
  float alpha = 1;
  float scale = 1;
  float rotation = 0;  ///< degrees about the screen's normal (the only angle a 2D banner has)
  eng::Vec2 anchorPos;
};

class TweenSprite : public eng::Component {
 public:
  std::string templateName;  ///< the banner's own template, which Play copies
  eng::Ref<eng::GameObject> targetParent;
  std::vector<TSTween> tweens;
  float delay = 0;
  bool zeroScaleOnAwake = false;
  bool zeroAlphaOnAwake = false;
  eng::Ref<eng::CanvasGroup> cg;
  eng::Ref<eng::UIText> text;
  size_t index = 0;
  int originalFontSize = 0;

  /// Sets the label; a size of 0 or less keeps the size it had when first set.
  TweenSprite& SetText(const std::string& value, int size = 0);
  /// Plays a copy of the banner, after `delay` seconds unless one is given.
  eng::GameObject* Play(std::optional<float> delaySeconds = std::nullopt);

  void OnCreate() override;

 private:
  void RunSteps();
};
