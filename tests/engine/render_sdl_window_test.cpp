// The window under SDL's dummy video driver: refused as showing nothing
// unless a test allows it; then it opens, presents and polls without a
// display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/sdl_window.h"
#include "engine/render/software_renderer.h"

namespace eng {
namespace {

TEST(RenderSdlWindow, OpensPresentsAndPollsWithoutADisplay) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  SdlWindow window;
  std::string error;
  EXPECT_FALSE(window.Open("test", 320, 200, &error));
  EXPECT_EQ(window.lastOpenError(), SdlWindow::OpenError::NoDisplay);
  EXPECT_NE(error.find("no display"), std::string::npos) << error;

  window.allowDisplaylessDriver = true;
  ASSERT_TRUE(window.Open("test", 320, 200, &error)) << error;
  EXPECT_TRUE(window.IsOpen());
  EXPECT_EQ(window.DrawableWidth(), 320);
  EXPECT_EQ(window.DrawableHeight(), 200);
  Image image(160, 100);
  window.Present(image);
  for (const InputEvent& e : window.PollEvents()) EXPECT_NE(e.kind, InputEvent::Kind::Quit);
  window.Close();
  EXPECT_FALSE(window.IsOpen());
  EXPECT_TRUE(window.PollEvents().empty());
}

// What the window shows at a pixel of its surface.
Rgba8 Shown(SdlWindow& window, int x, int y) {
  SDL_Surface* s = SDL_GetWindowSurface(window.sdlWindow());
  uint32_t value = 0;
  std::memcpy(&value, static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4, 4);
  Rgba8 c;
  SDL_GetRGB(value, s->format, &c.r, &c.g, &c.b);
  c.a = 255;
  return c;
}

// Without a GPU the renderer draws straight into the window surface (in its
// byte order), letterboxed when the picture is narrower, and a picture of
// another size is scaled over.
TEST(RenderSdlWindow, FramesLandOnTheWindowSurfaceInItsOwnByteOrder) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  SdlWindow window;
  window.allowDisplaylessDriver = true;
  std::string error;
  ASSERT_TRUE(window.Open("test", 320, 200, &error)) << error;
  EXPECT_TRUE(window.presentsOnCpu());
  SoftwareRenderer renderer;
  DrawList list(320, 200);
  list.clearColor = {0, 0, 1, 1};
  list.FillRect({10, 10}, {20, 20}, {1, 0.5f, 0, 1});
  Image& frame = window.BeginFrame(320, 200);
  EXPECT_TRUE(frame.borrowed());
  renderer.Render(list, frame);
  window.Present();
  EXPECT_EQ(Shown(window, 15, 15), (Rgba8{255, 128, 0, 255}));
  EXPECT_EQ(Shown(window, 0, 0), (Rgba8{0, 0, 255, 255}));

  // A portrait picture, centred with black bars at either side.
  DrawList narrow(100, 200);
  narrow.clearColor = {0, 1, 0, 1};
  narrow.FillRect({0, 0}, {10, 10}, {1, 0, 0, 1});
  Image& tall = window.BeginFrame(100, 200);
  EXPECT_TRUE(tall.borrowed());
  renderer.Render(narrow, tall);
  window.Present();
  EXPECT_EQ(Shown(window, 5, 5), (Rgba8{0, 0, 0, 255}));
  EXPECT_EQ(Shown(window, 315, 100), (Rgba8{0, 0, 0, 255}));
  EXPECT_EQ(Shown(window, 115, 5), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(Shown(window, 150, 100), (Rgba8{0, 255, 0, 255}));

  // Half the window's size: scaled up to fill it.
  DrawList halfList(160, 100);
  halfList.clearColor = {0, 0, 1, 1};
  halfList.FillRect({5, 5}, {10, 10}, {1, 0.5f, 0, 1});
  Image half;
  renderer.Render(halfList, half);
  window.Present(half);
  EXPECT_EQ(Shown(window, 15, 15), (Rgba8{255, 128, 0, 255}));
  EXPECT_EQ(Shown(window, 300, 180), (Rgba8{0, 0, 255, 255}));
}

}  // namespace
}  // namespace eng
