#pragma once
// Fits a canvas's content to the screen's safe area and makes room for a
// banner ad. The canvas's top-level elements live in a "SafeArea" rectangle
// this component owns; children added to the canvas later are moved into it
// too, so every element of a fitted canvas stays clear of notches.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class UIRect;
}

/// Pixels of the screen edges a notch or rounded corner covers.
struct ScreenInsets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

class CanvasHelper : public eng::Component {
 public:
  /// A banner of `bannerHeight` is shown: fitted canvases shrink and shift.
  static void Offset(float bannerHeight);
  /// The banner is gone: fitted canvases take the whole safe area again.
  static void Reset();

  static inline eng::Event<float> OnRect;
  static inline eng::Event<> OnReset;
  /// The banner height now shown (0 without a banner).
  static inline float value = 0;
  /// Whether a banner is shown; the height alone cannot tell, since the ads
  /// controller reports a banner of height 0.
  static inline bool bannerShown = false;
  /// The screen's unsafe edges. A desktop window has none unless the app is
  /// told to simulate them.
  static inline ScreenInsets screenInsets;

  eng::Ref<eng::UIRect> _rectTransform;
  eng::Rect _safeArea;
  eng::Vec2 _minAnchor, _maxAnchor;
  eng::Vec2 _sizeRoot;
  eng::Vec2 _localPositionRoot;

  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  eng::Sequence FitSafeArea();
  eng::Sequence Default();
  eng::Sequence HandlerRect(float h);
  void ApplyShrink(float h);
  void AdoptChildren();

  int onRectId_ = 0, onResetId_ = 0;
  // Bumped by every banner change, so a shrink that resumes after a newer
  // change gives way instead of undoing it.
  int layoutGeneration_ = 0;
};
