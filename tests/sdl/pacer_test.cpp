// Frame pacing against a fake clock.
#include <gtest/gtest.h>

#include <vector>

#include "engine/pacer.hpp"

namespace {

using tb::FramePacer;
constexpr double T = FramePacer::kPeriod;

// Runs the loop the desktop runs, with frames that take no time, until the
// clock reaches `until`; returns the times the frames ran.
std::vector<double> run(FramePacer& p, double& clock, double until) {
  std::vector<double> ran;
  while (true) {
    double w = p.wait(clock, false);
    if (clock + w > until) break;
    clock += w;
    p.ran(clock);
    ran.push_back(clock);
  }
  return ran;
}

TEST(FramePacer, SixtyFramesASecondOnTheGrid) {
  FramePacer p;
  double clock = 5.0;
  p.start(clock);
  auto ran = run(p, clock, 5.0 + 10.0 + T / 2);
  ASSERT_EQ(ran.size(), 600u);
  for (std::size_t i = 0; i < ran.size(); ++i) EXPECT_NEAR(ran[i], 5.0 + (i + 1) * T, 1e-9);
}

TEST(FramePacer, AfterAStallOnlyAFewFramesCatchUp) {
  for (double stall : {0.05, 0.5, 3.0, 60.0}) {
    SCOPED_TRACE(stall);
    FramePacer p;
    double clock = 0;
    p.start(clock);
    run(p, clock, 0.5);
    clock += stall;  // the window was dragged
    int burst = 0;
    while (p.wait(clock, false) == 0) {
      p.ran(clock);
      ++burst;
    }
    EXPECT_GE(burst, 1);
    EXPECT_LE(burst, FramePacer::kMaxCatchUp + 1);
    // Then the loop is back at one frame a period.
    double before = clock;
    auto ran = run(p, clock, before + 1.0);
    EXPECT_NEAR(static_cast<double>(ran.size()), 60, 1);
  }
}

TEST(FramePacer, APressRunsItsFrameAtOnceButNeverTwiceInASlot) {
  FramePacer p;
  double clock = 0;
  p.start(clock);
  run(p, clock, 10 * T + T / 2);  // last frame ran at 10T
  clock = 10 * T + 0.004;
  EXPECT_EQ(p.wait(clock, true), 0);
  p.ran(clock);
  // A second press in the same slot waits for the slot's end.
  clock += 0.001;
  EXPECT_NEAR(p.wait(clock, true), 11 * T - clock, 1e-9);
  EXPECT_NEAR(p.wait(clock, false), 12 * T - clock, 1e-9);
}

TEST(FramePacer, PressesKeepTheFrameRate) {
  FramePacer p;
  double clock = 0;
  p.start(clock);
  int frames = 0;
  // A press arrives 3 ms after every frame, for ten seconds.
  while (clock < 10.0) {
    double w = p.wait(clock, false);
    if (w > 0.003) {
      clock += 0.003;
      w = p.wait(clock, true);
    }
    clock += w;
    p.ran(clock);
    ++frames;
  }
  EXPECT_NEAR(frames, 600, 1);
}

}  // namespace
