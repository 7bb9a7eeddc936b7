// The desktop vibrator has no motor: it records each request and nothing else.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/vibrator.h"

namespace {

TEST(VibratorTest, RecordsEachRequest) {
  eng::Vibrator vibrator;
  EXPECT_FALSE(vibrator.hasVibrator());
  EXPECT_EQ(vibrator.callCount(), 0);
  EXPECT_EQ(vibrator.lastDuration(), 0);
  vibrator.Vibrate(20);
  vibrator.Vibrate(20);
  vibrator.Vibrate(5'000'000'000);  // longer than an int holds
  EXPECT_EQ(vibrator.callCount(), 3);
  EXPECT_EQ(vibrator.lastDuration(), 5'000'000'000);
  EXPECT_EQ(vibrator.log(), (std::vector<std::int64_t>{20, 20, 5'000'000'000}));
  vibrator.ClearLog();
  EXPECT_EQ(vibrator.callCount(), 0);
}

}  // namespace
