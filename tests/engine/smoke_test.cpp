/*
 * Enters a room, steps three frames and checks the frame counter and trace.
 */
#include <gtest/gtest.h>

#include "tests/engine/fixture.hpp"

TEST(Smoke, StartsAndSteps) {
  tb::test::Harness h;
  h.world.start("empty");
  h.frames(3);
  EXPECT_EQ(h.world.frame(), 3);
  ASSERT_FALSE(h.trace.empty());
  EXPECT_EQ(h.trace[0], "0 room empty");
}
