/*
 * Shows finished images in an SDL window and turns SDL events into InputEvent records. Open starts
 * the video subsystem, then the window, then the renderer; Close takes them down in reverse.
 * Present uploads the image to a texture, scales it to fit and stores the scale and offset in
 * viewScale_, viewX_ and viewY_, which ToImagePixels uses to turn mouse positions into pixels of
 * the last image shown. PollEvents feeds SDL's queue through Translate, which tracks held buttons
 * in pointerDown_ and secondaryDown_.
 */
#include "engine/render/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace eng {
namespace {

// Keys not listed still produce an event, as Key::Other.
Key MapKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return Key::Other;
  }
}

// Drivers SDL falls back to without a display: they run but show nothing.
bool IsDisplaylessDriver(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

}  // namespace

SdlWindow::~SdlWindow() { Close(); }

// Closes an already open window first, so it can be called again. Each failure records its reason
// in lastOpenError_, fills `error` if given, and gives back what had been started by then.
bool SdlWindow::Open(const std::string& title, int width, int height, std::string* error) {
  Close();
  // For failures after the video subsystem has started but before a window exists. Close would not
  // release the subsystem in that state, since it does so only when there was a window.
  auto refuse = [&](OpenError why, const std::string& message) {
    lastOpenError_ = why;
    if (error) *error = message;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    // Does not go through refuse: the subsystem never started, so there is no reference to give
    // back.
    lastOpenError_ = OpenError::NoDisplay;
    if (error) *error = std::string("no display is available (") + SDL_GetError() + ")";
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!allowDisplaylessDriver && driver && IsDisplaylessDriver(driver))
    return refuse(OpenError::NoDisplay, std::string("no display is available (SDL could only start its '") + driver +
                                            "' video driver, which shows no window)");
  SDL_Rect usable{};
  // Checks the first display. If SDL cannot report its usable area, the requested size is taken as
  // it is.
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
      (width > usable.w || height > usable.h)) {
    if (fitToScreen) {
      // The smaller ratio keeps the proportions: 1920x1080 on a usable 960x1000 gives min(0.5,
      // 0.93) = 0.5, so 960x540.
      const double scale = std::min(double(usable.w) / width, double(usable.h) / height);
      width = std::max(1, int(width * scale));
      height = std::max(1, int(height * scale));
    } else {
      return refuse(OpenError::LargerThanScreen, "a window of " + std::to_string(width) + "x" + std::to_string(height) +
                                                   " does not fit the screen's " + std::to_string(usable.w) + "x" +
                                                   std::to_string(usable.h) + " usable area");
    }
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, width),
                             std::max(1, height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) return refuse(OpenError::Failed, std::string("cannot open a window: ") + SDL_GetError());
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // No GPU (remote desktop, CI): SDL's own software renderer still presents.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    // The window exists now, so Close does the cleanup, including the video subsystem. The message
    // is copied first because SDL calls made while closing may replace the error text.
    lastOpenError_ = OpenError::Failed;
    if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
    Close();
    return false;
  }
  // SDL reads this hint when a texture is created, so it has to be set before Present makes one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  lastOpenError_ = OpenError::None;
  return true;
}

// Frees the texture before the renderer that owns it, and the renderer before its window. Handles
// are nulled afterwards, so a second call, or the destructor after an explicit Close, does nothing
// more to SDL.
void SdlWindow::Close() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  // Noted before window_ is cleared. SDL counts subsystem starts, so quitting without a matching
  // start could end video for another user of it.
  const bool wasOpen = window_ != nullptr;
  if (window_) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  textureWidth_ = textureHeight_ = 0;
  pointerDown_ = false;
  // Only the video part: audio may share SDL and keeps running.
  if (wasOpen) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Size in real pixels, which on a high-DPI display can exceed the window size that mouse
// coordinates use; 0 without a renderer.
int SdlWindow::DrawableWidth() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlWindow::DrawableHeight() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void SdlWindow::Present(const Image& image) {
  if (!renderer_ || image.width <= 0 || image.height <= 0) return;
  // The texture is kept between frames and rebuilt only when the image size changes.
  if (!texture_ || textureWidth_ != image.width || textureHeight_ != image.height) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, image.width,
                                 image.height);
    // texture_ is null here, so the next Present tries again.
    if (!texture_) return;
    textureWidth_ = image.width;
    textureHeight_ = image.height;
  }
  SDL_UpdateTexture(texture_, nullptr, image.pixels.data(), image.width * 4);

  const float dw = static_cast<float>(std::max(1, DrawableWidth()));
  const float dh = static_cast<float>(std::max(1, DrawableHeight()));
  // The smaller ratio fits the whole image and leaves bars on the other axis: 1280x720 in a
  // 1280x960 drawable gives scale 1, viewX_ 0 and viewY_ 120.
  viewScale_ = std::min(dw / static_cast<float>(image.width), dh / static_cast<float>(image.height));
  const float w = static_cast<float>(image.width) * viewScale_;
  const float h = static_cast<float>(image.height) * viewScale_;
  viewX_ = (dw - w) * 0.5f;
  viewY_ = (dh - h) * 0.5f;
  const SDL_Rect dst{static_cast<int>(viewX_), static_cast<int>(viewY_), static_cast<int>(w + 0.5f),
                     static_cast<int>(h + 0.5f)};
  // Black goes over the whole target first; it is what shows in the bars.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

// Undoes the placement made by Present: window units to drawable pixels, minus the bar, divided by
// the scale. With a 640x480 window over a 1280x960 drawable and viewY_ 120, a click at y = 60
// becomes 120 and lands on image row 0. Positions over the bars fall outside the image and are not
// clamped.
Vec2 SdlWindow::ToImagePixels(float windowX, float windowY) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const float sx = static_cast<float>(DrawableWidth()) / static_cast<float>(std::max(1, ww));
  const float sy = static_cast<float>(DrawableHeight()) / static_cast<float>(std::max(1, wh));
  // Avoids dividing by zero when no scale has been set.
  const float scale = viewScale_ > 0 ? viewScale_ : 1;
  return {(windowX * sx - viewX_) / scale, (windowY * sy - viewY_) / scale};
}

std::vector<InputEvent> SdlWindow::PollEvents() {
  std::vector<InputEvent> out;
  if (!window_) return out;
  SDL_Event e;
  while (SDL_PollEvent(&e)) Translate(e, out);
  return out;
}

// Appends none, one or two events. A case that breaks has its `ev` pushed at the end, while one
// that returns drops it, so extra events are pushed directly and come before `ev`.
void SdlWindow::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
  InputEvent ev;
  switch (e.type) {
    case SDL_QUIT:
      ev.kind = InputEvent::Kind::Quit;
      break;
    case SDL_WINDOWEVENT:
      // Minimising or leaving the window stands in for the app going to
      // the background on a phone.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
        ev.kind = InputEvent::Kind::FocusGained;
      } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        // A touch held while the app goes away is cancelled, not released.
        if (pointerDown_) {
          InputEvent cancel;
          cancel.kind = InputEvent::Kind::PointerCancel;
          int x = 0, y = 0;
          // A window event carries no pointer position, so SDL is asked for the current one.
          SDL_GetMouseState(&x, &y);
          cancel.position = ToImagePixels(static_cast<float>(x), static_cast<float>(y));
          out.push_back(cancel);
          pointerDown_ = false;
        }
        ev.kind = InputEvent::Kind::FocusLost;
      } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        ev.kind = InputEvent::Kind::Resize;
        // Reports drawable pixels, not the window units that the SDL event carries.
        ev.width = DrawableWidth();
        ev.height = DrawableHeight();
      } else {
        return;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_RIGHT) {
        // The right button drags the camera, as two fingers would.
        secondaryDown_ = e.type == SDL_MOUSEBUTTONDOWN;
        ev.kind = secondaryDown_ ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
        ev.position = ToImagePixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        // Its own id keeps this drag apart from the left button, which leaves pointerId at its
        // default.
        ev.pointerId = 1;
        ev.modifier = true;
        break;
      }
      if (e.button.button != SDL_BUTTON_LEFT) return;
      pointerDown_ = e.type == SDL_MOUSEBUTTONDOWN;
      // Keep receiving the drag (and its release) when it leaves the window.
      SDL_CaptureMouse(pointerDown_ ? SDL_TRUE : SDL_FALSE);
      ev.kind = pointerDown_ ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
      ev.position = ToImagePixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      break;
    case SDL_MOUSEMOTION:
      // A finger only moves while it touches: hovering is not a pointer event.
      if (secondaryDown_) {
        InputEvent drag;
        drag.kind = InputEvent::Kind::PointerMove;
        drag.position = ToImagePixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        drag.pointerId = 1;
        drag.modifier = true;
        out.push_back(drag);
      }
      // With both buttons held, one motion yields two moves; the right button's has been pushed
      // already, so returning here does not lose it.
      if (!pointerDown_) return;
      ev.kind = InputEvent::Kind::PointerMove;
      ev.position = ToImagePixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      break;
    case SDL_MOUSEWHEEL: {
      ev.kind = InputEvent::Kind::Wheel;
      // SDL marks the wheel as flipped when the system scrolls in the natural direction; negating
      // undoes that, so the sign means the same on each setup.
      ev.wheel = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      ev.position = ToImagePixels(static_cast<float>(x), static_cast<float>(y));
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Held keys repeat; one press is one back, not a burst.
      if (e.key.repeat) return;
      ev.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
      ev.key = MapKey(e.key.keysym.sym);
      break;
    case SDL_TEXTINPUT:
      // Typed characters arrive here, apart from key presses: a letter key itself is reported as
      // Key::Other.
      ev.kind = InputEvent::Kind::Text;
      ev.text = e.text.text;
      break;
    default:
      // Finger events are skipped: SDL also reports touches as the left
      // button, which is the one path taken above.
      return;
  }
  out.push_back(ev);
}

}  // namespace eng
