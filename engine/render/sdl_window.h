#pragma once
// The desktop window: shows the software renderer's image and turns SDL's
// mouse and keyboard into the engine's input events (the left button stands
// in for a touch, Escape and Backspace for the back key). Only the windowed
// build creates one; headless runs never touch SDL video.
#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/render/image.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace eng {

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  enum class OpenError { None, NoDisplay, LargerThanScreen, Failed };

  /// Opens a resizable window of `width` × `height`. Returns false, says why
  /// in `error` and sets lastOpenError() when there is no display (SDL fell
  /// back to a driver that shows nothing), when the window would not fit the
  /// screen, or when it cannot be made.
  bool Open(const std::string& title, int width, int height, std::string* error);
  OpenError lastOpenError() const { return lastOpenError_; }

  /// A size larger than the screen shrinks to fit (keeping its ratio)
  /// instead of being refused: for a size the player did not ask for.
  bool fitToScreen = false;
  /// Lets Open accept SDL's drivers that show nothing (for tests).
  bool allowDisplaylessDriver = false;
  bool IsOpen() const { return window_ != nullptr; }
  void Close();

  /// Shows `image` scaled to fit the window, keeping its aspect ratio, and
  /// waits for the display's refresh.
  void Present(const Image& image);

  /// Drains the pending window events. Pointer positions are in the pixels
  /// of the last presented image (the draw list's space), whatever the
  /// window's size or the display's pixel density.
  std::vector<InputEvent> PollEvents();

  /// The window's size in pixels (bigger than its size in points on high
  /// density displays).
  int DrawableWidth() const;
  int DrawableHeight() const;

 private:
  void Translate(const SDL_Event& e, std::vector<InputEvent>& out);
  Vec2 ToImagePixels(float windowX, float windowY) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
  bool pointerDown_ = false;
  bool secondaryDown_ = false;
  OpenError lastOpenError_ = OpenError::None;
  // Where the last image landed in the drawable, for mapping pointers back.
  float viewX_ = 0, viewY_ = 0, viewScale_ = 1;
};

}  // namespace eng
