// Flips are counted on the path the root turned, whatever the frame rate.
#include <gtest/gtest.h>

#include "game/play/ragdoll/flip_counter.h"

namespace {

int SpinFlips(float degreesPerSecond, float frameTime, float seconds) {
  FlipCounter c;
  c.Advance(0);
  int frames = int(seconds / frameTime + 0.5f);
  for (int i = 1; i <= frames; ++i) c.Advance(degreesPerSecond * frameTime * float(i));
  return c.flips;
}

TEST(FlipCounter, EveryTurnCountsAtAnySpinAndFrameRate) {
  // Spinning clockwise (negative angles) from upright: the first sample past
  // 358° counts at once, then one per turn.
  struct Case {
    float degPerSec, frameTime, seconds;
    int flips;
  };
  const Case cases[] = {
      // Each run ends half a turn past a whole one, away from the bands.
      {-360, 1 / 60.0f, 2.5f, 3},   {-360, 1 / 64.0f, 2.5f, 3},    {-360, 1 / 20.0f, 2.5f, 3},
      {-1440, 1 / 60.0f, 1.875f, 8}, {-1440, 1 / 32.0f, 1.875f, 8}, {-3000, 1 / 64.0f, 1.26f, 11},
      {360, 1 / 60.0f, 2.5f, 2},  // counter-clockwise: reaches 358° near the end of each turn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degPerSec << " deg/s at dt " << c.frameTime);
    EXPECT_EQ(SpinFlips(c.degPerSec, c.frameTime, c.seconds), c.flips);
  }
}

TEST(FlipCounter, SmallClockwiseTiltCountsOneWithoutRearm) {
  FlipCounter c;
  c.Advance(0);
  c.Advance(-1.5f);  // z = 358.5
  EXPECT_EQ(c.flips, 1);
}

TEST(FlipCounter, WobbleNearUprightCountsAtMostOne) {
  FlipCounter c;
  c.Advance(0);
  for (int i = 0; i < 20; ++i) {
    c.Advance(-59);  // z = 301
    c.Advance(-0.5f);
    c.Advance(10);   // past upright, but not into the re-arm band
  }
  EXPECT_EQ(c.flips, 1);
}

TEST(FlipCounter, RearmNeedsTheMiddleBand) {
  FlipCounter c;
  c.Advance(0);
  c.Advance(-1);    // counts
  c.Advance(-40);   // z = 320: not re-armed
  c.Advance(-1);
  EXPECT_EQ(c.flips, 1);
  c.Advance(-90);   // z = 270: re-armed
  c.Advance(-179);
  c.Advance(-270);
  c.Advance(-359);  // z = 1: not yet
  EXPECT_EQ(c.flips, 1);
  c.Advance(-361);  // z = 359
  EXPECT_EQ(c.flips, 2);
}

}  // namespace
