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

  /// The picture of the next frame, `width` × `height`, to be drawn in full
  /// and then shown by Present(). Where it can, it is the memory the window
  /// shows: a locked streaming texture, or the window surface itself when no
  /// GPU presents. Valid until Present() or Close().
  Image& BeginFrame(int width, int height);
  /// Shows the frame begun by BeginFrame scaled to fit the window, keeping its
  /// aspect ratio (black bars around it), and with a GPU waits for the
  /// display's refresh.
  void Present();
  /// Shows a copy of `image`, for callers that keep their own picture.
  void Present(const Image& image);

  /// True when frames go to the window surface on the CPU: there is no GPU,
  /// or the accelerated renderer is only a software rasteriser (Mesa's
  /// llvmpipe on a virtual display), which would spend a second CPU pass and
  /// threads of its own on every frame.
  bool presentsOnCpu() const { return window_ && !renderer_; }
  /// The SDL window, for tests that read back what it shows.
  SDL_Window* sdlWindow() const { return window_; }

  /// Drains the pending window events. Pointer positions are in the pixels
  /// of the last presented image (the draw list's space), whatever the
  /// window's size or the display's pixel density.
  std::vector<InputEvent> PollEvents();

  /// The window's size in pixels (bigger than its size in points on high
  /// density displays).
  int DrawableWidth() const;
  int DrawableHeight() const;

 private:
  enum class FrameSource { None, Texture, Surface, Own };

  void Translate(const SDL_Event& e, std::vector<InputEvent>& out);
  Vec2 ToImagePixels(float windowX, float windowY) const;
  bool EnsureTexture(int width, int height);
  // Places a picture of `width` × `height` in a drawable of `dw` × `dh`.
  void FitView(int width, int height, int dw, int dh);
  void ShowTexture();
  void ShowOnSurface(const Image& image);
  void ReleaseFrame();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;  // null: frames go to the window surface
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
  FrameSource frameSource_ = FrameSource::None;
  Image frame_;     // borrows the texture or the surface while a frame is open
  Image ownFrame_;  // where neither can take the picture as it is
  bool pointerDown_ = false;
  bool secondaryDown_ = false;
  OpenError lastOpenError_ = OpenError::None;
  // Where the last image landed in the drawable, for mapping pointers back.
  float viewX_ = 0, viewY_ = 0, viewScale_ = 1;
};

}  // namespace eng
