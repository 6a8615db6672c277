// The decoded clips the bank keeps: bounded in memory, never freed under a
// sound that still plays, and there at once for a sound nobody prepared.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <iterator>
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


// ---- a bank read by ranges: its head first, each clip's bytes later

std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Asked {
  std::uint32_t clip;
  SoundBank::Range bytes;
  bool now;
};

class PartialBank : public BankCache {
 protected:
  void SetUp() override {
    file_ = file_bytes(path_);
    // The head ends where the first clip's audio starts, the tail (the
    // clips' silent spans) starts where the last one's ends.
    head_ = file_.size();
    for (int c = 0; c < kClips; ++c) {
      const auto i = reference_->index_of(clip_name(c));
      ASSERT_TRUE(i);
      const SoundBank::Range r = reference_->bytes_of(*i);
      head_ = std::min<std::size_t>(head_, r.offset);
      tail_ = std::max<std::size_t>(tail_, r.offset + r.size);
    }
  }
  std::unique_ptr<SoundBank> open_head(bool background = false) {
    auto bank = SoundBank::open_head(std::string_view(file_).substr(0, head_), std::string_view(file_).substr(tail_),
                                     {0, background});
    if (bank) bank->on_missing([this](std::uint32_t clip, SoundBank::Range r, bool now) { asked_.push_back({clip, r, now}); });
    return bank;
  }
  // Brings clip c's bytes, exactly its range.
  void bring(SoundBank& bank, int c) {
    const SoundBank::Range r = reference_->bytes_of(*reference_->index_of(clip_name(c)));
    EXPECT_EQ(bank.arrive(r.offset, std::string_view(file_).substr(r.offset, r.size)), 1u) << c;
  }
  std::string file_;
  std::size_t head_ = 0, tail_ = 0;
  std::vector<Asked> asked_;
};

TEST_F(PartialBank, KnowsEveryLengthFromItsHeadAndPlaysNothingBeforeAClipCame) {
  auto bank = open_head();
  ASSERT_TRUE(bank);
  Mixer mixer(bank.get());
  bank->set_users(&mixer);
  for (int c = 0; c < kClips; ++c) {
    EXPECT_EQ(bank->seconds(clip_name(c)), reference_->seconds(clip_name(c))) << c;
    EXPECT_FALSE(bank->present(*bank->index_of(clip_name(c))));
  }
  // Played before its bytes came: silent at once, and its range is asked for.
  mixer.start_voice(0, clip_name(3), false);
  for (float x : render_left(mixer, 4800)) ASSERT_EQ(x, 0.0f);
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_TRUE(asked_[0].now);
  EXPECT_EQ(asked_[0].bytes.offset, reference_->bytes_of(asked_[0].clip).offset);
  EXPECT_EQ(asked_[0].bytes.size, reference_->bytes_of(asked_[0].clip).size);
  // Once in, the next play sounds as from the whole file.
  bring(*bank, 3);
  mixer.start_voice(1, clip_name(3), false);
  const std::vector<float> heard = render_left(mixer, kFrames);
  const std::vector<std::int16_t> want = expected(3);
  for (std::size_t i = 0; i < kFrames; i += 97) ASSERT_NEAR(heard[i] * 32768.0f, float(want[2 * i]), 1.0f) << i;
}

TEST_F(PartialBank, APreparedClipIsDecodedWhenItsBytesCome) {
  for (bool background : {false, true}) {
    asked_.clear();
    auto bank = open_head(background);
    ASSERT_TRUE(bank);
    bank->prepare(names({1, 5}));
    ASSERT_EQ(asked_.size(), 2u);
    EXPECT_FALSE(asked_[0].now);
    EXPECT_FALSE(bank->decoded(clip_name(1)));
    // Several clips in one range, the way a page asks for neighbours together.
    const SoundBank::Range a = bank->bytes_of(*bank->index_of(clip_name(1)));
    const SoundBank::Range b = bank->bytes_of(*bank->index_of(clip_name(2)));
    const std::uint64_t from = std::min(a.offset, b.offset), to = std::max(a.offset + a.size, b.offset + b.size);
    EXPECT_EQ(bank->arrive(from, std::string_view(file_).substr(from, to - from)), 2u);
    bring(*bank, 5);
    bank->wait_until_prepared();
    EXPECT_TRUE(bank->decoded(clip_name(1))) << background;
    EXPECT_TRUE(bank->decoded(clip_name(5))) << background;
    EXPECT_FALSE(bank->decoded(clip_name(2))) << "decoded though nobody prepared it";
    EXPECT_EQ(copy(bank->clip(clip_name(1))), expected(1));
    EXPECT_EQ(copy(bank->clip(clip_name(2))), expected(2));
  }
}

TEST_F(PartialBank, TakesOnlyWholeClipsFromTheFileAndRefusesABadHead) {
  auto bank = open_head();
  ASSERT_TRUE(bank);
  const SoundBank::Range r = bank->bytes_of(*bank->index_of(clip_name(4)));
  // Part of a clip, bytes past the file's end, an offset past it: nothing comes in.
  EXPECT_EQ(bank->arrive(r.offset, std::string_view(file_).substr(r.offset, r.size - 1)), 0u);
  EXPECT_EQ(bank->arrive(r.offset + 1, std::string_view(file_).substr(r.offset + 1, r.size)), 0u);
  EXPECT_EQ(bank->arrive(file_.size() - 4, std::string_view(file_).substr(file_.size() - 8, 8)), 0u);
  EXPECT_EQ(bank->arrive(file_.size() + 1, "x"), 0u);
  EXPECT_FALSE(bank->present(*bank->index_of(clip_name(4))));
  // The whole file at once brings every clip.
  EXPECT_EQ(bank->arrive(0, file_), std::size_t(kClips));
  for (int c = 0; c < kClips; ++c) EXPECT_EQ(copy(bank->clip(clip_name(c))), expected(c)) << c;

  const std::string tail = file_.substr(tail_);
  const struct {
    const char* what;
    std::string head, tail;
  } bad[] = {
      {"shorter than the header", file_.substr(0, 20), tail},
      {"cut inside the index", file_.substr(0, 60), tail},
      {"cut inside the codec headers", file_.substr(0, head_ - 1), tail},
      {"claims a file shorter than itself", [&] {
         std::string h = file_.substr(0, head_);
         const std::uint64_t tiny = 10;
         std::memcpy(h.data() + 48, &tiny, sizeof tiny);
         return h;
       }(), tail},
  };
  for (const auto& c : bad) EXPECT_FALSE(SoundBank::open_head(c.head, c.tail)) << c.what;
}

}  // namespace
}  // namespace tb::bank
