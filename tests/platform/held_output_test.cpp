// The mixer keeping time while a page's audio output is held up.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/common/held_output.hpp"

namespace {

using tb::HeldOutput;
constexpr std::uint32_t kChunk = 128;

// Turns of the mixer's thread every half millisecond from `from` to `to`
// seconds; the output pulls a chunk every `pull` seconds (0: never). Returns
// the chunks rendered as if played.
struct Output {
  HeldOutput held{kChunk};
  std::uint32_t read = 0;
  std::uint32_t turns(double from, double to, double pull, bool paused = false) {
    std::uint32_t owed = 0;
    double next_pull = from;  // an output that pulls takes its first chunk at once
    for (double t = from; t < to; t += 0.0005) {
      if (pull > 0 && t >= next_pull) {
        read += kChunk;
        next_pull += pull;
      }
      owed += held.turn(read, t, paused);
    }
    return owed;
  }
};

TEST(HeldOutput, AnOutputThatPullsOwesNothingEvenInTheBurstsOfADeviceBuffer) {
  for (double pull : {128 / 48000.0, 0.010, 0.025}) {
    SCOPED_TRACE(pull);
    Output r;
    EXPECT_EQ(r.turns(0, 2, pull), 0u);
  }
}

TEST(HeldOutput, AnOutputThatNeverPullsOwesTheWholeTimeOnceItIsHeldUp) {
  Output r;
  EXPECT_EQ(r.turns(0, HeldOutput::kStall - 0.001, 0), 0u) << "a gap shorter than a stall is the device's";
  const std::uint32_t owed = r.turns(HeldOutput::kStall - 0.001, 1.0, 0);
  // Every frame of the second, the stall's wait included, less a chunk's remainder.
  EXPECT_NEAR(static_cast<double>(owed), 48000.0 / kChunk, 1.0);
}

TEST(HeldOutput, OwingStopsWhenTheOutputPullsAgainButNotWhenTheMixerMovesTheReadItself) {
  Output r;
  r.turns(0, 0.5, 0);
  r.read += 5000;  // the mixer dropping what waited beyond the kept frames
  r.held.moved(r.read);
  EXPECT_GT(r.turns(0.5, 0.6, 0), 30u) << "still held up";
  EXPECT_EQ(r.turns(0.6, 1.0, 128 / 48000.0), 0u) << "the output is back";
}

TEST(HeldOutput, APausedSoundStandsStillAndThePauseIsNeverOwed) {
  Output r;
  EXPECT_EQ(r.turns(0, 5, 0, true), 0u);
  // Unpaused, the output takes a moment to start again: a stall's worth of it
  // and more is owed from the end of the pause, not from its start.
  const std::uint32_t owed = r.turns(5, 5.2, 0);
  EXPECT_NEAR(static_cast<double>(owed), 0.2 * 48000 / kChunk, 1.0);
}

TEST(HeldOutput, AFrozenThreadIsOwedAtMostTenSeconds) {
  HeldOutput held(kChunk);
  held.turn(0, 0, false);
  const std::uint32_t owed = held.turn(0, 600, false);
  EXPECT_EQ(owed, HeldOutput::kMostOwed / kChunk);
  EXPECT_EQ(held.turn(0, 600.0005, false), 0u) << "the rest of the ten minutes is forgotten";
}

TEST(HeldOutput, AtMostTheKeptFramesWaitAcrossTheCountersWrap) {
  struct Case {
    std::uint32_t read, write;
    std::optional<std::uint32_t> to;
  };
  for (const Case& c : {Case{0, HeldOutput::kKeep, std::nullopt}, Case{0, HeldOutput::kKeep + 128, 128},
                        Case{0xFFFFFF00u, 0xFFFFFF00u + HeldOutput::kKeep, std::nullopt},
                        Case{0xFFFFFF00u, 20000, 20000 - HeldOutput::kKeep}}) {
    SCOPED_TRACE(testing::Message() << c.read << " " << c.write);
    EXPECT_EQ(HeldOutput::drop_to(c.read, c.write), c.to);
  }
}

}  // namespace
