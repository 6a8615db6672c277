// Movement paths and the voice allocation of the sound system.
#include <gtest/gtest.h>

#include "engine/number.hpp"
#include "tests/engine/fixture.hpp"

namespace {

using tb::Object;
using tb::PathEnd;
using tb::World;
using tb::test::Harness;

// One walk along the L: x and y are the place expected after `frames` frames at 20 pixels a frame.
// With relative set, the path is shifted so that its first point lies on the object's start at
// 300,200.
struct PathCase {
  bool relative;
  PathEnd end;
  int frames;
  double x, y;
  bool still_running;
};

class Paths : public ::testing::TestWithParam<PathCase> {};

// The path starts in the creation action at room entry, so frame 1 already moves the object and n
// frames cover 20n pixels. Six frames make 120: 100 along the top and 20 down, which from 300,200
// gives 400,220.
TEST_P(Paths, FollowAtSpeedFromTheirStart) {
  const PathCase c = GetParam();
  Harness h;
  // An L: 0,0 -> 100,0 -> 100,50 (150 pixels long).
  h.world.paths().add({"ell", {{0, 0}, {100, 0}, {100, 50}}});
  h.kind("walker").create = [c](World& w, Object& o) {
    w.start_path(o, w.path("ell"), 20, c.end, c.relative);
  };
  h.world.define_room({"r", {{"walker", 300, 200}}});
  h.world.start("r");
  h.frames(c.frames);
  const Object& o = *h.world.objects()[0];
  EXPECT_NEAR(o.x, c.x, 1e-9);
  EXPECT_NEAR(o.y, c.y, 1e-9);
  EXPECT_EQ(o.path.running(), c.still_running);
}

// Nine frames would be 180 pixels, past the 150 of the path, so stop holds the object on the last
// point. In the last case 15 frames make 300, exactly two rounds, which lands on the start again
// and keeps running.
INSTANTIATE_TEST_SUITE_P(
    Cases, Paths,
    ::testing::Values(PathCase{true, PathEnd::stop, 3, 360, 200, true},   // 60 along the top
                      PathCase{true, PathEnd::stop, 6, 400, 220, true},   // 120: round the corner
                      PathCase{true, PathEnd::stop, 9, 400, 250, false},  // stopped at the end
                      PathCase{false, PathEnd::stop, 2, 40, 0, true},     // the path's own place
                      PathCase{false, PathEnd::restart, 8, 10, 0, true},  // 160 = once round + 10
                      PathCase{true, PathEnd::restart, 15, 300, 200, true}));

// A plain comparison with the length would need an eleventh frame here, because the summed steps
// stay just below 1.
TEST(PathsEnd, WithinTheToleranceOfTheEnd) {
  Harness h;
  h.world.paths().add({"unit", {{0, 0}, {1, 0}}});
  h.kind("walker").create = [](World& w, Object& o) {
    w.start_path(o, w.path("unit"), 0.1, PathEnd::stop, false);
  };
  h.world.define_room({"r", {{"walker", 0, 0}}});
  h.world.start("r");
  h.frames(9);
  EXPECT_TRUE(h.world.objects()[0]->path.running());
  h.frames(1);  // ten steps of 0.1 sum to a hair under 1
  EXPECT_FALSE(h.world.objects()[0]->path.running());
  EXPECT_DOUBLE_EQ(h.world.objects()[0]->x, 1);
}

// Lengths: every asset lasts 2 seconds (120 frames) except "short" (0.1 s).
struct Lengths : tb::SoundSource {
  // An empty result stands for an asset the source does not know; the clip number is 0 throughout
  // because samples() ignores it.
  std::optional<tb::FoundSound> find(std::string_view a) const override {
    if (a == "short") return tb::FoundSound{0.1, 0};
    if (a == "missing") return std::nullopt;
    return tb::FoundSound{2.0, 0};
  }
  tb::PcmClip samples(std::uint32_t) const override { return {}; }
};

// The source and the services are declared before the harness, so they are destroyed after the
// world that plays from them.
TEST(Sounds, PlayForTheirLengthInFrameTime) {
  Lengths lengths;
  tb::Services s;
  s.sounds = &lengths;
  Harness h(s);
  h.world.define_room({"r", {}});
  h.world.start("r");
  h.world.sound().play("short", 1, false);    // 6 frames
  h.world.sound().play("missing", 1, false);  // stand-in: 60 frames
  h.world.sound().play("loop", 1, true);
  h.frames(5);
  EXPECT_TRUE(h.world.playing("short"));
  h.frames(1);
  EXPECT_FALSE(h.world.playing("short"));
  // 5 + 1 + 54 = 60 frames, the whole length given to a sound that was not found.
  h.frames(54);
  EXPECT_FALSE(h.world.playing("missing"));
  // Frame 1060 is far beyond the loop's own 120 frames, so just its loop flag can keep it playing.
  h.frames(1000);
  EXPECT_TRUE(h.world.playing("loop"));
}

// Playing one name twice takes two voices, and the first stop ends both. The second stop finds
// none and leaves no line, while stop_all is traced although nothing plays by then.
TEST(Sounds, StopEndsEveryInstanceAndIsTracedOnlyWhenItEndedOne) {
  Harness h;
  h.world.define_room({"r", {}});
  h.world.start("r");
  h.world.sound().play("note", 1, false);
  h.world.sound().play("note", 1, false);
  h.world.sound().stop("note");
  h.world.sound().stop("note");
  h.world.stop_all();
  EXPECT_FALSE(h.world.playing("note"));
  EXPECT_EQ(h.trace, (std::vector<std::string>{"0 room r", "0 play note 1 0", "0 play note 1 0",
                                               "0 stop note", "0 stopall"}));
}

// Built by appending: GCC 12's -O3 sees a false overlap in "n" + to_string(i).
std::string numbered(const char* prefix, int i) { return std::string(prefix).append(std::to_string(i)); }

TEST(Sounds, AFullMixerStealsTheLowestPriorityVoice) {
  Harness h;
  h.world.define_room({"r", {}});
  h.world.start("r");
  auto& snd = h.world.sound();
  // Every voice loops, so none frees itself, and voice 5 alone has priority 1. This needs more
  // than five voices.
  for (int i = 0; i < tb::SoundSystem::kVoices; ++i)
    EXPECT_TRUE(snd.play(numbered("n", i), i == 5 ? 1 : 2, true));
  EXPECT_FALSE(snd.play("quiet", 0, false));  // lower than everything: not played
  EXPECT_FALSE(snd.playing("quiet"));
  EXPECT_TRUE(snd.play("loud", 1, false));    // takes the one voice of priority 1
  EXPECT_FALSE(snd.playing("n5"));
  EXPECT_TRUE(snd.playing("loud"));
  EXPECT_EQ(snd.voices_in_use(), tb::SoundSystem::kVoices);
  snd.stop_all();
  for (int i = 0; i < tb::SoundSystem::kVoices; ++i) snd.play(numbered("m", i), 2, true);
  EXPECT_TRUE(snd.play("equal", 2, false));  // equal priority: the oldest of them goes
  EXPECT_FALSE(snd.playing("m0"));
  EXPECT_TRUE(snd.playing("m1"));
  // Priorities within the tolerance are equal: 0.1 + 0.2 takes a voice of 0.3.
  snd.stop_all();
  // 0.1 + 0.2 is slightly more than 0.3 in doubles, so without the tolerance the request at 0.3
  // would count as lower and be refused.
  for (int i = 0; i < tb::SoundSystem::kVoices; ++i) snd.play(numbered("p", i), 0.1 + 0.2, true);
  EXPECT_TRUE(snd.play("same", 0.3, false));
  EXPECT_FALSE(snd.playing("p0"));
  EXPECT_FALSE(snd.play("lower", 0.29, false));
  // Every request is traced, also the one that found no voice.
  EXPECT_NE(std::find(h.trace.begin(), h.trace.end(), "0 play quiet 0 0"), h.trace.end());
}

// Numbers are rounded to four decimals and lose their trailing zeros: 2.00004 becomes 2.0000 and
// then "2". A negative that rounds to zero also loses its sign, as -0.00001 shows.
TEST(Numbers, TraceFormat) {
  struct {
    double v;
    const char* text;
  } cases[] = {{3, "3"}, {0.3, "0.3"}, {-0.04, "-0.04"}, {1.25, "1.25"}, {0.1 * 3, "0.3"},
               {2.00004, "2"}, {1.23456, "1.2346"}, {-0.00001, "0"}, {400, "400"}, {-12.5, "-12.5"}};
  for (const auto& c : cases) EXPECT_EQ(tb::format_number(c.v), c.text) << c.v;
}

// With a plain >= the loop would take 11 steps, since ten additions of 0.1 stay just under 1.
TEST(Numbers, ToleranceMakesDecimalStepsLandOnTargets) {
  double sum = 0;
  int steps = 0;
  while (!tb::at_least(sum, 1)) {
    sum += 0.1;
    ++steps;
  }
  EXPECT_EQ(steps, 10);
  EXPECT_TRUE(tb::same(0.1 + 0.2, 0.3));
  // These two lines bound the tolerance around 1: a difference of 0.0001 still counts, one of
  // 0.000001 does not.
  EXPECT_FALSE(tb::same(1, 1.0001));
  EXPECT_FALSE(tb::above(1.000001, 1));
  EXPECT_TRUE(tb::below(0.99, 1));
}

}  // namespace
