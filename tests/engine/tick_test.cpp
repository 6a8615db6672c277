// The frame function every platform calls: what one tick pumps, runs and
// presents, under a fake platform and pacers on a fake clock.
#include <gtest/gtest.h>

#include <vector>

#include "engine/frame.hpp"
#include "tests/engine/fixture.hpp"

namespace {

using tb::FrameLoop;
using tb::FramePacer;
using tb::test::Harness;

struct FakePlatform : tb::FramePlatform {
  tb::Events next;  // what the next pump reports
  int pumps = 0, presents = 0, done = 0;
  std::vector<std::int64_t> presented_frames;
  const tb::World* world = nullptr;
  tb::Events pump(tb::World& w) override {
    ++pumps;
    world = &w;
    tb::Events e = next;
    next = {};
    return e;
  }
  void present(const tb::DrawList& list) override {
    ++presents;
    EXPECT_EQ(&list, &world->draw_list());
    presented_frames.push_back(world->frame());
  }
  void frame_done() override { ++done; }
};

// Says the next of a list of counts and records the presses it was told of.
struct ListPacer : tb::Pacer {
  std::vector<int> counts;
  std::vector<bool> presses;
  int due(bool pressed) override {
    presses.push_back(pressed);
    if (presses.size() > counts.size()) return 0;
    return counts[presses.size() - 1];
  }
};

struct Tick : testing::Test {
  using Kind = tb::Kind;
  Harness h;
  FakePlatform platform;
  double clock = 100;
  int clock_reads = 0;
  FramePacer pacer{[this] {
    ++clock_reads;
    return clock;
  }};
  void SetUp() override {
    Kind& k = h.kind("pad");
    k.press = h.note("press");
    h.world.define_room({"r", {{"pad", 100, 100}}});
    h.world.start("r");
  }
};

TEST_F(Tick, RunsTheFramesItsPacerSaysAndPresentsEachOnce) {
  ListPacer list;
  list.counts = {0, 1, 3, 0, 2};
  FrameLoop loop(h.world, platform, list);
  platform.next.pressed = true;
  std::vector<std::int64_t> after;
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(loop.tick());
    after.push_back(h.world.frame());
  }
  EXPECT_EQ(after, (std::vector<std::int64_t>{0, 1, 4, 4, 6}));
  EXPECT_EQ(platform.pumps, 5);
  EXPECT_EQ(platform.presented_frames, (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(platform.done, 6);
  EXPECT_EQ(list.presses, (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(Tick, NeverWaitsForTheClock) {
  FrameLoop loop(h.world, platform, pacer);
  // The clock stands still: every tick returns at once with no frame.
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(loop.tick());
  EXPECT_EQ(h.world.frame(), 0);
  EXPECT_EQ(platform.presents, 0);
  EXPECT_EQ(platform.pumps, 1000);
  EXPECT_LE(clock_reads, 1000);
  EXPECT_NEAR(pacer.until_due(), FramePacer::kPeriod, 1e-9);
  clock += FramePacer::kPeriod;
  ASSERT_TRUE(loop.tick());
  EXPECT_EQ(h.world.frame(), 1);
  EXPECT_NEAR(pacer.until_due(), FramePacer::kPeriod, 1e-9);
}

TEST_F(Tick, APressRunsItsFrameAtOnceAndAtMostOneEarlyPerSlot) {
  FrameLoop loop(h.world, platform, pacer);
  loop.tick();  // starts the grid at 100
  clock += FramePacer::kPeriod;
  loop.tick();  // frame 1 on the grid
  clock += 0.004;
  h.world.input().pointer_down(0, 100, 100);
  platform.next.pressed = true;
  loop.tick();
  EXPECT_EQ(h.world.frame(), 2);  // 4 ms into the slot, not at its end
  EXPECT_EQ(h.log, (std::vector<std::string>{"2 press"}));
  // A second press in the same slot waits for the slot's end.
  h.world.input().pointer_up(0);
  h.world.input().pointer_down(0, 100, 100);
  platform.next.pressed = true;
  clock += 0.001;
  loop.tick();
  EXPECT_EQ(h.world.frame(), 2);
  EXPECT_NEAR(pacer.until_due(), FramePacer::kPeriod - 0.005, 1e-9);
  clock += pacer.until_due();
  loop.tick();
  EXPECT_EQ(h.world.frame(), 3);
  EXPECT_EQ(h.log.back(), "3 press");
  // Both press frames were the grid's own, run early: frame 4 falls on 4T,
  // so presses never raise the frame rate.
  EXPECT_NEAR(clock + pacer.until_due(), 100 + 4 * FramePacer::kPeriod, 1e-9);
}

TEST_F(Tick, AfterAStallOneTickCatchesUpOnlyAFewFrames) {
  for (double stall : {0.05, 0.5, 60.0}) {
    SCOPED_TRACE(stall);
    FakePlatform p;
    FrameLoop loop(h.world, p, pacer);
    loop.tick();
    std::int64_t before = h.world.frame();
    clock += stall;
    loop.tick();
    std::int64_t burst = h.world.frame() - before;
    EXPECT_GE(burst, std::min<std::int64_t>(3, static_cast<std::int64_t>(stall / FramePacer::kPeriod)));
    EXPECT_LE(burst, FramePacer::kMaxCatchUp + 1);
    EXPECT_EQ(p.presents, burst);
    loop.tick();
    EXPECT_EQ(h.world.frame() - before, burst);  // and then back on the grid
  }
}

TEST_F(Tick, ClosingTheWindowEndsTheAppWithoutAFrame) {
  tb::EveryTick every;
  FrameLoop loop(h.world, platform, every);
  ASSERT_TRUE(loop.tick());
  platform.next.closed = true;
  EXPECT_FALSE(loop.tick());
  EXPECT_TRUE(h.world.ended());
  EXPECT_EQ(h.world.frame(), 1);
  EXPECT_EQ(h.trace.back(), "1 end");
  EXPECT_FALSE(loop.tick());  // over stays over
  EXPECT_EQ(platform.pumps, 2);
}

// Hooks run around the handlers, and a driver or the last frame ends the run.
struct Recorder : tb::FrameDriver {
  Harness* h = nullptr;
  std::int64_t stop_at = -1;
  bool begin(tb::World& w) override {
    if (w.frame() + 1 == stop_at) return false;
    h->log.push_back(std::to_string(w.frame() + 1) + " begin");
    return true;
  }
  void handled(tb::World& w) override {
    h->log.push_back(std::to_string(w.frame()) + " handled in " + w.room());
  }
};

TEST(TickDriver, WrapsEachFrameAndTheRunStopsAtItsEnd) {
  struct Case {
    std::int64_t stop_at, last_frame, frames_run;
  };
  for (Case c : {Case{-1, 3, 3}, Case{3, FrameLoop::kNoLastFrame, 2}, Case{-1, 0, 0}}) {
    Harness fresh;
    Recorder driver;
    driver.h = &fresh;
    driver.stop_at = c.stop_at;
    fresh.world.define_room({"next", {}});
    fresh.kind("pad").step = [](tb::World& w, tb::Object&) {
      if (w.frame() == 2) w.goto_room("next");
    };
    fresh.world.define_room({"r", {{"pad", 0, 0}}});
    fresh.world.start("r");
    tb::EveryTick every;
    FakePlatform p;
    FrameLoop loop(fresh.world, p, every, &driver, c.last_frame);
    int ticks = 0;
    while (loop.tick() && ticks < 100) ++ticks;
    EXPECT_EQ(fresh.world.frame(), c.frames_run) << c.stop_at << ' ' << c.last_frame;
    EXPECT_EQ(p.presents, c.frames_run);
    EXPECT_TRUE(loop.over());
    std::vector<std::string> want = {"1 begin", "1 handled in r", "2 begin", "2 handled in r",
                                     "3 begin", "3 handled in next"};
    want.resize(static_cast<std::size_t>(2 * c.frames_run));
    EXPECT_EQ(fresh.log, want);
  }
}

}  // namespace
