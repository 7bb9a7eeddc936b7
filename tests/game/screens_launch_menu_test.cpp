// The launch menu's layout: the pose buttons, the power bar and LAUNCH sit
// side by side without touching, on a wide and on a 4:3 screen.
#include "engine/ui/ui_rect.h"
#include "screens_fixture.h"

namespace {

using LaunchMenu = ScreensWorld;

TEST_F(LaunchMenu, PoseButtonsPowerBarAndLaunchDoNotOverlap) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    SetUp();
    world->SetScreenSize(width, height);
    StartLevel();
    auto rect = [this](const char* name) { return Object(name)->GetComponent<eng::UIRect>()->screenRect(); };
    const eng::Rect bar = rect("PowerBar");
    EXPECT_LT(rect("NextPoseBtn").max.x, bar.min.x);
    EXPECT_LT(bar.max.x, rect("btnPlay").min.x);
    EXPECT_GE(rect("PrevPoseBtn").min.x, 0);
  }
}

}  // namespace
