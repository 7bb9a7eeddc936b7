// Many tries in one scene: what a try makes, its reset takes away again.
#include "screens_fixture.h"

namespace {

struct ManyTries : ScreensWorld {
  /// One launched try, then its reset and the next ragdoll's spawn.
  void OneTry() {
    pcm().OnStartPress();
    Frames(20);
    pcm().OnFinishPress();
    Frames(90);
    pcm().click_Reset();
    RealSeconds(1.3);
  }
};

TEST_F(ManyTries, AHundredTriesLeaveAsManyObjectsAsTheFirst) {
  BadLogic::nameMap = 12;  // the map with every kind of hazard
  StartLevel();
  OneTry();
  const size_t afterFirst = world->objects().size();
  for (int i = 0; i < 99; ++i) OneTry();
  EXPECT_EQ(world->objects().size(), afterFirst);
}

}  // namespace
