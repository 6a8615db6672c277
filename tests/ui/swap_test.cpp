// Idle swap pairs, cascades and pauses: elements that schedule what comes
// next by frame counts alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/number.hpp"
#include "tests/ui/stage.hpp"
#include "ui/behaviours.hpp"

namespace {

using tb::Kind;
using tb::Object;
using tb::World;
using tb::test::Stage;
namespace ui = tb::ui;

struct Swap {
  // Counted from the start of the watch, which is not the element's creation if frames ran before
  // it.
  int frame;
  std::string into;
  double speed;
};

// Records every kind change of the one element on stage.
std::vector<Swap> watch_swaps(Stage& s, Object& o, int frames) {
  std::vector<Swap> swaps;
  // Copied, not referenced, because the object's kind changes under it and the old name is needed
  // for comparison.
  std::string kind = s.world.kind_of(o).name;
  s.run(frames, [&](int n) {
    const std::string& now = s.world.kind_of(o).name;
    // Looks once after every frame, when the new kind's creation has already set its speed. The
    // object must stay the same one through its swaps, since `o` is read throughout.
    if (now != kind) swaps.push_back({n, now, o.look.image_speed});
    kind = now;
  });
  return swaps;
}

// o_goz stays still for 200, 250 or 300 frames and blinks for 3, 6 or 7; every
// creation draws afresh, so with a fixed seed the sequence is the replayed one.
TEST(SwapPair, DrawsANewRandomDurationAtEverySwap) {
  const std::vector<double> open_for = {200, 250, 300}, blink_for = {3, 6, 7};
  Stage s(42);
  s.kind("o_goz", "strip");
  s.kind("o_goz_no", "strip");
  // Both kinds are defined before either is edited. Each speed set has one value, and the replay
  // below draws nothing for it, so picking from such a set must not use up a random number.
  ui::swap_pair(s.world, s.world.edit_kind("o_goz"), {.speeds = {0}, .durations = open_for},
                s.world.edit_kind("o_goz_no"), {.speeds = {1}, .durations = blink_for});
  Object& o = s.place("o_goz");
  std::vector<Swap> swaps = watch_swaps(s, o, 5000);

  tb::Random replay(42);
  std::vector<Swap> expected;
  int at = 0;
  bool open = true;  // the first draw is the placed o_goz's
  while (true) {
    const auto& set = open ? open_for : blink_for;
    // Each duration runs from the swap before it, so the frames add up: picks of 250 and then 6
    // give swaps at 250 and 256.
    at += static_cast<int>(set[static_cast<std::size_t>(replay.below(3))]);
    // A swap on frame 5000 itself still counts, because the watch includes its last frame.
    if (at > 5000) break;
    expected.push_back({at, open ? "o_goz_no" : "o_goz", open ? 1.0 : 0.0});
    open = !open;
  }
  // Must stop the test on a mismatch, since the loop below indexes both lists by the same number.
  ASSERT_EQ(swaps.size(), expected.size());
  std::vector<int> still_times;
  for (std::size_t i = 0; i < swaps.size(); ++i) {
    EXPECT_EQ(swaps[i].frame, expected[i].frame) << i;
    EXPECT_EQ(swaps[i].into, expected[i].into) << i;
    EXPECT_EQ(swaps[i].speed, expected[i].speed) << i;
    // A still time runs from a return to o_goz to the next swap. The last return may have no swap
    // after it, and the bound leaves it out.
    if (swaps[i].into == "o_goz" && i + 1 < swaps.size())
      still_times.push_back(swaps[i + 1].frame - swaps[i].frame);
  }
  // The seed gives varied picks, so one draw per kind would not pass.
  std::sort(still_times.begin(), still_times.end());
  ASSERT_FALSE(still_times.empty());
  // After sorting these are the shortest and the longest, so they differ as soon as two picks do.
  EXPECT_NE(still_times.front(), still_times.back());
}

TEST(SwapPair, FixedDurationsAndStartFrames) {
  Stage s;
  s.kind("o_intro_goz", "strip");
  s.kind("o_intro_goz2", "strip");
  ui::swap_pair(s.world, s.world.edit_kind("o_intro_goz"), {.speeds = {1}, .start_frame = 103, .durations = {23}},
                s.world.edit_kind("o_intro_goz2"), {.speeds = {0}, .start_frame = 104, .durations = {150}});
  Object& o = s.place("o_intro_goz");
  // The start image is there at creation, before any frame has run.
  EXPECT_EQ(o.look.image_index, 103);
  s.frames(22);
  // 103 + 22 = 125 passes the end of the 120 images and wraps round to 5.
  EXPECT_EQ(o.look.image_index, (103 + 22) % 120);  // animating at speed 1 round the strip
  std::vector<Swap> swaps = watch_swaps(s, o, 400);
  ASSERT_GE(swaps.size(), 3u);
  EXPECT_EQ(swaps[0].frame, 1);  // 23 after creation: the watch starts at frame 22
  EXPECT_EQ(swaps[0].into, "o_intro_goz2");
  // Shut at watch frame 1, open 150 later at 151, and shut again 23 later at 174.
  EXPECT_EQ(swaps[1].frame, 151);
  EXPECT_EQ(swaps[2].frame, 174);
}

TEST(SwapPair, ASideWithoutDurationStaysForGood) {
  Stage s;
  Kind& still = s.kind("o_sac_no", "strip");
  ui::swap_side(s.world, still, {.speeds = {0}, .durations = {400}}, "o_sac");
  // Names a partner but gives no durations, so no swap back is ever scheduled. The 3000 frames
  // watched would show one.
  ui::swap_side(s.world, s.kind("o_sac", "strip"), {.speeds = {1}}, "o_sac_no");
  Object& o = s.place("o_sac_no");
  std::vector<Swap> swaps = watch_swaps(s, o, 3000);
  ASSERT_EQ(swaps.size(), 1u);
  EXPECT_EQ(swaps[0].frame, 400);
  EXPECT_EQ(swaps[0].into, "o_sac");
  EXPECT_EQ(o.look.image_speed, 1);
}

TEST(DelayedAnimation, StillForARandomTimeThenAnimatesForGood) {
  Stage s(3);
  ui::delayed_animation(s.kind("o_kedi_kulak", "strip"), {100, 200, 300}, {0.01, 0.02, 0.03});
  Object& o = s.place("o_kedi_kulak");
  tb::Random replay(3);
  // below(3) gives 0, 1 or 2, hence 100, 200 or 300. The time is drawn before the speed, and the
  // replay has to keep that order to stay in step.
  int still = 100 * (1 + replay.below(3));
  double speed = 0.01 * (1 + replay.below(3));
  s.frames(still - 1);
  EXPECT_EQ(o.look.image_speed, 0);
  s.frames(1);
  EXPECT_DOUBLE_EQ(o.look.image_speed, speed);
  s.frames(1000);
  EXPECT_DOUBLE_EQ(o.look.image_speed, speed);
}

// ---------------------------------------------------------------- cascades

TEST(Cascade, BringsElementsOnAtTheirFramesAndChainsFurther) {
  Stage s;
  std::vector<std::string> log;
  // Makes a creation handler that logs frame, name and x. The name is captured by value because
  // the handler outlives this call, while the log is shared by reference.
  auto note = [&log](const std::string& name) {
    return [&log, name](World& w, Object& o) {
      log.push_back(std::to_string(w.frame()) + ' ' + name + ' ' + tb::format_number(o.x));
    };
  };
  for (const char* name : {"o_dilsec", "o_diltr", "o_dileng", "o_intro_goz"}) s.kind(name).create = note(name);
  // The choice sign brings on its own element 5 frames after it appears.
  Kind& sign = s.world.edit_kind("o_dilsec");
  // The sign already has its recording handler, and the cascade must leave it working: the log
  // expects both "20 o_dilsec 400" and "25 o_intro_goz 1".
  ui::cascade(s.world, sign, {{5, "o_intro_goz", 1, 1}});
  // The rows are out of frame order on purpose. Frame 0 means at creation, and the two rows for 40
  // come on in the order listed. o_dilkus has no recorder, so it is not in the log.
  ui::cascade(s.world, s.kind("o_dilkus"), {{40, "o_diltr", 300, 0},
                                   {20, "o_dilsec", 400, 0},
                                   {40, "o_dileng", 500, 0},
                                   {0, "o_intro_goz", 9, 0},
                                   {60, "o_intro_goz", 600, 0}});
  s.place("o_dilkus");
  s.frames(100);
  EXPECT_EQ(log, (std::vector<std::string>{"0 o_intro_goz 9", "20 o_dilsec 400", "25 o_intro_goz 1",
                                           "40 o_diltr 300", "40 o_dileng 500",
                                           "60 o_intro_goz 600"}));
}

// ---------------------------------------------------------------- pauses

// A deactivated element keeps its animation state and timers; activated
// again it reaches each milestone exactly as many frames later as it slept.
struct PauseCase {
  const char* element;
  std::function<void(tb::World&, Kind&)> attach;
  std::function<bool(const Stage&)> reached;  // the milestone
  int unpaused_frame;
};

void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.element; }

class Pause : public ::testing::TestWithParam<PauseCase> {};

int milestone_frame(const PauseCase& c, int pause) {
  Stage s;
  c.attach(s.world, s.kind("e"));
  s.place("e");
  for (int f = 1; f <= 800; ++f) {
    // Happens before the step, so three updates have run by then. A pause of 25 skips frames 4 to
    // 28, and the element wakes for frame 29.
    if (f == 4 && pause > 0) s.world.deactivate_every("e");
    if (f == 4 + pause) s.world.activate_every("e");
    s.world.step();
    if (c.reached(s)) return f;
  }
  // No case expects -1, so a milestone that never comes within 800 frames fails.
  return -1;
}

TEST_P(Pause, ResumesWhereItStopped) {
  const PauseCase& c = GetParam();
  EXPECT_EQ(milestone_frame(c, 0), c.unpaused_frame);
  // The same case without a pause is checked first, so a failure here points to the pause. pop_in,
  // for one, moves from 17 to 42.
  EXPECT_EQ(milestone_frame(c, 25), c.unpaused_frame + 25);
}

const Object* only(const Stage& s) {
  return s.world.objects().empty() ? nullptr : s.world.objects().front().get();
}

// The counts follow from the settings: 16 steps of 0.06 reach only 0.96, so pop_in needs 17. The
// cascade brings on a second "e" at frame 30, which makes two objects.
INSTANTIATE_TEST_SUITE_P(
    Behaviours, Pause,
    ::testing::Values(
        PauseCase{"pop_in", [](tb::World&, Kind& k) { ui::pop_in(k, 0.06); },
                  [](const Stage& s) { return only(s)->look.scale_x == 1.0; }, 17},
        PauseCase{"held_fade_in", [](tb::World&, Kind& k) { ui::held_fade_in(k, {.step = 0.1, .hold = 50}); },
                  [](const Stage& s) { return only(s)->look.alpha == 1.0; }, 50},
        PauseCase{"exit_removal",
                  [](tb::World&, Kind& k) {
                    // The removal time counts from the start of the exit, not from creation: 100 +
                    // 200 = 300.
                    ui::grow_and_fade_exit(k, {.start_after = 100, .remove_after = 200});
                  },
                  [](const Stage& s) { return s.world.objects().empty(); }, 300},
        PauseCase{"cascade", [](tb::World& w, Kind& k) { ui::cascade(w, k, {{30, "e", 0, 0}}); },
                  [](const Stage& s) { return s.world.objects().size() > 1; }, 30}),
    [](const auto& info) { return std::string(info.param.element); });

}  // namespace
