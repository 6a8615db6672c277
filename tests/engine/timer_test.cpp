// Timers fire N frames after they are set, from any phase; kind swaps and
// deactivation keep them.
#include <gtest/gtest.h>

#include "tests/engine/fixture.hpp"

namespace {

using tb::Kind;
using tb::Object;
using tb::World;
using tb::test::Harness;

// The handler that sets the timer under test.
enum class SetIn { create, early, timer, press, step, draw };

// A positive count fires in set_frame + frames, whichever handler set it; a count of zero or less
// never fires.
struct TimerCase {
  SetIn where;
  int frames;
  int set_frame;     // the frame it is set in (0: at room entry)
  int fires_frame;   // -1: never
};

class TimerTiming : public ::testing::TestWithParam<TimerCase> {};

// One arming function is hung on the handler the case names, and timer 3 logs the frame it fires
// in. The log must hold exactly that one line, or nothing for a timer that never fires.
TEST_P(TimerTiming, FiresNFramesAfterItIsSet) {
  const TimerCase c = GetParam();
  Harness h;
  Kind& k = h.kind("t");
  // Handlers such as step run again in later frames; the frame check keeps the timer from being
  // set anew each time.
  auto arm = [c](World& w, Object& o) {
    if (w.frame() == c.set_frame) w.set_timer(o, 3, c.frames);
  };
  switch (c.where) {
    case SetIn::create: k.create = arm; break;
    case SetIn::early: k.early = arm; break;
    case SetIn::timer:
      // Timer 1 is set at room entry to run in frame 2, the set_frame of this case; from there
      // timer 3 is due in 2 + 3 = 5.
      k.create = [](World& w, Object& o) { w.set_timer(o, 1, 2); };
      k.timer[1] = arm;
      break;
    case SetIn::press: k.press = arm; break;
    case SetIn::step: k.step = arm; break;
    case SetIn::draw: k.draw = arm; break;
  }
  k.timer[3] = h.note("fired");
  h.world.define_room({"r", {{"t", 50, 50}}});
  h.world.start("r");
  // The pointer goes down on the object before the first frame, so the press is handled in frame
  // 1.
  if (c.where == SetIn::press) h.world.input().pointer_down(0, 50, 50);
  // The latest case fires in frame 13, so 30 frames leave room for a wrong second firing to show.
  h.frames(30);
  if (c.fires_frame < 0)
    EXPECT_TRUE(h.log.empty());
  else
    EXPECT_EQ(h.log, (std::vector<std::string>{std::to_string(c.fires_frame) + " fired"}));
}

// The early case sets one frame in frame 4, before that frame's timer phase, and still fires in 5:
// the frame of setting is not counted.
INSTANTIATE_TEST_SUITE_P(Phases, TimerTiming,
                         ::testing::Values(TimerCase{SetIn::create, 5, 0, 5},
                                           TimerCase{SetIn::early, 1, 4, 5},
                                           TimerCase{SetIn::timer, 3, 2, 5},
                                           TimerCase{SetIn::press, 4, 1, 5},
                                           TimerCase{SetIn::step, 1, 7, 8},
                                           TimerCase{SetIn::draw, 10, 3, 13},
                                           TimerCase{SetIn::step, 0, 2, -1},
                                           TimerCase{SetIn::step, -1, 2, -1}));

// The new count starts at the frame of the firing, hence 3, 6, 9. A timer cleared after its action
// instead of before it would lose the new setting.
TEST(Timers, AnActionMayRearmItsOwnTimer) {
  Harness h;
  Kind& k = h.kind("tick");
  k.create = [](World& w, Object& o) { w.set_timer(o, 0, 3); };
  k.timer[0] = [&h](World& w, Object& o) {
    h.log.push_back(std::to_string(w.frame()));
    w.set_timer(o, 0, 3);
  };
  h.world.define_room({"r", {{"tick", 0, 0}}});
  h.world.start("r");
  h.frames(10);
  EXPECT_EQ(h.log, (std::vector<std::string>{"3", "6", "9"}));
}

// The timer belongs to the object it is set on, so the target's own action runs: set to 1 in frame
// 2, it fires in frame 3.
TEST(Timers, AnotherObjectMaySetMyTimer) {
  Harness h;
  h.kind("target").timer[2] = h.note("target fired");
  h.kind("setter").step = [](World& w, Object&) {
    if (w.frame() == 2) w.each("target", [&w](Object& o) { w.set_timer(o, 2, 1); });
  };
  h.world.define_room({"r", {{"target", 0, 0}, {"setter", 0, 0}}});
  h.world.start("r");
  h.frames(5);
  EXPECT_EQ(h.log, (std::vector<std::string>{"3 target fired"}));
}

TEST(Timers, DeactivatedTimersStandStillAndResume) {
  Harness h;
  Kind& k = h.kind("sleeper");
  k.create = [](World& w, Object& o) { w.set_timer(o, 0, 10); };
  k.timer[0] = h.note("woke");
  k.step = h.note("step");
  // The sleeper stands before the switch in the room, so it has already stepped in frame 4 when it
  // is put to sleep. In frame 20 its turn is over when it wakes, so its next step is in 21.
  h.kind("switch").step = [](World& w, Object&) {
    if (w.frame() == 4) w.deactivate_every("sleeper");
    if (w.frame() == 20) w.activate_every("sleeper");
  };
  h.world.define_room({"r", {{"sleeper", 0, 0}, {"switch", 0, 0}}});
  h.world.start("r");
  h.frames(40);
  // 4 frames of the 10 had run when it slept at frame 4 (after its step);
  // woken at 20, the remaining 6 run out at 26.
  std::vector<std::string> expected = {"1 step", "2 step", "3 step", "4 step"};
  expected.push_back("21 step");
  for (int f = 22; f <= 25; ++f) expected.push_back(std::to_string(f) + " step");
  // The timer phase comes before step, so "woke" precedes the step line of the same frame.
  expected.push_back("26 woke");
  for (int f = 26; f <= 40; ++f) expected.push_back(std::to_string(f) + " step");
  EXPECT_EQ(h.log, expected);
}

enum class Phase { early, step };

// The firing frame is 10 plus the number of timer phases slept through. Asleep from the step of 4
// to the step of 20, it misses phases 5 to 20, which are 16, and fires at 26.
struct SleepCase {
  int sleep_frame;
  Phase sleep_in;
  int wake_frame;
  Phase wake_in;
  int fires;  // the timer was set to 10 at room entry: due at frame 10
};

class SleepingTimer : public ::testing::TestWithParam<SleepCase> {};

// The timer phase lies between early and step, so whether a sleep or a wake
// comes before or after it decides whether that frame's count happened.
TEST_P(SleepingTimer, KeepsTheCountsItStillWaitsFor) {
  const SleepCase c = GetParam();
  Harness h;
  // Builds the switch's handler for one phase. The inner lambda copies the case and the phase
  // because it outlives this call.
  auto flip = [c](Phase now) {
    return [c, now](World& w, Object&) {
      if (w.frame() == c.sleep_frame && c.sleep_in == now) w.deactivate_every("sleeper");
      if (w.frame() == c.wake_frame && c.wake_in == now) w.activate_every("sleeper");
    };
  };
  Kind& sw = h.kind("switch", "");
  sw.early = flip(Phase::early);
  sw.step = flip(Phase::step);
  Kind& k = h.kind("sleeper");
  k.create = [](World& w, Object& o) { w.set_timer(o, 0, 10); };
  k.timer[0] = h.note("woke");
  h.world.define_room({"r", {{"switch", 0, 0}, {"sleeper", 0, 0}}});
  h.world.start("r");
  h.frames(40);
  EXPECT_EQ(h.log, (std::vector<std::string>{std::to_string(c.fires) + " woke"}));
}

INSTANTIATE_TEST_SUITE_P(
    BeforeAndAfterTheTimerPhase, SleepingTimer,
    ::testing::Values(SleepCase{4, Phase::step, 20, Phase::step, 26},    // 6 counts left
                      SleepCase{4, Phase::step, 20, Phase::early, 25},   // woken before frame 20's count
                      SleepCase{4, Phase::early, 20, Phase::step, 27},   // slept before frame 4's count
                      SleepCase{10, Phase::early, 20, Phase::early, 20},  // slept on its due frame
                      SleepCase{10, Phase::early, 20, Phase::step, 21},   // ... woken after the count
                      SleepCase{5, Phase::early, 5, Phase::step, 11}));   // slept through one count

// Two of the three counts have run when the sleeper is put to sleep in frame 3, so one is left.
// The waker's timer wakes it in frame 5, too late for that frame's count; a due frame of 5 would
// already be passed and never match, so the last count must fall in 6.
TEST(Timers, WokenInTheTimerPhaseAfterItsTurnFiresNextFrameNotNever) {
  Harness h;
  Kind& k = h.kind("sleeper");
  k.create = [](World& w, Object& o) { w.set_timer(o, 0, 3); };
  k.timer[0] = h.note("woke");
  Kind& waker = h.kind("waker", "");
  waker.early = [](World& w, Object&) {
    if (w.frame() == 3) w.deactivate_every("sleeper");  // just before its count ran out
  };
  waker.create = [](World& w, Object& o) { w.set_timer(o, 1, 5); };
  waker.timer[1] = [](World& w, Object&) { w.activate_every("sleeper"); };
  // The sleeper comes first, so the timer phase has passed it when it wakes.
  h.world.define_room({"r", {{"sleeper", 0, 0}, {"waker", 0, 0}}});
  h.world.start("r");
  h.frames(20);
  EXPECT_EQ(h.log, (std::vector<std::string>{"6 woke"}));
}

// The swap keeps position, fields, alpha and armed timers, but takes the new kind's sprite and
// restarts its animation at index 0 and speed 1. The absence of "b create" from the log shows that
// the creation action was skipped.
TEST(Replace, WithoutCreationKeepsStateAndTakesTheNewPicture) {
  Harness h;
  Kind& a = h.kind("a", "box");
  a.create = [](World& w, Object& o) {
    o.fields[tb::field_id("grow")] = 0.5;
    o.look.alpha = 0.3;
    w.set_timer(o, 4, 6);
  };
  a.timer[4] = h.note("a timer");
  Kind& b = h.kind("b", "strip");
  b.create = h.note("b create");
  b.timer[4] = h.note("b timer");
  h.world.define_room({"r", {{"a", 70, 80}}});
  h.world.start("r");
  h.frames(2);
  Object& o = *h.world.objects()[0];
  // Values other than 0 and 1, so that the reset by replace shows.
  o.look.image_index = 3;
  o.look.image_speed = 0.5;
  h.world.replace(o, "b", false);
  EXPECT_DOUBLE_EQ(o.look.image_index, 0);
  EXPECT_DOUBLE_EQ(o.look.image_speed, 1);
  EXPECT_EQ(h.world.kind_of(o).name, "b");
  EXPECT_EQ(o.look.sprite->name, "strip");
  EXPECT_DOUBLE_EQ(o.x, 70);
  EXPECT_DOUBLE_EQ(o.y, 80);
  EXPECT_DOUBLE_EQ(o.fields.get(tb::field_id("grow")), 0.5);
  EXPECT_DOUBLE_EQ(o.look.alpha, 0.3);
  h.frames(10);
  EXPECT_EQ(h.log, (std::vector<std::string>{"6 b timer"}));  // armed timer kept, new kind's action
}

// No frame is stepped after the swap, so the log line proves that creation ran inside replace,
// with the object's position already in place.
TEST(Replace, WithCreationRunsTheNewCreationActionAtOnce) {
  Harness h;
  h.kind("a");
  h.kind("b", "strip").create = [&h](World&, Object& o) {
    h.log.push_back("b create at " + std::to_string(static_cast<int>(o.x)));
  };
  h.world.define_room({"r", {{"a", 33, 0}}});
  h.world.start("r");
  h.world.replace(*h.world.objects()[0], "b", true);
  EXPECT_EQ(h.log, (std::vector<std::string>{"b create at 33"}));
}

TEST(KindActions, ActOnEveryActiveInstanceAndNothingWhenNone) {
  Harness h;
  h.kind("pad");
  h.kind("other");
  h.world.define_room({"r", {{"pad", 0, 0}, {"other", 0, 0}, {"pad", 0, 0}}});
  h.world.start("r");
  h.world.deactivate_every("pad");
  EXPECT_EQ(h.world.count("pad"), 0);
  int seen = 0;
  h.world.each("pad", [&seen](Object&) { ++seen; });
  EXPECT_EQ(seen, 0);
  // Had this removed the sleeping pads, the count after waking them would be 0 instead of 2.
  h.world.remove_every("pad");  // deactivated instances are not acted on
  h.world.activate_every("pad");
  EXPECT_EQ(h.world.count("pad"), 2);
  h.world.remove_every("pad");
  h.world.remove_every("nobody");  // an unknown kind: nothing happens
  h.frames(1);
  EXPECT_EQ(h.world.objects().size(), 1u);
}

}  // namespace
