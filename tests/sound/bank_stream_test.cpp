// A clip played before the worker has decoded it: its first block is there at
// once, the voice reads the rest as the worker writes it, and what is heard is
// the whole decode sample for sample; a voice that catches up with the
// decoder fades out and back in rather than clicking.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <thread>

#include "assets/bank/bank_writer.hpp"
#include "engine/bank/sound_bank.hpp"
#include "engine/mixer.hpp"

namespace tb::bank {
namespace {

constexpr std::size_t kFirst = SoundBank::kFirstBlock;
constexpr std::size_t kFade = Mixer::kFadeFrames;

struct ClipSpec {
  const char* name;
  std::size_t frames;  // at `rate`
  int rate;
  bool stereo;
  std::size_t silent_from, silent_to;  // a run of exact silence, across a block's edge
};

// Long enough that the worker has several blocks to write (a rhythm loop),
// the same on both sides (stored mono), stored at a lower rate (speech, which
// is resampled as it decodes), and shorter than a first block.
constexpr ClipSpec kClips[] = {
    {"loop", 96000, 48000, true, 3950, 4300},
    {"mono", 60000, 48000, false, 12200, 12400},
    {"speech", 26460, 22050, false, 1800, 2000},
    {"short", 1500, 48000, true, 0, 0},
};

// A sweep, so a frame read out of order or twice is a different sample, with
// a run of silence the decoder clears block by block.
std::vector<std::int16_t> sweep(const ClipSpec& c) {
  std::vector<std::int16_t> lr;
  double phase_l = 0, phase_r = 0;
  for (std::size_t i = 0; i < c.frames; ++i) {
    const double t = double(i) / c.frames;
    phase_l += 2 * M_PI * (150 + 900 * t) / c.rate;
    phase_r += 2 * M_PI * (220 + 700 * t) / c.rate;
    const bool silent = i >= c.silent_from && i < c.silent_to;
    const auto l = silent ? std::int16_t{0} : std::int16_t(8000 * std::sin(phase_l));
    lr.push_back(l);
    lr.push_back(c.stereo && !silent ? std::int16_t(8000 * std::sin(phase_r)) : l);
  }
  return lr;
}

// What the mixer plays, both sides, as the int16 values of the clip.
std::vector<int> render(Mixer& m, std::size_t frames) {
  std::vector<float> out(2 * frames);
  m.render(out.data(), frames);
  std::vector<int> values(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) values[i] = int(std::lround(out[i] * 32768.0f));
  return values;
}

std::vector<int> stereo_of(const PcmClip& p) {
  std::vector<int> out;
  for (std::size_t i = 0; i < p.frames; ++i)
    for (std::size_t c = 0; c < 2; ++c)
      out.push_back(p.samples[i * std::size_t(p.channels) + (p.channels == 2 ? c : 0)]);
  return out;
}

std::vector<int> frames_of(const std::vector<int>& v, std::size_t from, std::size_t to) {
  return {v.begin() + std::ptrdiff_t(2 * from), v.begin() + std::ptrdiff_t(2 * to)};
}

// The samples the mixer is handed for a clip, as a voice starting it gets them.
PcmClip handed(const SoundBank& bank, std::string_view name) { return bank.samples(bank.find(name)->clip); }

// The largest step between two neighbouring output samples of one side.
int largest_step(const std::vector<int>& v) {
  int most = 0;
  for (std::size_t i = 2; i < v.size(); ++i) most = std::max(most, std::abs(v[i] - v[i - 2]));
  return most;
}

class BankStream : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    path_ = ::testing::TempDir() + "tb_bank_stream_test_" + std::to_string(::getpid()) + ".bank";
    std::vector<ClipData> clips;
    for (const ClipSpec& c : kClips) clips.push_back({c.name, sweep(c), c.rate});
    ASSERT_TRUE(write_bank(path_, clips));
    reference_ = SoundBank::open(path_).release();
  }
  static void TearDownTestSuite() {
    delete reference_;
    std::remove(path_.c_str());
  }
  // Both sides of the clip as the bank without a worker decodes it whole.
  static std::vector<int> whole(std::string_view name) { return stereo_of(reference_->clip(name)); }
  static std::unique_ptr<SoundBank> open_background(std::size_t bound = 0) {
    return SoundBank::open(path_, {bound, true});
  }

  static std::string path_;
  static SoundBank* reference_;
};
std::string BankStream::path_;
SoundBank* BankStream::reference_ = nullptr;

// How the clip is asked for before it is whole, the worker held back.
enum class Ask { cold, queued_behind_others };

TEST_F(BankStream, AClipPlayedBeforeItIsDecodedStartsAtOnceAndPlaysAsTheWholeDecode) {
  for (const ClipSpec& c : kClips)
    for (Ask ask : {Ask::cold, Ask::queued_behind_others}) {
      SCOPED_TRACE(std::string(c.name) + (ask == Ask::cold ? " cold" : " queued"));
      auto bank = open_background();
      Mixer mixer(bank.get());
      bank->set_users(&mixer);
      bank->hold_worker(true);
      if (ask == Ask::queued_behind_others) {
        std::vector<std::string_view> all;
        for (const ClipSpec& o : kClips)
          if (o.name != std::string_view(c.name)) all.push_back(o.name);
        all.push_back(c.name);
        bank->prepare(all);
      }
      const std::vector<int> want = whole(c.name);
      const std::size_t frames = want.size() / 2;
      mixer.start_voice(0, c.name, false);
      // What a voice can play without waiting is there the moment it is asked for.
      const std::size_t first = std::min(kFirst, frames);
      const PcmClip clip = handed(*bank, c.name);
      ASSERT_EQ(clip.frames, frames);
      if (frames > kFirst) {
        ASSERT_NE(clip.decoded, nullptr) << "decoded whole on the asking thread";
        EXPECT_GE(clip.decoded->load(), first);
        EXPECT_LT(clip.decoded->load(), frames);
      }
      const std::size_t early = first < frames ? first - kFade : frames;
      EXPECT_EQ(render(mixer, early), frames_of(want, 0, early));
      bank->hold_worker(false);
      bank->wait_until_prepared();
      EXPECT_TRUE(bank->decoded(c.name));
      const std::vector<int> rest = render(mixer, frames - early + 100);
      EXPECT_EQ(frames_of(rest, 0, frames - early), frames_of(want, early, frames));
      EXPECT_EQ(mixer.sounding(), 0);
    }
}

// The worker is opening the very clip a voice asks for, or another one (and
// streams open one at a time): the frame does not wait for it, the voice is
// handed the clip (never an empty one) and plays it whole from its first
// frame once it is written. Asked many times, since the worker reaches the
// clips at its own pace.
TEST_F(BankStream, AClipTheWorkerHasBegunIsHandedAtOnceAndPlaysFromItsFirstFrame) {
  const std::string_view loop[] = {"loop"};
  const std::string_view others[] = {"speech", "mono"};
  const std::vector<int> want = whole("loop");
  const std::size_t frames = want.size() / 2;
  constexpr std::size_t kEarly = 100;
  for (int attempt = 0; attempt < 60; ++attempt) {
    SCOPED_TRACE(attempt);
    auto bank = open_background();
    Mixer mixer(bank.get());
    bank->set_users(&mixer);
    bank->prepare(attempt % 2 == 0 ? std::span<const std::string_view>(loop) : others);
    // Asked from at once to well after the worker started on it.
    std::this_thread::sleep_for(std::chrono::microseconds(attempt / 2 * 15));
    mixer.start_voice(0, "loop", false);
    const PcmClip clip = handed(*bank, "loop");
    ASSERT_EQ(clip.frames, frames);
    ASSERT_NE(clip.samples, nullptr);
    std::vector<int> heard = render(mixer, kEarly);
    bank->wait_until_prepared();
    const std::vector<int> rest = render(mixer, frames + kEarly);
    heard.insert(heard.end(), rest.begin(), rest.end());
    // The voice may have waited in silence for the first block, never skipped into the clip.
    std::size_t waited = 0;
    while (waited < kEarly && heard[2 * waited] == 0 && heard[2 * waited + 1] == 0) ++waited;
    if (waited > 0 && heard[2 * waited] != want[0]) waited = 0;  // the clip itself begins in silence
    EXPECT_EQ(frames_of(heard, waited, waited + frames), want);
  }
}

// The worker stalls (a busy phone) while a long clip plays: the voice fades
// out over the last frames written, waits in silence, and goes on from where
// it stopped with a fade in, never skipping or repeating a frame.
TEST_F(BankStream, AVoiceThatCatchesUpWithTheDecoderWaitsWithoutAClick) {
  auto bank = open_background();
  Mixer mixer(bank.get());
  bank->set_users(&mixer);
  bank->hold_worker(true);
  mixer.start_voice(0, "loop", false);
  const PcmClip loop = handed(*bank, "loop");
  ASSERT_NE(loop.decoded, nullptr);
  const std::size_t end = loop.decoded->load();
  constexpr std::size_t kStall = 3000;  // frames the voice waits
  std::vector<int> heard = render(mixer, end + kStall);
  bank->hold_worker(false);
  bank->wait_until_prepared();
  const std::vector<int> rest = render(mixer, loop.frames);
  heard.insert(heard.end(), rest.begin(), rest.end());
  const std::vector<int> want = whole("loop");

  EXPECT_EQ(frames_of(heard, 0, end - kFade), frames_of(want, 0, end - kFade));
  EXPECT_EQ(frames_of(heard, end, end + kStall), std::vector<int>(2 * kStall, 0));
  // After the fade in, it is the clip from the frame it stopped at.
  EXPECT_EQ(frames_of(heard, end + kStall + kFade, loop.frames + kStall), frames_of(want, end + kFade, loop.frames));
  // The fades bring it down to silence and back a little at a time.
  for (std::size_t i = 0; i < kFade; ++i)
    for (std::size_t c = 0; c < 2; ++c) {
      EXPECT_LE(std::abs(heard[2 * (end - kFade + i) + c]), std::abs(want[2 * (end - kFade + i) + c]) + 1);
      EXPECT_LE(std::abs(heard[2 * (end + kStall + i) + c]), std::abs(want[2 * (end + i) + c]) + 1);
    }
  const int ramp = 8000 / int(kFade) + 2;
  EXPECT_LE(largest_step(frames_of(heard, 0, loop.frames + kStall)), largest_step(want) + ramp)
      << "a click where the voice waits";
}

TEST_F(BankStream, AVoiceStoppedWhileWaitingEndsAndLetsItsClipGo) {
  auto bank = open_background();
  Mixer mixer(bank.get());
  bank->set_users(&mixer);
  bank->hold_worker(true);
  mixer.start_voice(0, "loop", true);
  const std::size_t end = handed(*bank, "loop").decoded->load();
  render(mixer, end + 500);
  mixer.stop_voice(0);
  EXPECT_EQ(render(mixer, kFade + 10), std::vector<int>(2 * (kFade + 10), 0));
  EXPECT_EQ(mixer.sounding(), 0);
  bank->hold_worker(false);
  bank->wait_until_prepared();
  const PcmClip loop = bank->clip("loop");
  EXPECT_FALSE(mixer.holds(loop.samples));
}

// A clip being decoded is never evicted, however far the cache is over its
// bound, whether a voice plays it (the loop) or not yet (the speech, handed
// out and not started), and a voice on it plays it whole.
TEST_F(BankStream, EvictionNeverTakesAPartlyDecodedClip) {
  const std::size_t loop_bytes = whole("loop").size() * sizeof(std::int16_t);
  auto bank = open_background(loop_bytes / 2);
  Mixer mixer(bank.get());
  bank->set_users(&mixer);
  bank->hold_worker(true);
  mixer.start_voice(0, "loop", false);
  // Clips that are prepared but still being decoded stay too.
  const std::string_view mono[] = {"mono"};
  bank->prepare(mono);
  for (const ClipSpec& c : kClips)
    if (c.name != std::string_view("loop") && c.name != std::string_view("mono")) handed(*bank, c.name);
  EXPECT_GT(bank->decoded_bytes(), loop_bytes / 2);
  bank->hold_worker(false);
  bank->wait_until_prepared();
  EXPECT_TRUE(bank->decoded("loop"));
  EXPECT_TRUE(bank->decoded("mono"));
  EXPECT_TRUE(bank->decoded("speech")) << "evicted while the worker wrote it";
  // Whole now, the loop is still playing: the next eviction takes the others.
  handed(*bank, "short");
  EXPECT_TRUE(bank->decoded("loop"));
  EXPECT_FALSE(bank->decoded("mono"));
  EXPECT_FALSE(bank->decoded("speech"));
  const std::vector<int> want = whole("loop");
  EXPECT_EQ(frames_of(render(mixer, want.size() / 2), 0, want.size() / 2), want);
}

}  // namespace
}  // namespace tb::bank
