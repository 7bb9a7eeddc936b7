// The window under SDL's dummy video driver: refused as showing nothing
// unless a test allows it; then it opens, presents and polls without a
// display.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/image.h"
#include "engine/render/sdl_window.h"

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

}  // namespace
}  // namespace eng
