// The shared mixer: commands through the queue, fades, loops and the limiter.
#include "engine/mixer.hpp"

#include "engine/standins.hpp"
#include "engine/world.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using tb::Mixer;

std::int16_t sine(double amplitude, int i) {
  return static_cast<std::int16_t>(std::lround(amplitude * std::sin(2 * M_PI * 440 * i / 48000.0)));
}

// Clips made on the spot: constant levels, a ramp and a tone. "mono_NAME" is
// NAME's left channel alone, stored as a mono clip; "bad_NAME" is NAME with a
// channel count no clip has.
class TestClips : public tb::MemorySounds {
 public:
  TestClips() {
    level("dc", 20000, 48000);
    level("minus", -20000, 48000);
    level("full", 32767, 48000);
    std::vector<std::int16_t> ramp;
    for (int i = 0; i < 100; ++i) ramp.insert(ramp.end(), 2, static_cast<std::int16_t>(i * 100));
    put("ramp", ramp);
    tone("tone", 30000);
    tone("soft", 16000);
  }

 private:
  void put(const std::string& name, const std::vector<std::int16_t>& lr) {
    add(name, lr);
    std::vector<std::int16_t> m;
    for (std::size_t i = 0; i < lr.size(); i += 2) m.push_back(lr[i]);
    add("mono_" + name, m, 1);
    add("bad_" + name, m, 3);
  }
  void tone(const std::string& name, double amplitude) {
    std::vector<std::int16_t> t;
    for (int i = 0; i < 48000; ++i) t.insert(t.end(), 2, sine(amplitude, i));
    put(name, t);
  }
  void level(const std::string& name, std::int16_t v, int frames) {
    put(name, std::vector<std::int16_t>(static_cast<std::size_t>(2 * frames), v));
  }
};

struct MixerTest : testing::Test {
  TestClips clips;
  Mixer mixer{&clips};
  // Renders `frames` frames and returns the left channel.
  std::vector<float> left(std::size_t frames) {
    std::vector<float> out(2 * frames);
    mixer.render(out.data(), frames);
    std::vector<float> l(frames);
    for (std::size_t i = 0; i < frames; ++i) {
      l[i] = out[2 * i];
      EXPECT_EQ(out[2 * i], out[2 * i + 1]) << "channels differ at " << i;
    }
    return l;
  }
};

constexpr float kDc = 20000.0f / 32768.0f;

TEST_F(MixerTest, SilentUntilAVoiceStartsThenPlaysTheClipAsItIs) {
  for (float s : left(256)) EXPECT_EQ(s, 0.0f);
  mixer.start_voice(4, "dc", false);
  for (float s : left(256)) EXPECT_FLOAT_EQ(s, kDc);
}

TEST_F(MixerTest, AStoppedSoundFadesOutOverAFewMilliseconds) {
  mixer.start_voice(0, "dc", false);
  left(100);
  mixer.stop_voice(0);
  auto l = left(2 * Mixer::kFadeFrames);
  EXPECT_GT(l[0], kDc * 0.95f);  // no jump at the stop
  const float step = kDc / Mixer::kFadeFrames + 1e-6f;
  for (std::size_t i = 1; i < l.size(); ++i) {
    EXPECT_LE(l[i], l[i - 1]);
    EXPECT_LE(l[i - 1] - l[i], step) << "click at " << i;
  }
  EXPECT_EQ(l[Mixer::kFadeFrames], 0.0f);
  EXPECT_EQ(mixer.sounding(), 0);
  EXPECT_LE(Mixer::kFadeFrames, tb::kSampleRate / 100);  // a few ms, not a tail
}

TEST_F(MixerTest, ANewSoundOnABusyVoiceLetsTheOldOneFade) {
  // The engine stops a stolen voice before reusing it; both orders must fade.
  for (bool stop_first : {true, false}) {
    SCOPED_TRACE(stop_first);
    Mixer m(&clips);
    m.start_voice(3, "dc", true);
    std::vector<float> out(2 * Mixer::kFadeFrames * 2);
    m.render(out.data(), 100);
    if (stop_first) m.stop_voice(3);
    m.start_voice(3, "minus", true);
    m.render(out.data(), Mixer::kFadeFrames * 2);
    EXPECT_NEAR(out[0], 0.0f, 0.01f);  // +dc fading against -dc starting
    EXPECT_NEAR(out[Mixer::kFadeFrames], -kDc / 2, 0.01f);
    EXPECT_FLOAT_EQ(out[2 * Mixer::kFadeFrames * 2 - 2], -kDc);
    EXPECT_EQ(m.sounding(), 1);
  }
}

TEST_F(MixerTest, OneShotsEndAndLoopsWrap) {
  mixer.start_voice(0, "ramp", false);
  auto once = left(250);
  mixer.start_voice(1, "ramp", true);
  auto loop = left(250);
  for (std::size_t i = 0; i < 250; ++i) {
    float ramp = static_cast<float>((i % 100) * 100) / 32768.0f;
    EXPECT_FLOAT_EQ(once[i], i < 100 ? ramp : 0.0f) << i;
    EXPECT_FLOAT_EQ(loop[i], ramp) << i;
  }
  EXPECT_EQ(mixer.sounding(), 1);
}

TEST_F(MixerTest, AnAssetTheBankLacksIsSilentAndEndsTheVoicesSound) {
  mixer.start_voice(2, "dc", false);
  left(10);
  mixer.start_voice(2, "no_such_sound", false);
  auto l = left(Mixer::kFadeFrames + 10);
  EXPECT_GT(l[0], 0.0f);
  EXPECT_EQ(l.back(), 0.0f);
  EXPECT_EQ(mixer.sounding(), 0);
  // Voices outside the engine's range are ignored.
  mixer.start_voice(-1, "dc", false);
  mixer.start_voice(Mixer::kVoices, "dc", false);
  for (float s : left(10)) EXPECT_EQ(s, 0.0f);
}

TEST_F(MixerTest, ManyLoudNotesAreLimitedNeverClippedOrWrapped) {
  for (int v = 0; v < Mixer::kVoices; ++v) mixer.start_voice(v, v % 2 ? "tone" : "full", false);
  std::vector<std::int16_t> out(2 * 4800);
  mixer.render(out.data(), 4800);
  int max_step = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    EXPECT_LE(std::abs(out[i]), static_cast<int>(Mixer::kCeiling * 32767) + 1) << i;
    if (i >= 2) max_step = std::max(max_step, std::abs(out[i] - out[i - 2]));
  }
  // 16 constant full-scale notes plus 16 tones stay above zero: nothing wrapped.
  EXPECT_GT(*std::min_element(out.begin(), out.end()), 0);
  EXPECT_LT(mixer.limiter_gain(), 0.2f);
  // The limiter follows the tones smoothly instead of squaring them off.
  EXPECT_LT(max_step, 32767 / 8);
}

TEST_F(MixerTest, TheLimiterRecoversAndLeavesAQuietMixAlone) {
  for (int v = 0; v < 8; ++v) mixer.start_voice(v, "full", false);
  left(1000);
  for (int v = 0; v < 8; ++v) mixer.stop_voice(v);
  left(Mixer::kReleaseFrames * 8);
  mixer.start_voice(0, "soft", false);
  auto l = left(4800);
  for (std::size_t i = 0; i < l.size(); ++i)
    EXPECT_NEAR(l[i], sine(16000, static_cast<int>(i)) / 32768.0f, 2e-3f) << i;
}

TEST_F(MixerTest, IntegerOutputMatchesTheFloatMixAcrossChunks) {
  TestClips clips2;
  Mixer twin(&clips2);
  for (Mixer* m : {&mixer, &twin}) {
    m->start_voice(0, "tone", false);
    m->start_voice(1, "ramp", true);
  }
  const std::size_t n = 1500;  // more than one internal chunk
  std::vector<float> f(2 * n);
  std::vector<std::int16_t> s(2 * n);
  mixer.render(f.data(), n);
  twin.render(s.data(), n);
  for (std::size_t i = 0; i < 2 * n; ++i) EXPECT_NEAR(s[i], f[i] * 32767.0f, 0.51f) << i;
}

// A mono clip sounds exactly as the stereo clip with that channel on both
// sides: same level on each side, through ends, loops, fades and limiting.
TEST_F(MixerTest, MonoClipsMixAsStereoClipsWithEqualChannels) {
  const struct {
    const char* what;
    std::vector<const char*> clips;  // one per voice
    bool loop;
    int stop_after;  // frames before every voice stops; 0 never
  } cases[] = {
      {"a tone to its end", {"tone"}, false, 0},
      {"a looping ramp", {"ramp"}, true, 0},
      {"a stop fading out", {"dc"}, true, 300},
      {"loud voices limited", {"full", "tone", "full", "tone", "full", "full"}, false, 0},
      {"quiet voices together", {"soft", "ramp", "minus"}, true, 2000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<float> out[2];
    for (bool mono : {false, true}) {
      Mixer m(&clips);
      for (std::size_t v = 0; v < c.clips.size(); ++v)
        m.start_voice(int(v), (mono ? std::string("mono_") : std::string()) + c.clips[v], c.loop);
      const std::size_t frames = 50000;  // past the end of every clip
      std::vector<float>& o = out[mono];
      o.resize(2 * frames);
      const std::size_t first = c.stop_after ? std::size_t(c.stop_after) : frames;
      m.render(o.data(), first);
      for (std::size_t v = 0; c.stop_after && v < c.clips.size(); ++v) m.stop_voice(int(v));
      if (first < frames) m.render(o.data() + 2 * first, frames - first);
    }
    ASSERT_EQ(out[0].size(), out[1].size());
    float loudest = 0;
    for (std::size_t i = 0; i < out[0].size(); ++i) {
      ASSERT_EQ(out[1][i], out[0][i]) << "frame " << i / 2 << (i % 2 ? " right" : " left");
      loudest = std::max(loudest, std::fabs(out[0][i]));
    }
    EXPECT_GT(loudest, 0.05f);
  }
}

TEST_F(MixerTest, AClipWithNeitherOneNorTwoChannelsIsNotPlayed) {
  mixer.start_voice(0, "bad_dc", false);
  for (float s : left(64)) EXPECT_EQ(s, 0.0f);
  EXPECT_EQ(mixer.sounding(), 0);
}

TEST_F(MixerTest, AFullQueueDropsCommandsWithoutHarm) {
  for (int i = 0; i < 5000; ++i) mixer.start_voice(i % Mixer::kVoices, "dc", false);
  EXPECT_GT(mixer.dropped(), 0u);
  left(Mixer::kFadeFrames + 1);
  EXPECT_EQ(mixer.sounding(), Mixer::kVoices);
  for (int v = 0; v < Mixer::kVoices; ++v) mixer.stop_voice(v);
  left(Mixer::kFadeFrames + 1);
  EXPECT_EQ(mixer.sounding(), 0);
}

// The engine's voice decisions reach the mixer as they are made.
TEST_F(MixerTest, TheWorldsSoundsPlayStopAndStealVoicesInTheMixer) {
  tb::Services services;
  services.audio = &mixer;
  tb::World world(services);
  world.define_room({"r", {}});
  world.start("r");
  world.sound().play("dc", 1, true);
  world.sound().play("ramp", 1, true);
  world.step();
  left(16);
  EXPECT_EQ(mixer.sounding(), 2);
  world.sound().stop("dc");
  auto l = left(Mixer::kFadeFrames + 1);
  EXPECT_GT(l[0], kDc * 0.9f);  // faded, not cut
  EXPECT_EQ(mixer.sounding(), 1);
  // A 33rd loop takes the oldest voice: still 32 sound once its old one faded.
  for (int i = 0; i < Mixer::kVoices + 1; ++i) world.sound().play(i % 2 ? "dc" : "minus", 1, true);
  left(Mixer::kFadeFrames + 1);
  EXPECT_EQ(mixer.sounding(), Mixer::kVoices);
  world.stop_all();
  left(Mixer::kFadeFrames + 1);
  EXPECT_EQ(mixer.sounding(), 0);
}

}  // namespace
