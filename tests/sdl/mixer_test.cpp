// The shared mixer: commands through the queue, fades, loops and the limiter.
#include "engine/mixer.hpp"

#include "engine/standins.hpp"
#include "engine/world.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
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
    // Clips whose two sides differ.
    sides("left_dc", [](int) -> int { return 10000; }, [](int) -> int { return 0; });
    sides("right_dc", [](int) -> int { return 0; }, [](int) -> int { return 10000; });
    sides("two_tones", [](int i) -> int { return sine(12000, i); },
          [](int i) -> int { return static_cast<std::int16_t>(std::lround(8000 * std::sin(2 * M_PI * 660 * i / 48000.0))); });
    sides("loud_left", [](int i) -> int { return sine(30000, i); }, [](int) -> int { return 1000; });
    sides("loud_right", [](int) -> int { return 1000; }, [](int i) -> int { return sine(30000, i); });
    sides("silence", [](int) -> int { return 0; }, [](int) -> int { return 0; });
    // Words on the right alone: a tone for 0.25 s, then 0.5 s of silence.
    sides("words", [](int) -> int { return 0; }, [](int i) -> int { return i < 12000 ? sine(16000, i) : 0; });
    sides("left_words", [](int i) -> int { return i < 12000 ? sine(16000, i) : 0; }, [](int) -> int { return 0; });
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
  void sides(const std::string& name, int (*l)(int), int (*r)(int)) {
    std::vector<std::int16_t> lr;
    for (int i = 0; i < 36000; ++i) lr.insert(lr.end(), {static_cast<std::int16_t>(l(i)), static_cast<std::int16_t>(r(i))});
    add(name, lr);
  }
};

// Renders `frames` frames of both sides.
std::vector<float> render(Mixer& m, std::size_t frames) {
  std::vector<float> out(2 * frames);
  m.render(out.data(), frames);
  return out;
}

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
constexpr float kSide = 10000.0f / 32768.0f;  // the one-sided clips' level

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

// A clip the mixer's source does not have (an unknown name, an empty handle,
// a handle past the source's end, one from a larger source the mixer was
// moved off, no source at all) starts nothing: the voice's sound fades out
// and silence follows, never a read outside the samples.
TEST_F(MixerTest, AClipTheSourceLacksIsSilentAndEndsTheVoicesSound) {
  tb::MemorySounds small;
  small.add("one", std::vector<std::int16_t>(2000, 100));
  const tb::ClipId last{static_cast<std::uint32_t>(clips.find("left_words")->clip), true};
  ASSERT_GT(last.index, 1u);
  const struct {
    const char* name;
    std::function<void(Mixer&)> start;
  } cases[] = {
      {"an unknown name", [](Mixer& m) { m.start_voice(2, "no_such_sound", false); }},
      {"an empty handle", [](Mixer& m) { m.start_voice(2, tb::ClipId{}, false, false); }},
      {"a handle past the end", [last](Mixer& m) { m.start_voice(2, tb::ClipId{last.index + 1, true}, false, false); }},
      {"a handle of another source", [&small, last](Mixer& m) {
         m.set_sounds(&small);
         m.start_voice(2, last, true, true);
       }},
      {"no source", [last](Mixer& m) {
         m.set_sounds(nullptr);
         m.start_voice(2, last, false, false);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Mixer m(&clips);
    m.start_voice(2, "dc", false);
    render(m, 10);
    c.start(m);
    auto out = render(m, Mixer::kFadeFrames + 10);
    EXPECT_GT(out[0], 0.0f) << "faded, not cut";
    EXPECT_EQ(out[out.size() - 2], 0.0f);
    EXPECT_EQ(m.sounding(), 0);
    EXPECT_EQ(m.holds(clips.samples(last.index).samples), false);
  }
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
  services.sounds = &clips;  // the world and its mixer play from one source, as on every platform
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
  // Notes fill every voice beside the loop; in the next frame one more takes
  // the oldest note's voice, whose sound fades out beside the new one.
  for (int i = 0; i < Mixer::kVoices - 1; ++i) world.sound().play(i % 2 ? "dc" : "minus", 1, false);
  world.step();
  EXPECT_TRUE(world.sound().play("dc", 1, false));
  left(1);
  EXPECT_EQ(mixer.sounding(), Mixer::kVoices + 1);
  left(Mixer::kFadeFrames);
  EXPECT_EQ(mixer.sounding(), Mixer::kVoices);
  // A loop more takes a note's voice, never the loop's.
  EXPECT_TRUE(world.sound().play("minus", 1, true));
  EXPECT_TRUE(world.playing("ramp"));
  world.stop_all();
  left(Mixer::kFadeFrames + 1);
  EXPECT_EQ(mixer.sounding(), 0);
}

// Each side of a stereo clip reaches its own side of the mix, alone and
// mixed with others, through fades, and a mono clip stays on both sides.
TEST_F(MixerTest, EachSideOfAClipPlaysOnItsOwnSide) {
  const struct {
    const char* what;
    std::vector<const char*> clips;  // one voice each
  } cases[] = {
      {"the left side alone", {"left_dc"}},
      {"the right side alone", {"right_dc"}},
      {"a different tone each side", {"two_tones"}},
      {"two one-sided clips together", {"left_dc", "right_dc"}},
      {"a mono clip beside a stereo one", {"mono_soft", "right_dc"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Mixer m(&clips);
    std::vector<tb::PcmClip> played;
    for (std::size_t v = 0; v < c.clips.size(); ++v) {
      m.start_voice(int(v), c.clips[v], false);
      played.push_back(clips.samples(clips.find(c.clips[v])->clip));
    }
    const std::size_t frames = 2000;
    auto out = render(m, frames);
    for (std::size_t v = 0; v < c.clips.size(); ++v) m.stop_voice(int(v));
    auto faded = render(m, Mixer::kFadeFrames);
    for (std::size_t i = 0; i < frames + Mixer::kFadeFrames; ++i) {
      const float g = i < frames ? 1.0f : float(Mixer::kFadeFrames - (i - frames)) / Mixer::kFadeFrames;
      float want[2] = {0, 0};
      for (const tb::PcmClip& p : played)
        for (int side = 0; side < 2; ++side)
          want[side] += g * p.samples[i * std::size_t(p.channels) + (p.channels == 2 ? side : 0)] / 32768.0f;
      const float* got = i < frames ? &out[2 * i] : &faded[2 * (i - frames)];
      ASSERT_NEAR(got[0], want[0], 1e-6f) << "left, frame " << i;
      ASSERT_NEAR(got[1], want[1], 1e-6f) << "right, frame " << i;
    }
  }
}

// The limiter answers a peak on either side, and lowers both sides alike.
TEST_F(MixerTest, TheLimiterAnswersAPeakOnEitherSide) {
  for (const char* loud : {"loud_left", "loud_right"}) {
    SCOPED_TRACE(loud);
    Mixer m(&clips);
    for (int v = 0; v < 6; ++v) m.start_voice(v, loud, true);
    const auto out = render(m, 4800);
    float peak[2] = {0, 0};
    for (std::size_t i = 0; i < out.size(); ++i) peak[i % 2] = std::max(peak[i % 2], std::fabs(out[i]));
    const int side = std::string(loud) == "loud_left" ? 0 : 1;
    EXPECT_LE(peak[side], Mixer::kCeiling + 1e-6f);
    EXPECT_GT(peak[side], Mixer::kCeiling * 0.9f);  // limited, not silenced
    EXPECT_LT(m.limiter_gain(), 0.6f);
    // The quiet side (6 x 1000) is lowered by the same gain, not left at its level.
    EXPECT_NEAR(out[out.size() - 2 + std::size_t(1 - side)], 6 * 1000 / 32768.0f * m.limiter_gain(), 1e-4f);
  }
}

// ---------------------------------------------------------------- a tail for every stop

// Every voice's sound is stopped at some moment and fades out in a tail of
// its own; when one more stop finds every tail busy, the tail nearest its
// end is cut for it. Marked tails ("left_dc", "right_dc", "minus") say which;
// "silence" fills the other tails.
struct TailCase {
  const char* what;
  std::vector<std::pair<const char*, int>> marked;  // clip, frame it was stopped
  int fillers_at;                                   // frame the fillers were stopped
  const char* cut;                                  // the marked tail cut, or "" (a filler)
};

TEST(MixerTails, WithEveryTailBusyTheOneNearestItsEndIsCut) {
  const TailCase cases[] = {
      {"the oldest of the marked tails", {{"left_dc", 0}, {"right_dc", 50}}, 100, "left_dc"},
      {"the oldest, stopped second", {{"right_dc", 0}, {"left_dc", 50}}, 100, "right_dc"},
      {"a filler older than every marked tail", {{"left_dc", 50}, {"right_dc", 100}}, 0, ""},
      {"not the freshest", {{"right_dc", 150}, {"left_dc", 120}}, 30, ""},
      {"between the fillers and the freshest", {{"minus", 20}, {"left_dc", 140}}, 60, "minus"},
  };
  constexpr int kNow = 160;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestClips clips;
    Mixer m(&clips);
    const int marked = int(c.marked.size());
    for (int v = 0; v < Mixer::kVoices; ++v) m.start_voice(v, v < marked ? c.marked[std::size_t(v)].first : "silence", true);
    // Stop everything at its frame, in time order.
    std::vector<std::pair<int, int>> stops;  // frame, voice
    for (int v = 0; v < Mixer::kVoices; ++v) stops.push_back({v < marked ? c.marked[std::size_t(v)].second : c.fillers_at, v});
    std::stable_sort(stops.begin(), stops.end());
    int now = 0;
    for (auto [frame, voice] : stops) {
      if (frame > now) render(m, std::size_t(frame - now));
      now = std::max(now, frame);
      m.stop_voice(voice);
    }
    render(m, std::size_t(kNow - now));
    ASSERT_EQ(m.sounding(), Mixer::kVoices);
    // One more stop: a quiet sound started and stopped on voice 0.
    m.start_voice(0, "mono_ramp", true);
    m.stop_voice(0);
    const auto out = render(m, 1);
    float want[2] = {0, 0};  // the ramp's first sample is 0
    for (int v = 0; v < marked; ++v) {
      const auto& [clip, stopped] = c.marked[std::size_t(v)];
      if (std::string(clip) == c.cut) continue;
      const float g = float(Mixer::kFadeFrames - (kNow - stopped)) / Mixer::kFadeFrames;
      const std::string name(clip);
      const float level = name == "minus" ? -kDc : kSide;
      want[0] += name == "right_dc" ? 0 : g * level;
      want[1] += name == "left_dc" ? 0 : g * level;
    }
    EXPECT_NEAR(out[0], want[0], 1e-5f);
    EXPECT_NEAR(out[1], want[1], 1e-5f);
  }
}

// ---------------------------------------------------------------- words over play

// Frames the left side takes to fall from its first level to within 1 % of
// `to` (or -1), checking it never jumps on the way.
int ramp_frames(const std::vector<float>& out, float from, float to) {
  const float most = std::fabs(from - to) / (tb::kSampleRate * 0.02f) + 1e-6f;
  for (std::size_t i = 0; i < out.size() / 2; ++i) {
    if (i > 0) {
      EXPECT_LE(std::fabs(out[2 * i] - out[2 * i - 2]), most) << "a jump at " << i;
    }
    if (std::fabs(out[2 * i] - to) <= 0.01f * std::fabs(from - to)) return int(i);
  }
  return -1;
}

// A foreground sound (words on the right) lowers a loop (on the left) by
// 10 dB in a smooth 20 to 50 ms ramp, holds it there while its words last and
// brings it back after them, although its clip runs on in silence.
TEST_F(MixerTest, WordsLowerEverythingElseAndGiveItBackAfterThem) {
  mixer.start_voice(1, "left_dc", true);
  render(mixer, 1000);
  mixer.start_voice(2, "words", false, true);
  const auto down = render(mixer, 12000);
  const int fell = ramp_frames(down, kSide, kSide * Mixer::kDucked);
  EXPECT_GE(fell, tb::kSampleRate / 50);
  EXPECT_LE(fell, tb::kSampleRate / 20);
  EXPECT_NEAR(20 * std::log10(down[2 * 11999] / kSide), -10, 0.1);
  // The words themselves are not lowered.
  for (std::size_t i = 0; i < 12000; ++i) ASSERT_EQ(down[2 * i + 1], sine(16000, int(i)) / 32768.0f) << i;
  const auto up = render(mixer, 12000);
  const int rose = ramp_frames(up, kSide * Mixer::kDucked, kSide);
  EXPECT_GE(rose, tb::kSampleRate / 50);
  EXPECT_LE(rose, tb::kSampleRate / 20);
  EXPECT_EQ(mixer.sounding(), 2) << "the words' clip still plays, silent";
}

TEST_F(MixerTest, ASoundStartingWithTheWordsStartsLowered) {
  // Whichever reaches the mixer first in the frame.
  for (bool words_first : {true, false}) {
    SCOPED_TRACE(words_first);
    Mixer m(&clips);
    if (words_first) m.start_voice(2, "words", false, true);
    m.start_voice(1, "left_dc", false);
    if (!words_first) m.start_voice(2, "words", false, true);
    const auto out = render(m, 2000);
    for (std::size_t i = 0; i < 2000; ++i) ASSERT_FLOAT_EQ(out[2 * i], kSide * Mixer::kDucked) << i;
  }
}

TEST_F(MixerTest, WordsNeitherLowerOtherWordsNorOutliveTheirStop) {
  mixer.start_voice(1, "left_words", false, true);
  mixer.start_voice(2, "words", false, true);
  const auto both = render(mixer, 4000);
  for (std::size_t i = 0; i < 4000; ++i) {
    ASSERT_EQ(both[2 * i], sine(16000, int(i)) / 32768.0f) << i;
    ASSERT_EQ(both[2 * i + 1], sine(16000, int(i)) / 32768.0f) << i;
  }
  // Stopped words give the play back at once, with the same smooth ramp.
  mixer.stop_voice(1);
  mixer.stop_voice(2);
  mixer.start_voice(3, "left_dc", true);
  const auto after = render(mixer, Mixer::kDuckFrames + 10);
  // Once the words' tails have faded the loop is heard at its own level.
  EXPECT_FLOAT_EQ(after[2 * (Mixer::kFadeFrames + 1)], kSide);
  EXPECT_FLOAT_EQ(after[2 * (Mixer::kDuckFrames + 9)], kSide);
}

// ---------------------------------------------------------------- clips still being decoded

// A loop on the left, whole, and words on the right whose samples are written
// a block at a time, as a worker decodes them: what is not written yet reads
// as silence.
class DecodingWords : public tb::SoundSource {
 public:
  static constexpr std::size_t kFrames = 36000, kWords = 24000;
  DecodingWords() : loop_(2 * kFrames), words_(2 * kFrames, 0) {
    for (std::size_t i = 0; i < kFrames; ++i) loop_[2 * i] = 10000;
  }
  std::optional<tb::FoundSound> find(std::string_view asset) const override {
    if (asset == "left_dc") return tb::FoundSound{0.75, 0};
    if (asset == "words") return tb::FoundSound{0.75, 1};
    return std::nullopt;
  }
  tb::PcmClip samples(std::uint32_t clip) const override {
    if (clip == 0) return {loop_.data(), kFrames, 2};
    return {words_.data(), kFrames, 2, written_.load() < kFrames ? &written_ : nullptr};
  }
  // Writes the words' next `frames` frames: a tone, then silence.
  void write(std::size_t frames) {
    const std::size_t from = written_.load(), to = std::min(kFrames, from + frames);
    for (std::size_t i = from; i < to; ++i) words_[2 * i + 1] = i < kWords ? sine(16000, int(i)) : 0;
    written_.store(to);
  }

 private:
  std::vector<std::int16_t> loop_, words_;
  std::atomic<std::size_t> written_{0};
};

// Words handed out before they are decoded hold the play down while they
// sound, not only while their first block does.
TEST(MixerDecoding, WordsStillBeingDecodedLowerThePlayUntilTheirEnd) {
  DecodingWords source;
  source.write(4096);
  Mixer mixer(&source);
  mixer.start_voice(1, "left_dc", true);
  render(mixer, 1000);
  mixer.start_voice(2, "words", false, true);
  std::vector<float> heard;
  for (std::size_t done = 0; done < DecodingWords::kWords; done += 2000) {
    source.write(4096);
    const auto block = render(mixer, 2000);
    heard.insert(heard.end(), block.begin(), block.end());
  }
  // Written ahead of the voice all along: the words play as they are.
  for (std::size_t i = 0; i < DecodingWords::kWords; ++i) ASSERT_EQ(heard[2 * i + 1], sine(16000, int(i)) / 32768.0f) << i;
  for (std::size_t i = Mixer::kDuckFrames; i < DecodingWords::kWords; i += 500)
    ASSERT_FLOAT_EQ(heard[2 * i], kSide * Mixer::kDucked) << "the play came back up at " << i;
}

}  // namespace
