#pragma once
// The picture on screen, as the software renderer draws it: for screenshots
// the game saves and for sharing a part of the screen.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace eng {

class World;
class TextEngine;

class ScreenCapture {
 public:
  /// `text` draws the labels; without one a text engine is opened on first use.
  explicit ScreenCapture(World& world, TextEngine* text = nullptr);
  ~ScreenCapture();

  /// Draws the world as it stands into `image` (the window's pixel size);
  /// without `screenSpace` the world alone, under no panel or button.
  void Capture(Image& image, bool screenSpace = true);
  /// Saves the screen as PNG at `folder`/`fileName` (atomically) and returns
  /// the path; "" when there is no folder or the write failed.
  std::string SaveScreenshot(const std::string& folder, const std::string& fileName, std::string* error = nullptr);

 private:
  World& world_;
  TextEngine* text_;
  std::unique_ptr<TextEngine> ownText_;
};

/// The part of `image` inside `pixels` (top-left origin), clamped to the
/// image; empty when they do not overlap.
Image CropImage(const Image& image, Rect pixels);

}  // namespace eng
