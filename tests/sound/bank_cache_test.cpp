// The decoded clips the bank keeps: bounded in memory, never freed under a
// sound that still plays, and there at once for a sound nobody prepared.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "assets/bank/bank_writer.hpp"
#include "engine/bank/sound_bank.hpp"
#include "engine/mixer.hpp"

namespace tb::bank {
namespace {

constexpr std::size_t kFrames = 24000;                             // half a second
constexpr std::size_t kDecoded = kFrames * 2 * sizeof(std::int16_t);  // bytes of one stereo clip
constexpr int kClips = 8;

const std::string& clip_name(int i) {
  static const std::array<std::string, kClips> names = {"c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7"};
  return names[std::size_t(i)];
}

class BankCache : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // One file per process: the test runner runs these cases side by side.
    path_ = ::testing::TempDir() + "tb_bank_cache_test_" + std::to_string(::getpid()) + ".bank";
    std::vector<ClipData> clips;
    for (int c = 0; c < kClips; ++c) {
      std::vector<std::int16_t> lr;
      for (std::size_t i = 0; i < kFrames; ++i) {
        lr.push_back(std::int16_t(9000 * std::sin(2 * M_PI * (200 + 50 * c) * double(i) / 48000)));
        lr.push_back(std::int16_t(9000 * std::sin(2 * M_PI * (300 + 50 * c) * double(i) / 48000)));
      }
      clips.push_back({clip_name(c), lr});
    }
    ASSERT_TRUE(write_bank(path_, clips));
    reference_ = SoundBank::open(path_).release();
  }
  static void TearDownTestSuite() {
    delete reference_;
    std::remove(path_.c_str());
  }
  static std::unique_ptr<SoundBank> open(std::size_t bound, bool background = false) {
    return SoundBank::open(path_, {bound, background});
  }
  // The clip as an unbounded bank decodes it.
  static std::vector<std::int16_t> expected(int c) {
    const PcmClip p = reference_->clip(clip_name(c));
    return {p.samples, p.samples + p.frames * 2};
  }
  static std::vector<std::int16_t> copy(const PcmClip& p) {
    return {p.samples, p.samples + p.frames * std::size_t(p.channels)};
  }

  static std::string path_;
  static SoundBank* reference_;
};
std::string BankCache::path_;
SoundBank* BankCache::reference_ = nullptr;

std::vector<std::string_view> names(std::initializer_list<int> clips) {
  std::vector<std::string_view> out;
  for (int c : clips) out.push_back(clip_name(c));
  return out;
}

TEST_F(BankCache, StaysWithinItsBoundAndDecodesAnEvictedClipAgainAlike) {
  auto bank = open(3 * kDecoded);
  for (int round = 0; round < 2; ++round)
    for (int c = 0; c < kClips; ++c) {
      bank->prepare(names({c}));
      EXPECT_LE(bank->decoded_bytes(), 3 * kDecoded) << c;
      EXPECT_TRUE(bank->decoded(clip_name(c)));
      EXPECT_EQ(copy(bank->clip(clip_name(c))), expected(c)) << c;
      EXPECT_LE(bank->decoded_bytes(), 3 * kDecoded) << c;
    }
  // The least recently used go first.
  EXPECT_TRUE(bank->decoded(clip_name(kClips - 1)));
  EXPECT_FALSE(bank->decoded(clip_name(0)));
}

// What the mixer plays, left channel only, frame by frame.
std::vector<float> render_left(Mixer& m, std::size_t frames) {
  std::vector<float> out(2 * frames);
  m.render(out.data(), frames);
  std::vector<float> left(frames);
  for (std::size_t i = 0; i < frames; ++i) left[i] = out[2 * i];
  return left;
}

TEST_F(BankCache, NeverEvictsAClipThatIsPlayingOrFadingOut) {
  auto bank = open(2 * kDecoded);
  Mixer mixer(bank.get());
  bank->set_users(&mixer);
  mixer.start_voice(0, clip_name(0), true);
  const std::vector<std::int16_t> want = expected(0);
  render_left(mixer, 1000);
  // Every other clip passes through a cache that has room for two.
  for (int c = 1; c < kClips; ++c) bank->prepare(names({c}));
  EXPECT_TRUE(bank->decoded(clip_name(0)));
  // The looping sound goes on reading its own samples, across its loop point.
  const std::vector<float> heard = render_left(mixer, kFrames);
  for (std::size_t i = 0; i < kFrames; i += 97) {
    ASSERT_NEAR(heard[i] * 32768.0f, float(want[2 * ((1000 + i) % kFrames)]), 1.0f) << i;
  }

  // Stopped, it still fades out over a few milliseconds.
  mixer.stop_voice(0);
  for (int c = 1; c < kClips; ++c) bank->prepare(names({c}));
  EXPECT_TRUE(bank->decoded(clip_name(0))) << "freed while fading out";
  render_left(mixer, Mixer::kFadeFrames + 64);
  for (int c = 1; c < kClips; ++c) bank->prepare(names({c}));
  EXPECT_FALSE(bank->decoded(clip_name(0))) << "kept after its sound ended";
  EXPECT_LE(bank->decoded_bytes(), 2 * kDecoded);
}

TEST_F(BankCache, ASoundStartedBeforeBeingPreparedPlaysWhole) {
  for (bool background : {false, true}) {
    auto bank = open(2 * kDecoded, background);
    Mixer mixer(bank.get());
    bank->set_users(&mixer);
    // On the worker, prepared clips are still being decoded when one is played.
    if (background) bank->prepare(names({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(bank->decoded(clip_name(0)));
    mixer.start_voice(0, clip_name(0), false);
    // With the worker, its first block plays while the worker writes the
    // rest, which this test waits for rather than racing it.
    const std::size_t first = background ? SoundBank::kFirstBlock - Mixer::kFadeFrames : kFrames;
    std::vector<float> heard = render_left(mixer, first);
    bank->wait_until_prepared();
    const std::vector<float> rest = render_left(mixer, kFrames - first);
    heard.insert(heard.end(), rest.begin(), rest.end());
    const std::vector<std::int16_t> want = expected(0);
    for (std::size_t i = 0; i < kFrames; i += 97) {
      ASSERT_NEAR(heard[i] * 32768.0f, float(want[2 * i]), 1.0f) << background << " " << i;
    }
    bank->wait_until_prepared();
  }
}

TEST_F(BankCache, TheWorkerDecodesWhatIsPreparedAsTheUpdateThreadWould) {
  auto bank = open(0, true);
  bank->prepare(names({0, 1, 2, 3, 4, 5, 6, 7}));
  bank->wait_until_prepared();
  for (int c = 0; c < kClips; ++c) {
    EXPECT_TRUE(bank->decoded(clip_name(c)));
    EXPECT_EQ(copy(bank->clip(clip_name(c))), expected(c)) << c;
  }
  EXPECT_EQ(bank->decoded_bytes(), kClips * kDecoded);
}

}  // namespace
}  // namespace tb::bank
