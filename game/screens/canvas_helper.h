#pragma once
// Fitted canvases make room for a banner ad. Until the screen fit lands, the
// two calls the ads controller makes only record the banner height.
class CanvasHelper {
 public:
  CanvasHelper() = delete;
  /// A banner of `bannerHeight` is shown: fitted canvases shrink and shift.
  static void Offset(float bannerHeight) {
    value = bannerHeight;
    bannerShown = true;
  }
  /// The banner is gone: fitted canvases take the whole safe area again.
  static void Reset() { bannerShown = false; }

  static inline float value = 0;
  static inline bool bannerShown = false;
};
