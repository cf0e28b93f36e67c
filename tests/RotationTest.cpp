// The frame's angle across the 32-bit wrap. Built natively under UndefinedBehaviorSanitizer,
// where a signed overflow in the step would end the test.

#include "Rotation.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>

TEST(Rotation, TheAngleRisesByTenAndWrapsInTwosComplement) {
  // Angle before the frame, angle after it.
  const std::pair<int, int> steps[] = {
      {0, 10},
      {350, 360},
      {-10, 0},
      {-25, -15},
      {INT_MAX - 10, INT_MAX},
      {INT_MAX - 9, INT_MIN},
      {INT_MAX - 5, INT_MIN + 4},
      {INT_MAX, INT_MIN + 9},
      {INT_MIN, INT_MIN + 10},
  };
  for (const auto& [before, after] : steps) {
    EXPECT_EQ(after, NextRotationAngle(before)) << "from " << before;
  }
}

TEST(Rotation, FramesFromZeroFirstTurnNegativeAfterTheWrap) {
  // 214748364 frames reach 2147483640; the next one passes 2^31.
  int angle = 0;
  long long frames = 0;
  while (angle >= 0) {
    angle = NextRotationAngle(angle);
    ++frames;
  }
  EXPECT_EQ(214748365, frames);
  EXPECT_EQ(-2147483646, angle);
  for (int frame = 0; frame < 3; ++frame) {
    const int before = angle;
    angle = NextRotationAngle(angle);
    EXPECT_EQ(before + 10, angle);
  }
}
