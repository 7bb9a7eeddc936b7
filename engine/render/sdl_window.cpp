/*
 * Shows finished frames in an SDL window and turns SDL events into InputEvents. A frame runs from
 * BeginFrame, which lends out pixels to draw into, to Present, which shows them. The pixels come
 * from a locked streaming texture, from the window's own surface, or from a private image when
 * neither can be used; frameSource_ remembers which, so that releasing and showing match. FitView
 * stores the scale and letterbox offsets of the picture, and ToImagePixels applies them in
 * reverse, so pointer positions follow the layout of the latest fit.
 */
#include "engine/render/sdl_window.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace eng {
namespace {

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
    // Unlisted keys still produce events, all sharing one value.
    default: return Key::Other;
  }
}

// Drivers SDL falls back to without a display: they run but show nothing.
bool IsDisplaylessDriver(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// An "accelerated" renderer that rasterises on the CPU: presenting through it
// costs a second pass over every pixel and a pool of threads, for nothing
// the window surface cannot do. Only OpenGL names its rasteriser.
bool RasterisesOnCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // A renderer that cannot be queried is kept, as is one whose OpenGL rasteriser has no readable
  // name.
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  // The prefix test also accepts SDL's "opengles" and "opengles2" renderers.
  if (!info.name || std::string_view(info.name).substr(0, 6) != "opengl") return false;
  // The renderer's context is current right after its creation.
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  // Looking the function up at run time avoids linking against an OpenGL library, and APIENTRY
  // gives it the calling convention the driver uses.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
  if (!name) return false;
  const std::string_view gl = reinterpret_cast<const char*>(name);
  for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader", "swrast"}) {
    if (gl.find(cpu) != std::string_view::npos) return true;
  }
  return false;
}

// Whether a window surface's pixels can be drawn into as they are, and in
// which byte order: 32-bit with the unused or alpha byte last in memory.
bool DrawableSurface(const SDL_Surface* s, bool* blueFirst) {
  // SDL names these packed formats from the high bits down, so on a little-endian machine ARGB8888
  // lies in memory as B, G, R, A. `blueFirst` is written only when the result is true.
  switch (s->format->format) {
    case SDL_PIXELFORMAT_RGB888:
    case SDL_PIXELFORMAT_ARGB8888: *blueFirst = true; return true;   // bytes B, G, R, X
    case SDL_PIXELFORMAT_BGR888:
    case SDL_PIXELFORMAT_ABGR8888: *blueFirst = false; return true;  // bytes R, G, B, X
    default: return false;
  }
}

void FillBlack(SDL_Surface* s, int x, int y, int w, int h) {
  // BeginFrame calls this for all four bars without checking which of them exist; an empty bar
  // ends here.
  if (w <= 0 || h <= 0) return;
  const SDL_Rect r{x, y, w, h};
  SDL_FillRect(s, &r, SDL_MapRGB(s->format, 0, 0, 0));
}

}  // namespace

SdlWindow::~SdlWindow() { Close(); }

bool SdlWindow::Open(const std::string& title, int width, int height, std::string* error) {
  // Reopening starts from a closed state, so the old window and its hold on the video subsystem
  // are given up first.
  Close();
  // Undoes the SDL_InitSubSystem below, so it serves only failures after that call succeeded and
  // before a window exists. Callers build the message first, while SDL_GetError still holds the
  // cause.
  auto refuse = [&](OpenError why, const std::string& message) {
    lastOpenError_ = why;
    if (error) *error = message;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    lastOpenError_ = OpenError::NoDisplay;
    if (error) *error = std::string("no display is available (") + SDL_GetError() + ")";
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!allowDisplaylessDriver && driver && IsDisplaylessDriver(driver))
    return refuse(OpenError::NoDisplay, std::string("no display is available (SDL could only start its '") + driver +
                                            "' video driver, which shows no window)");
  SDL_Rect usable{};
  // If the usable area cannot be read, the size check is skipped and the requested size stands.
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
      (width > usable.w || height > usable.h)) {
    if (fitToScreen) {
      // One factor for both sides keeps the proportions. At least one side is too large here, so
      // it is below 1: 1600x2000 on a usable 1920x1000 gives min(1.2, 0.5) = 0.5 and a window of
      // 800x1000.
      const double scale = std::min(double(usable.w) / width, double(usable.h) / height);
      width = std::max(1, int(width * scale));
      height = std::max(1, int(height * scale));
    } else {
      return refuse(OpenError::LargerThanScreen, "a window of " + std::to_string(width) + "x" + std::to_string(height) +
                                                   " does not fit the screen's " + std::to_string(usable.w) + "x" +
                                                   std::to_string(usable.h) + " usable area");
    }
  }
  // With high-DPI allowed, the drawable area may have more pixels than the window has units.
  // Frames are therefore fitted with DrawableWidth and DrawableHeight, and mouse positions are
  // converted.
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, width),
                             std::max(1, height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) return refuse(OpenError::Failed, std::string("cannot open a window: ") + SDL_GetError());
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer_ && RasterisesOnCpu(renderer_)) {
    // The renderer has to go before the surface is requested: SDL does not allow a window surface
    // and a renderer on the same window.
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (!renderer_) {
    // No GPU (a virtual display, remote desktop, CI): frames go straight to
    // the window's surface, which SDL must not back with an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window_)) {
      // `refuse` would not do here: the window exists, so Close already quits the video subsystem,
      // and a second quit would unbalance SDL's count. The error text is read before Close makes
      // further SDL calls.
      lastOpenError_ = OpenError::Failed;
      if (error) *error = std::string("cannot draw into the window: ") + SDL_GetError();
      Close();
      return false;
    }
  }
  // SDL reads this hint when a texture is created, so it is set before EnsureTexture makes the
  // first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  lastOpenError_ = OpenError::None;
  return true;
}

void SdlWindow::Close() {
  // Comes first because unlocking needs the texture or window that is destroyed below. The texture
  // then goes before its renderer, which would free it too, and the renderer before its window.
  ReleaseFrame();
  ownFrame_ = Image();
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  // Only an open window holds a count on the video subsystem. Calling Close again, as Open and the
  // destructor may, therefore quits nothing twice.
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

int SdlWindow::DrawableWidth() const {
  // Measured in pixels, not window units; stays 0 while no window is open.
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  else if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
  return w;
}

int SdlWindow::DrawableHeight() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  else if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
  return h;
}

void SdlWindow::FitView(int width, int height, int dw, int dh) {
  // The smaller ratio lets the whole picture fit, and the offsets centre it. An 800x600 picture in
  // 1600x900 pixels gets min(2, 1.5) = 1.5, is shown as 1200x900, and has viewX_ = 200 and viewY_
  // = 0. Counting an empty drawable as 1 pixel keeps the scale above zero; `width` and `height`
  // must not be 0.
  viewScale_ = std::min(static_cast<float>(std::max(1, dw)) / static_cast<float>(width),
                        static_cast<float>(std::max(1, dh)) / static_cast<float>(height));
  viewX_ = (static_cast<float>(dw) - static_cast<float>(width) * viewScale_) * 0.5f;
  viewY_ = (static_cast<float>(dh) - static_cast<float>(height) * viewScale_) * 0.5f;
}

bool SdlWindow::EnsureTexture(int width, int height) {
  if (texture_ && textureWidth_ == width && textureHeight_ == height) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  // RGBA32 means R, G, B, A in memory on any endianness, the layout of a frame that is not
  // blue-first.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
  // After a failure the sizes are 0 and texture_ is null, so the next call tries again.
  textureWidth_ = texture_ ? width : 0;
  textureHeight_ = texture_ ? height : 0;
  return texture_ != nullptr;
}

Image& SdlWindow::BeginFrame(int width, int height) {
  // Ends a frame that was begun but not presented; otherwise its texture or surface would still be
  // locked when it is locked again below.
  ReleaseFrame();
  width = std::max(1, width);
  height = std::max(1, height);
  if (renderer_ && EnsureTexture(width, height)) {
    void* pixels = nullptr;
    int pitch = 0;
    // A locked streaming texture is write-only: its memory need not hold the previous picture, so
    // the caller has to draw the whole frame.
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
      frame_ = Image::Borrow(static_cast<uint8_t*>(pixels), width, height, pitch, false);
      frameSource_ = FrameSource::Texture;
      return frame_;
    }
  }
  // Asked for anew for each frame, because SDL replaces the surface when the window changes size
  // and the old pointer is then invalid.
  SDL_Surface* surface = window_ && !renderer_ ? SDL_GetWindowSurface(window_) : nullptr;
  bool blueFirst = false;
  if (surface && DrawableSurface(surface, &blueFirst)) {
    FitView(width, height, surface->w, surface->h);
    // Unscaled (the usual case: the window is the game's size, or a portrait
    // window's letterbox): draw straight into the surface, bars around it.
    if (viewScale_ == 1.0f && (!SDL_MUSTLOCK(surface) || SDL_LockSurface(surface) == 0)) {
      // Truncation puts an odd spare pixel in the right or bottom bar: 800 wide in 801 gives
      // viewX_ = 0.5, x = 0 and a right bar of 1.
      const int x = static_cast<int>(viewX_), y = static_cast<int>(viewY_);
      FillBlack(surface, 0, 0, surface->w, y);
      FillBlack(surface, 0, y + height, surface->w, surface->h - y - height);
      FillBlack(surface, 0, y, x, height);
      FillBlack(surface, x + width, y, surface->w - x - width, height);
      // Points at the picture's top left corner inside the surface. Passing on the surface's own
      // pitch makes each row step over the bars and any padding.
      auto* origin = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch + x * 4;
      frame_ = Image::Borrow(origin, width, height, surface->pitch, blueFirst);
      frameSource_ = FrameSource::Surface;
      return frame_;
    }
  }
  // Reached when the texture cannot be made or locked, or when the surface has another format,
  // needs scaling or cannot be locked. Present then brings these pixels to the window.
  ownFrame_.Resize(width, height);
  frameSource_ = FrameSource::Own;
  return ownFrame_;
}

void SdlWindow::ReleaseFrame() {
  if (frameSource_ == FrameSource::Texture && texture_) SDL_UnlockTexture(texture_);
  if (frameSource_ == FrameSource::Surface) {
    if (SDL_Surface* surface = SDL_GetWindowSurface(window_); surface && SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  }
  // With the source reset, a second call has nothing to unlock, and the emptied frame_ no longer
  // refers to memory that SDL has taken back. ownFrame_ is left as it is, because Present still
  // reads it after releasing.
  frameSource_ = FrameSource::None;
  frame_ = Image();
}

void SdlWindow::Present() {
  if (!window_) return;
  // Copied first, since ReleaseFrame resets the member that the switch needs.
  const FrameSource source = frameSource_;
  ReleaseFrame();  // unlocks the texture: SDL uploads what was drawn
  switch (source) {
    case FrameSource::Texture: ShowTexture(); break;
    case FrameSource::Surface: SDL_UpdateWindowSurface(window_); break;
    case FrameSource::Own:
      // BeginFrame may have come here because the texture could not be made or locked, so creation
      // is tried once more. If it fails again, this frame is not shown.
      if (renderer_ && EnsureTexture(ownFrame_.width, ownFrame_.height)) {
        SDL_UpdateTexture(texture_, nullptr, ownFrame_.pixels.data(), ownFrame_.width * 4);
        ShowTexture();
      } else if (!renderer_) {
        ShowOnSurface(ownFrame_);
      }
      break;
    case FrameSource::None: break;
  }
}

void SdlWindow::Present(const Image& image) {
  if (!window_ || image.width <= 0 || image.height <= 0) return;
  Image& frame = BeginFrame(image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    // Rows are copied one at a time because the frame's pitch may be wider than the image. A
    // blue-first frame goes pixel by pixel through At and Set, as a plain byte copy would exchange
    // red and blue.
    if (!frame.blueFirst()) {
      std::memcpy(frame.Row(y), image.Row(y), static_cast<size_t>(image.width) * 4);
      continue;
    }
    for (int x = 0; x < image.width; ++x) frame.Set(x, y, image.At(x, y));
  }
  Present();
}

void SdlWindow::ShowTexture() {
  // Fitted again for each frame, so a window resized since the last one is followed without
  // remaking the texture.
  FitView(textureWidth_, textureHeight_, DrawableWidth(), DrawableHeight());
  const SDL_Rect dst{static_cast<int>(viewX_), static_cast<int>(viewY_),
                     static_cast<int>(static_cast<float>(textureWidth_) * viewScale_ + 0.5f),
                     static_cast<int>(static_cast<float>(textureHeight_) * viewScale_ + 0.5f)};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // Clearing to black paints the bars that the copy leaves uncovered.
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

// A window resized away from the game's size: SDL scales the picture over.
void SdlWindow::ShowOnSurface(const Image& image) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  // The surface wraps the image's pixels without copying them, so `image` must outlive it, and
  // SDL_FreeSurface leaves them alone. The const_cast only satisfies SDL's signature; the blit
  // reads from this surface.
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!source) return;
  FitView(image.width, image.height, surface->w, surface->h);
  // Not const, because SDL_BlitScaled writes the clipped rectangle back into it.
  SDL_Rect dst{static_cast<int>(viewX_), static_cast<int>(viewY_),
               static_cast<int>(static_cast<float>(image.width) * viewScale_ + 0.5f),
               static_cast<int>(static_cast<float>(image.height) * viewScale_ + 0.5f)};
  FillBlack(surface, 0, 0, surface->w, surface->h);
  SDL_BlitScaled(source, nullptr, surface, &dst);
  SDL_FreeSurface(source);
  SDL_UpdateWindowSurface(window_);
}

Vec2 SdlWindow::ToImagePixels(float windowX, float windowY) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  // Takes window units to drawable pixels, then undoes the letterbox. With an 800-unit window over
  // 1600 pixels, viewX_ = 200 and a scale of 1.5, windowX 250 becomes 500, then 300, then image x
  // 200. A point on a bar falls outside the image: windowX 40 gives -80. Nothing is clamped, so
  // callers must expect such positions.
  const float sx = static_cast<float>(DrawableWidth()) / static_cast<float>(std::max(1, ww));
  const float sy = static_cast<float>(DrawableHeight()) / static_cast<float>(std::max(1, wh));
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

void SdlWindow::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
  // One SDL event can add no input event, one or two. Ignored events return early, while the
  // cancel and the right-button drag are pushed on their own before the common push at the end.
  InputEvent ev;
  switch (e.type) {
    case SDL_QUIT:
      ev.kind = InputEvent::Kind::Quit;
      break;
    case SDL_WINDOWEVENT:
      // Minimising or leaving the window stands in for the app going to
      // the background on a phone.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
        // Restoring a window can raise both SDL events, so receivers should expect FocusGained
        // twice in a row.
        ev.kind = InputEvent::Kind::FocusGained;
      } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        // A touch held while the app goes away is cancelled, not released.
        if (pointerDown_) {
          InputEvent cancel;
          cancel.kind = InputEvent::Kind::PointerCancel;
          int x = 0, y = 0;
          SDL_GetMouseState(&x, &y);
          cancel.position = ToImagePixels(static_cast<float>(x), static_cast<float>(y));
          // Pushed before the FocusLost below, so the touch has ended by the time the receiver
          // learns that the app is going away.
          out.push_back(cancel);
          pointerDown_ = false;
        }
        ev.kind = InputEvent::Kind::FocusLost;
      } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        ev.kind = InputEvent::Kind::Resize;
        // Reports drawable pixels rather than the window units that SDL's event carries.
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
        // A separate id and the modifier flag tell this drag from the left button, whose events
        // leave both fields at their defaults, so the two can be held at once.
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
        // Pushed here rather than at the end because the left button may be down as well; one
        // motion then yields two moves, this one first.
        out.push_back(drag);
      }
      if (!pointerDown_) return;
      ev.kind = InputEvent::Kind::PointerMove;
      ev.position = ToImagePixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      break;
    case SDL_MOUSEWHEEL: {
      ev.kind = InputEvent::Kind::Wheel;
      // SDL reverses the sign when the system's scrolling is flipped; multiplying by -1 restores
      // it, so a given sign means the same wheel direction on either setting. preciseY keeps the
      // fractions of smooth-scrolling devices.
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
      // Uses the keycode, which follows the keyboard layout, not the physical key position.
      ev.key = MapKey(e.key.keysym.sym);
      break;
    case SDL_TEXTINPUT:
      // Typed characters arrive here as UTF-8, apart from the key events, so one key press can
      // produce both a KeyDown and a Text.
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
