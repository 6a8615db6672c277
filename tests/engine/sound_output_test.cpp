// What the sound system hands its output: each sound's clip, looked up by
// name once when the sound is registered, and trace lines only while a sink
// reads them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "allocations.hpp"
#include "engine/standins.hpp"
#include "engine/world.hpp"

namespace {

using tb::ClipId;

// A bank that counts its look-ups by name.
struct CountedSounds : tb::MemorySounds {
  mutable int finds = 0;
  std::optional<tb::FoundSound> find(std::string_view asset) const override {
    ++finds;
    return MemorySounds::find(asset);
  }
};

// The voices the output was asked to start.
struct Started : tb::AudioOut {
  struct Start {
    int voice;
    ClipId clip;
    bool loop, foreground;
  };
  std::vector<Start> starts;
  void start_voice(int voice, ClipId clip, bool loop, bool foreground) override {
    starts.push_back({voice, clip, loop, foreground});
  }
  void stop_voice(int) override {}
};

struct Output : testing::Test {
  CountedSounds bank;
  Started out;
  tb::World world{services()};
  tb::Services services() {
    bank.add("zil", std::vector<std::int16_t>(2 * 4800, 9000));
    bank.add("davul", std::vector<std::int16_t>(2 * 9600, 9000));
    bank.add("soru", std::vector<std::int16_t>(2 * 4800, 9000));
    tb::Services s;
    s.sounds = &bank;
    s.audio = &out;
    return s;
  }
  ClipId clip_of(std::string_view name) const {
    auto found = bank.MemorySounds::find(name);
    return found ? ClipId{found->clip, true} : ClipId{};
  }
};

TEST_F(Output, EachSoundIsLookedUpOnceAndStartsItsOwnClip) {
  const tb::SoundId zil = world.sound_id("zil"), davul = world.sound_id("davul"), soru = world.sound_id("soru");
  EXPECT_EQ(world.sound_id("zil"), zil);
  const int finds = bank.finds;
  EXPECT_EQ(finds, 3);
  const struct {
    tb::SoundId sound;
    const char* name;
    double priority;
    bool loop, foreground;
  } cases[] = {
      {zil, "zil", 1, false, false},
      {davul, "davul", 1, true, false},
      {soru, "soru", 0, false, true},  // a spoken question stands out of the mix
      {zil, "zil", 2, false, false},
  };
  for (int frame = 1; frame <= 50; ++frame) {
    world.sound().set_frame(frame);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      out.starts.clear();
      ASSERT_TRUE(world.sound().play(c.sound, c.priority, c.loop));
      ASSERT_EQ(out.starts.size(), 1u);
      EXPECT_EQ(out.starts[0].clip, clip_of(c.name));
      EXPECT_EQ(out.starts[0].loop, c.loop);
      EXPECT_EQ(out.starts[0].foreground, c.foreground);
    }
  }
  EXPECT_EQ(bank.finds, finds) << "a play looked a name up again";
}

// The start-up check names a sound the bank lacks; played anyway (a test, a
// tool), it holds a voice for the stand-in's length and sounds as nothing.
TEST_F(Output, AnUnknownNameIsReportedAtStartAndStartsNoClip) {
  tb::Kind k = world.new_kind("pad");
  const tb::SoundId missing = world.sound_id("zill");
  world.define(std::move(k));
  world.define_room({"r", {}});
  try {
    world.start("r");
    ADD_FAILURE() << "the start did not stop";
  } catch (const tb::NameError& e) {
    EXPECT_STREQ(e.what(), "unknown sound \"zill\" used by kind pad");
  }
  EXPECT_FALSE(world.sound().known(missing));
  ASSERT_TRUE(world.sound().play(missing, 1, false));
  ASSERT_EQ(out.starts.size(), 1u);
  EXPECT_FALSE(out.starts[0].clip);
  EXPECT_EQ(world.sound().length_frames(missing), tb::SoundSystem::kFramesPerSecond);
}

// A handle no registration gave is refused before anything reaches the output.
TEST_F(Output, AWrongSoundHandleIsRefused) {
  world.sound_id("zil");
  for (tb::SoundId wrong : {tb::SoundId{}, tb::SoundId{-7}, tb::SoundId{1}, tb::SoundId{1000}}) {
    SCOPED_TRACE(wrong.index);
    EXPECT_THROW(world.sound().play(wrong, 1, false), std::out_of_range);
    EXPECT_FALSE(world.sound().playing(wrong));
    world.sound().stop(wrong);
  }
  EXPECT_TRUE(out.starts.empty());
  EXPECT_EQ(world.sound().voices_in_use(), 0);
}

// Nothing is built for the trace while no sink reads it: a busy frame of
// plays, refusals, stops and stopping all allocates nothing. With a sink the
// same requests write their lines.
TEST_F(Output, WithoutASinkAPlayWritesNoTraceLine) {
  const std::string long_name = "a_sound_whose_name_outgrows_any_short_string";
  bank.add(long_name, std::vector<std::int16_t>(2 * 48000, 9000));
  const tb::SoundId note = world.sound_id(long_name), loop = world.sound_id("davul");
  std::vector<std::string> lines;
  out.starts.reserve(4096);
  auto requests = [&] {
    for (int frame = 1; frame <= 3; ++frame) {
      world.sound().set_frame(frame);
      world.sound().play(loop, 1, true);
      // More than the pool holds: the last of them are refused or take a voice.
      for (int i = 0; i < tb::SoundSystem::kVoices + 5; ++i) world.sound().play(note, 2, false);
      world.sound().stop(note);
      world.sound().play(note, 0, false);
    }
    world.sound().stop_all();
  };
  requests();  // the first play measures the note's samples
  const long before = tb::test::allocations();
  requests();
  EXPECT_EQ(tb::test::allocations() - before, 0);

  lines.reserve(1000);
  world.trace().set_sink([&lines](const std::string& l) { lines.push_back(l); });
  requests();
  ASSERT_EQ(lines.size(), 3u * (tb::SoundSystem::kVoices + 8) + 1);
  EXPECT_EQ(lines[0], "0 play davul 1 1");
  EXPECT_EQ(lines[1], "0 play " + long_name + " 2 0");
  EXPECT_EQ(lines.back(), "0 stopall");
}

}  // namespace
