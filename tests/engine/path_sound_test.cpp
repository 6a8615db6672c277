// Movement paths and the voice allocation of the sound system.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

#include "engine/number.hpp"
#include "engine/standins.hpp"
#include "tests/engine/fixture.hpp"

namespace {

using tb::Object;
using tb::PathEnd;
using tb::World;
using tb::test::Harness;

// With relative set, the path's points are offsets from where the walker was placed, (300, 200);
// without it they are room coordinates and the placement is ignored.
struct PathCase {
  bool relative;
  PathEnd end;
  int frames;
  double x, y;
  bool still_running;
};

class Paths : public ::testing::TestWithParam<PathCase> {};

TEST_P(Paths, FollowAtSpeedFromTheirStart) {
  const PathCase c = GetParam();
  Harness h;
  // An L: 0,0 -> 100,0 -> 100,50 (150 pixels long).
  h.world.paths().add({"ell", {{0, 0}, {100, 0}, {100, 50}}});
  // The path starts in the create handler, before the first frame, so each counted frame moves the
  // walker its full 20 pixels.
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

// The distance is frames times 20. 6 frames make 120: 100 along the top and 20 down, so (400,
// 220). 9 frames make 180, past the 150 of the path, so the walker is held at the end. 15 frames
// make 300, exactly twice round, and a restarting path then stands at its start, not at its end.
INSTANTIATE_TEST_SUITE_P(
    Cases, Paths,
    ::testing::Values(PathCase{true, PathEnd::stop, 3, 360, 200, true},   // 60 along the top
                      PathCase{true, PathEnd::stop, 6, 400, 220, true},   // 120: round the corner
                      PathCase{true, PathEnd::stop, 9, 400, 250, false},  // stopped at the end
                      PathCase{false, PathEnd::stop, 2, 40, 0, true},     // the path's own place
                      PathCase{false, PathEnd::restart, 8, 10, 0, true},  // 160 = once round + 10
                      PathCase{true, PathEnd::restart, 15, 300, 200, true}));

// An end test without tolerance would leave the walker running after the tenth frame. The last
// check wants it put on the end point itself.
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
  std::optional<tb::FoundSound> find(std::string_view a) const override {
    if (a == "short") return tb::FoundSound{0.1, 0};
    if (a == "missing") return std::nullopt;
    return tb::FoundSound{2.0, 0};
  }
  tb::PcmClip samples(std::uint32_t) const override { return {}; }
};

// The frames add up: 5, then 6, where "short" ends, then 60, where "missing" ends, then 1060, far
// past the loop's own 120 frames.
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
  h.frames(54);
  EXPECT_FALSE(h.world.playing("missing"));
  h.frames(1000);
  EXPECT_TRUE(h.world.playing("loop"));
}

// The first stop ends both notes with a single line and the second finds none, so it leaves no
// line. stop_all is traced even with nothing left to end.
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

// Two-second clips whose level over time is known: "steady" and "steady2"
// hold half of full scale, "fading" falls from there to nothing, "faint"
// stays at 1 %, "short_ring" is loud for half a second and silent after it.
// "bed" fills every voice a case leaves.
struct Envelopes : tb::MemorySounds {
  Envelopes() {
    shaped("steady", [](double) { return 0.5; });
    shaped("steady2", [](double) { return 0.5; });
    shaped("fading", [](double t) { return 0.5 * (1 - t / 2); });
    shaped("faint", [](double) { return 0.01; });
    shaped("short_ring", [](double t) { return t < 0.5 ? 0.5 : 0; });
    shaped("bed", [](double) { return 0.2; });
  }
  // One period is 96 samples, 48 up and 48 down, so even a short stretch of the clip shows its
  // level. The level is a plain function pointer, so the lambdas passed in cannot capture
  // anything.
  void shaped(const std::string& name, double (*level)(double seconds)) {
    std::vector<std::int16_t> pcm;
    for (int i = 0; i < 2 * tb::kSampleRate; ++i) {
      const double t = static_cast<double>(i) / tb::kSampleRate;
      // A square wave at the level: its peak is the level itself.
      pcm.push_back(static_cast<std::int16_t>(std::lround((i % 96 < 48 ? 1 : -1) * level(t) * 32767)));
    }
    add(name, std::move(pcm), 1);
  }
};

// A smaller priority number means a more important sound: prompts here have 0, notes 1 and the
// beds 5.
struct Start {
  const char* sound;
  double priority;
  bool loop;
  int frame;
};
// The values index the `said` array in the test below, so the two must keep the same order.
enum class Outcome { free_voice, took, refused };
struct VictimCase {
  const char* what;
  std::vector<Start> playing;  // in frame order; looping "bed"s hold the other voices
  Start request;               // at the last frame of `playing` or later
  Outcome outcome;
  // In a free_voice case this names the sound that has already let go of its voice; the trace line
  // does not mention it, but it must no longer be playing.
  const char* loser = "";  // the sound whose voice the request got
};

void PrintTo(const VictimCase& c, std::ostream* os) { *os << c.what; }

class Victims : public ::testing::TestWithParam<VictimCase> {};

// The beds are loops, which one-shots may not take, so the sounds a case lists are the only ones
// that can lose a voice to a one-shot. The beds start first, then the listed sounds at their
// frames, then the request, whose trace line and effect are checked.
TEST_P(Victims, TheFullPoolGivesWayAsAListenerExpects) {
  const VictimCase& c = GetParam();
  Envelopes clips;
  tb::Services s;
  s.sounds = &clips;
  Harness h(s);
  h.world.define_room({"r", {}});
  h.world.start("r");
  auto& snd = h.world.sound();
  // Time only runs forward here, so a sound listed after one with a later frame would start later
  // than its case says.
  auto to = [&](int frame) {
    while (h.world.frame() < frame) h.frames(1);
  };
  for (int i = static_cast<int>(c.playing.size()); i < tb::SoundSystem::kVoices; ++i)
    ASSERT_TRUE(snd.play("bed", 5, true));
  for (const Start& p : c.playing) {
    to(p.frame);
    ASSERT_TRUE(snd.play(p.sound, p.priority, p.loop)) << p.sound;
  }
  // The pool is full once the last listed sound starts. The frames run after this may still free a
  // voice, as the short_ring case needs.
  ASSERT_EQ(snd.voices_in_use(), tb::SoundSystem::kVoices);
  to(c.request.frame);
  // Clearing here leaves the request's line as the only one to compare.
  h.trace.clear();
  const bool played = snd.play(c.request.sound, c.request.priority, c.request.loop);
  const std::string line = std::to_string(c.request.frame) + " play " + c.request.sound + ' ' +
                           tb::format_number(c.request.priority) + (c.request.loop ? " 1" : " 0");
  const std::string said[] = {line, line + " took " + c.loser, line + " refused"};
  EXPECT_EQ(h.trace, std::vector<std::string>{said[static_cast<int>(c.outcome)]});
  EXPECT_EQ(played, c.outcome != Outcome::refused);
  EXPECT_EQ(snd.playing(c.request.sound), played);
  // Only the loser lost its voice.
  for (const Start& p : c.playing)
    EXPECT_EQ(snd.playing(p.sound), std::string_view(p.sound) != c.loser) << p.sound;
  EXPECT_TRUE(snd.playing("bed"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Victims,
    ::testing::Values(
        VictimCase{"the note decayed furthest goes first", {{"steady", 1, false, 0}, {"fading", 1, false, 0}},
                   {"new", 1, false, 90}, Outcome::took, "fading"},
        VictimCase{"a faint note before a loud one struck later", {{"faint", 1, false, 0}, {"steady", 1, false, 30}},
                   {"new", 1, false, 40}, Outcome::took, "faint"},
        VictimCase{"among equally loud notes the oldest", {{"steady2", 1, false, 0}, {"steady", 1, false, 10}},
                   {"new", 1, false, 20}, Outcome::took, "steady2"},
        VictimCase{"the less important sound before a quieter one", {{"steady", 10, false, 0}, {"faint", 1, false, 0}},
                   {"new", 1, false, 5}, Outcome::took, "steady"},
        VictimCase{"a note never takes the note struck in its own frame", {{"steady", 1, false, 7}},
                   {"new", 1, false, 7}, Outcome::refused},
        VictimCase{"but it takes one struck a frame before", {{"steady", 1, false, 6}}, {"new", 1, false, 7},
                   Outcome::took, "steady"},
        VictimCase{"a spoken prompt takes even the note just struck", {{"steady", 1, false, 7}},
                   {"prompt", 0, false, 7}, Outcome::took, "steady"},
        VictimCase{"a note never takes a prompt's voice", {{"faint", 0, false, 0}}, {"new", 1, false, 5},
                   Outcome::refused},
        VictimCase{"a prompt takes an older prompt when nothing else gives way", {{"steady", 0, false, 0}},
                   {"prompt", 0, false, 5}, Outcome::took, "steady"},
        VictimCase{"no one-shot takes a loop, whatever its priority", {}, {"prompt", 0, false, 5}, Outcome::refused},
        VictimCase{"a loop takes a note", {{"steady", 1, false, 0}}, {"rhythm", 1, true, 5}, Outcome::took, "steady"},
        VictimCase{"a note silent for the rest of its clip has freed its voice",
                   {{"short_ring", 1, false, 0}, {"faint", 1, false, 0}}, {"new", 1, false, 40}, Outcome::free_voice,
                   "short_ring"},
        VictimCase{"priorities within the tolerance are equal", {{"steady", 0.1 + 0.2, false, 3}},
                   {"new", 0.3, false, 3}, Outcome::refused},
        VictimCase{"a less important request takes nothing more important", {{"steady", 0.3, false, 0}},
                   {"new", 0.31, false, 3}, Outcome::refused}),
    [](const ::testing::TestParamInfo<VictimCase>& info) {
      std::string n;
      // GoogleTest allows only letters, digits and underscores here, and the names must differ, so
      // two descriptions may not become the same after this. The cast is needed because isalnum is
      // undefined for negative char values.
      for (const char* p = info.param.what; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return n;
    });

// With no samples to measure (no bank), a one-shot counts as heard to its end.
TEST(Sounds, WithoutSamplesANoteIsHeardUntilItsEnd) {
  Harness h;
  h.world.define_room({"r", {}});
  h.world.start("r");
  auto& snd = h.world.sound();
  // Each note has its own name, so the trace can tell which one gave way.
  for (int i = 0; i < tb::SoundSystem::kVoices; ++i) ASSERT_TRUE(snd.play(numbered("n", i), 1, false));
  h.frames(59);  // stand-ins last 60 frames
  EXPECT_EQ(snd.voices_heard(), tb::SoundSystem::kVoices);
  EXPECT_TRUE(snd.play("late", 1, false));
  // All the notes began in the same frame and count as equally loud, so the order of the play
  // calls decides and the first goes.
  EXPECT_EQ(h.trace.back(), "59 play late 1 0 took n0");
  h.frames(1);
  // Frame 60 ends all the notes still left from the start, so only "late" is heard and "later"
  // takes a free voice.
  EXPECT_EQ(snd.voices_heard(), 1);
  EXPECT_TRUE(snd.play("later", 1, false));
  EXPECT_EQ(h.trace.back(), "60 play later 1 0");
}

// At most four decimals, rounded, with no trailing zeros. A value that rounds to nothing loses its
// sign too: -0.00001 gives "0", not "-0".
TEST(Numbers, TraceFormat) {
  struct {
    double v;
    const char* text;
  } cases[] = {{3, "3"}, {0.3, "0.3"}, {-0.04, "-0.04"}, {1.25, "1.25"}, {0.1 * 3, "0.3"},
               {2.00004, "2"}, {1.23456, "1.2346"}, {-0.00001, "0"}, {400, "400"}, {-12.5, "-12.5"}};
  for (const auto& c : cases) EXPECT_EQ(tb::format_number(c.v), c.text) << c.v;
}

// Ten steps of 0.1 sum to 0.9999999999999999, so a plain >= would need an eleventh. The checks
// after it bound the tolerance: a difference of 0.000001 is ignored, one of 0.0001 is not.
TEST(Numbers, ToleranceMakesDecimalStepsLandOnTargets) {
  double sum = 0;
  int steps = 0;
  while (!tb::at_least(sum, 1)) {
    sum += 0.1;
    ++steps;
  }
  EXPECT_EQ(steps, 10);
  EXPECT_TRUE(tb::same(0.1 + 0.2, 0.3));
  EXPECT_FALSE(tb::same(1, 1.0001));
  EXPECT_FALSE(tb::above(1.000001, 1));
  EXPECT_TRUE(tb::below(0.99, 1));
}

}  // namespace
