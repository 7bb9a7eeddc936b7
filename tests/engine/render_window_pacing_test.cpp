// The window's game area for its shape, and the frame pacing that keeps an
// idle window from spinning a core.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/frame_pacer.h"
#include "engine/render/game_area.h"

namespace eng {
namespace {

TEST(RenderGameArea, NarrowerThanTheNarrowestRatioGetsBars) {
  struct Case {
    int w, h;
    PixelSize expected;
  } cases[] = {
      {1280, 720, {1280, 720}},   // wide: all of it
      {1024, 768, {1024, 768}},   // exactly 4:3
      {720, 1280, {720, 540}},    // portrait: full width at 4:3
      {1000, 1000, {1000, 750}},  // square
      {0, 0, {1, 1}},             // a collapsed window still has a pixel
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameAreaFor(c.w, c.h, 4.0f / 3.0f), c.expected) << c.w << "x" << c.h;
}

TEST(RenderFramePacer, SleepsOutTheRestOfAFrameAndNeverCatchesUp) {
  using namespace std::chrono;
  FramePacer pacer(50);  // 20 ms frames
  FramePacer::Clock::time_point t{};
  std::vector<long> slept;
  pacer.now = [&] { return t; };
  pacer.sleep = [&](FramePacer::Clock::duration d) {
    slept.push_back(long(duration_cast<milliseconds>(d).count()));
    t += d;
  };
  pacer.Wait();  // the first frame sets the schedule
  t += milliseconds(5);
  pacer.Wait();  // a quick frame waits out the rest
  t += milliseconds(45);
  pacer.Wait();  // a slow frame does not wait, and the next is not hurried
  t += milliseconds(2);
  pacer.Wait();
  EXPECT_EQ(slept, (std::vector<long>{15, 18}));
}

}  // namespace
}  // namespace eng
