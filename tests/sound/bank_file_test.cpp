// The bank file: what the writer puts in, the reader gives back (within what
// the codec changes, at the exact length); a damaged file is refused rather
// than read out of bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/bank/bank_format.hpp"
#include "assets/bank/bank_writer.hpp"
#include "engine/bank/resample.hpp"
#include "engine/bank/sound_bank.hpp"

namespace tb::bank {
namespace {

// A tone on each channel, as the writer takes it (stereo interleaved).
std::vector<std::int16_t> tones(std::size_t frames, int rate, double left_hz, double right_hz, double amp = 12000) {
  std::vector<std::int16_t> lr;
  for (std::size_t i = 0; i < frames; ++i)
    for (double hz : {left_hz, right_hz})
      lr.push_back(static_cast<std::int16_t>(std::lround(amp * std::sin(2 * M_PI * hz * double(i) / rate))));
  return lr;
}

// How far `got` (at 48 kHz, `channels` interleaved) is from the tone it
// should hold, in dB under the tone, away from the clip's two ends.
double error_db(const PcmClip& got, double left_hz, double right_hz, double amp = 12000) {
  double sig = 0, err = 0;
  const std::size_t edge = 2048;
  for (std::size_t i = edge; i + edge < got.frames; ++i)
    for (int c = 0; c < got.channels; ++c) {
      const double hz = c == 0 ? left_hz : right_hz;
      const double want = amp * std::sin(2 * M_PI * hz * double(i) / kSampleRate);
      const double d = got.samples[i * std::size_t(got.channels) + std::size_t(c)] - want;
      sig += want * want;
      err += d * d;
    }
  return 10 * std::log10(err / sig);
}

class BankFile : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = ::testing::TempDir() + "tb_bank_file_test_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".bank";
  }
  void TearDown() override { std::remove(path_.c_str()); }

  static std::vector<ClipData> sample_clips() {
    std::vector<ClipData> clips;
    clips.push_back({"zeta", tones(24001, 48000, 440, 660)});
    clips.push_back({"alpha", tones(48000, 48000, 523.25, 523.25)});
    clips.push_back({"mid", {}});
    clips.push_back({"speech", tones(22050 / 2 + 7, 22050, 300, 300), 22050});
    clips.push_back({"tiny", {100, 100, -50, -50, 20, 20}});
    return clips;
  }
  std::string read_all() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void write_all(const std::string& bytes) const {
    std::ofstream(path_, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
  }

  std::string path_;
};

TEST_F(BankFile, WhatIsWrittenIsReadBackAtItsLengthAndRate) {
  ASSERT_TRUE(write_bank(path_, sample_clips()));
  auto bank = SoundBank::open(path_);
  ASSERT_TRUE(bank);
  EXPECT_EQ(bank->size(), 5u);
  const struct {
    const char* name;
    int channels;
    std::uint32_t rate;
    std::size_t frames;  // as written, at its rate
    double left_hz, right_hz;
  } cases[] = {
      {"zeta", 2, 48000, 24001, 440, 660},
      {"alpha", 1, 48000, 48000, 523.25, 523.25},
      {"speech", 1, 22050, 22050 / 2 + 7, 300, 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(bank->stored_channels(c.name), c.channels);
    EXPECT_EQ(bank->stored_rate(c.name), c.rate);
    EXPECT_DOUBLE_EQ(*bank->seconds(c.name), double(c.frames) / c.rate);
    const PcmClip got = bank->clip(c.name);
    ASSERT_EQ(got.channels, c.channels);
    ASSERT_EQ(got.frames, resampled_frames(c.frames, c.rate, kSampleRate));
    // Same tone, same phase: nothing shifted, stretched or lost in level.
    EXPECT_LT(error_db(got, c.left_hz, c.right_hz), -30);
    EXPECT_NEAR(*bank->written_level(c.name), 20 * std::log10(12000 / 32768.0 / std::sqrt(2.0)), 0.05);
  }
  // A clip of three frames keeps its three frames.
  EXPECT_EQ(bank->clip("tiny").frames, 3u);
  // An empty clip exists with no length; an unknown name does not exist.
  EXPECT_DOUBLE_EQ(*bank->seconds("mid"), 0.0);
  EXPECT_FALSE(bank->clip("mid"));
  EXPECT_FALSE(bank->seconds("nothing"));
  EXPECT_FALSE(bank->find("alph"));
}

// Speech leaves exact silence before a stop ("t", "k", "p"): the codec would
// fill it with faint noise, so it comes back as silence. A gap under 2 ms is
// left to the codec.
TEST_F(BankFile, ExactSilenceBetweenSoundsComesBackAsSilence) {
  constexpr int kRate = 22050;
  std::vector<std::int16_t> lr;
  std::uint32_t noise = 1;
  auto add = [&](double seconds, double tone_hz, double noise_amp) {
    for (int i = 0; i < int(seconds * kRate); ++i) {
      noise = noise * 1664525u + 1013904223u;
      const double v = 9000 * std::sin(2 * M_PI * tone_hz * i / kRate) + noise_amp * (double(noise >> 8) / (1 << 24) - 0.5);
      lr.push_back(static_cast<std::int16_t>(std::lround(v)));
      lr.push_back(lr.back());
    }
  };
  add(0.2, 220, 2000);  // a vowel
  add(0.012, 0, 0);     // the closure before a stop
  add(0.03, 0, 20000);  // its burst
  add(0.001, 0, 0);     // too short to keep
  add(0.2, 330, 2000);
  ASSERT_TRUE(write_bank(path_, {{"word", lr, kRate}}));
  auto bank = SoundBank::open(path_);
  ASSERT_TRUE(bank);
  const auto spans = bank->silences("word");
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_NEAR(spans[0].first, 0.2, 1.0 / kRate);
  EXPECT_NEAR(spans[0].second, 0.212, 1.0 / kRate);
  const PcmClip got = bank->clip("word");
  ASSERT_TRUE(got);
  // The whole closure, as heard at 48 kHz.
  double loudest = 0;
  for (std::size_t i = 0; i < got.frames; ++i) loudest = std::max(loudest, std::fabs(double(got.samples[i])));
  int worst = 0;
  for (auto i = std::size_t(std::ceil(spans[0].first * kSampleRate)); i < std::size_t(spans[0].second * kSampleRate); ++i)
    worst = std::max(worst, std::abs(int{got.samples[i]}));
  EXPECT_EQ(worst, 0) << "the closure holds noise " << 20 * std::log10(worst / loudest) << " dB under the peak";
  // The sounds around it are kept.
  double vowel = 0;
  for (std::size_t i = kSampleRate / 20; i < kSampleRate / 7; ++i) vowel += double(got.samples[i]) * got.samples[i];
  EXPECT_NEAR(10 * std::log10(vowel / double(kSampleRate / 7 - kSampleRate / 20)), 20 * std::log10(9000 / std::sqrt(2.0)), 1.0);
}

// Where the line between mono and stereo falls: -60 dB below the clip's peak.
TEST(StoredChannels, MonoOnlyWhenTheChannelsDifferByLessThanAThousandthOfThePeak) {
  const struct {
    std::int16_t peak, left, right;
    int channels;
  } cases[] = {
      {30000, 100, 100, 1},  {30000, 100, 129, 1},  {30000, 100, 131, 2}, {30000, 100, -100, 2},
      {200, 10, 11, 1},      {200, 10, 12, 2},      {0, 0, 0, 1},         {32767, -32768, 32767, 2},
  };
  for (const auto& c : cases) {
    const std::vector<std::int16_t> lr = {c.peak, c.peak, c.left, c.right, 0, 0};
    EXPECT_EQ(stored_channels(lr), c.channels) << c.peak << " " << c.left << " " << c.right;
  }
}

// A bank as the build makes it is no bigger than its channels need, and far
// smaller than its samples.
TEST_F(BankFile, MonoClipsTakeLessSpaceAndEveryClipIsCompressed) {
  const std::size_t frames = 4 * 48000;
  ASSERT_TRUE(write_bank(path_, {{"x", tones(frames, 48000, 440, 330)}}));
  const std::size_t stereo_size = read_all().size();
  ASSERT_TRUE(write_bank(path_, {{"x", tones(frames, 48000, 440, 440)}}));
  const std::size_t mono_size = read_all().size();
  EXPECT_LT(mono_size * 3, stereo_size * 2);
  EXPECT_LT(stereo_size * 10, frames * 4);
}

TEST_F(BankFile, DuplicateNamesAndUnsupportedRatesAreRefused) {
  std::vector<ClipData> clips = sample_clips();
  clips.push_back({"zeta", {0, 0}});
  EXPECT_FALSE(write_bank(path_, clips));
  for (int rate : {0, 7999, 44101, 192000}) {
    EXPECT_FALSE(write_bank(path_, {{"x", tones(100, 48000, 440, 440), rate}})) << rate;
    EXPECT_FALSE(supported_rate(static_cast<std::uint32_t>(rate))) << rate;
  }
  for (int rate : {8000, 11025, 16000, 22050, 24000, 44100, 48000, 96000}) {
    EXPECT_TRUE(supported_rate(static_cast<std::uint32_t>(rate))) << rate;
  }
}

TEST_F(BankFile, AMissingFileOpensAsNothing) { EXPECT_FALSE(SoundBank::open(path_ + ".none")); }

TEST_F(BankFile, DamagedFilesAreRefused) {
  ASSERT_TRUE(write_bank(path_, sample_clips()));
  const std::string good = read_all();
  auto put32 = [](std::string& b, std::size_t at, std::uint32_t v) { std::memcpy(&b[at], &v, sizeof v); };
  auto put64 = [](std::string& b, std::size_t at, std::uint64_t v) { std::memcpy(&b[at], &v, sizeof v); };
  // Entry 0 is "alpha" (sorted): one second of mono at 48 kHz.
  const std::size_t e = sizeof(FileHeader);
  const struct {
    const char* what;
    std::function<void(std::string&)> damage;
  } cases[] = {
      {"truncated", [](std::string& b) { b.resize(b.size() - 100); }},
      {"only half a header", [](std::string& b) { b.resize(20); }},
      {"wrong magic", [](std::string& b) { b[0] = 'X'; }},
      {"older version", [&](std::string& b) { put32(b, 8, 2); }},
      {"count beyond the file", [&](std::string& b) { put32(b, 12, 0xffff); }},
      {"names past the end", [&](std::string& b) { put64(b, 24, b.size()); }},
      {"codec table past the end", [&](std::string& b) { put32(b, 40, 0x10000); }},
      {"codec header past the end", [&](std::string& b) {
         std::uint64_t codecs;
         std::memcpy(&codecs, &b[32], 8);
         put64(b, codecs, b.size() - 10);
       }},
      {"name past the blob", [&](std::string& b) { put32(b, e + 4, 100000); }},
      {"data past the end", [&](std::string& b) { put64(b, e + 8, b.size() - 16); }},
      {"data size past the end", [&](std::string& b) { put64(b, e + 16, b.size()); }},
      {"huge frame count", [&](std::string& b) { put64(b, e + 24, std::uint64_t{1} << 40); }},
      {"no channels", [&](std::string& b) { put32(b, e + 32, 0); }},
      {"three channels", [&](std::string& b) { put32(b, e + 32, 3); }},
      {"no rate", [&](std::string& b) { put32(b, e + 36, 0); }},
      {"a rate with no small ratio to 48 kHz", [&](std::string& b) { put32(b, e + 36, 44101); }},
      {"codec beyond the table", [&](std::string& b) { put32(b, e + 40, 7); }},
      {"silences past the end", [&](std::string& b) { put64(b, e + 48, b.size() - 4), put32(b, e + 56, 1); }},
      {"more silences than frames", [&](std::string& b) { put32(b, e + 56, 48001); }},
      {"a silence past the clip", [&](std::string& b) { put64(b, e + 48, 0), put32(b, e + 56, 1); }},  // the magic
      {"a reserved field set", [&](std::string& b) { put32(b, e + 60, 1); }},
      {"a name twice", [&](std::string& b) {
         put32(b, e + sizeof(IndexEntry), 0);
         put32(b, e + sizeof(IndexEntry) + 4, 5);
       }},
  };
  for (const auto& c : cases) {
    std::string bytes = good;
    c.damage(bytes);
    write_all(bytes);
    EXPECT_FALSE(SoundBank::open(path_)) << c.what;
  }
}

// Audio pages that do not decode (or decode to another clip than the index
// says) play as silence, never as noise or out of bounds.
TEST_F(BankFile, AClipWhoseAudioIsDamagedIsSilent) {
  ASSERT_TRUE(write_bank(path_, sample_clips()));
  const std::string good = read_all();
  IndexEntry alpha;
  std::memcpy(&alpha, &good[sizeof(FileHeader)], sizeof alpha);
  const struct {
    const char* what;
    std::function<void(std::string&)> damage;
  } cases[] = {
      {"garbled", [&](std::string& b) {
         for (std::uint64_t i = 0; i < alpha.data_size; ++i) b[alpha.data_offset + i] = char(i * 7);
       }},
      {"stereo in the index", [&](std::string& b) {
         const std::uint32_t two = 2;
         std::memcpy(&b[sizeof(FileHeader) + 32], &two, 4);
       }},
      {"longer in the index", [&](std::string& b) {
         const std::uint64_t more = alpha.frames + 48000;
         std::memcpy(&b[sizeof(FileHeader) + 24], &more, 8);
       }},
  };
  for (const auto& c : cases) {
    std::string bytes = good;
    c.damage(bytes);
    write_all(bytes);
    auto bank = SoundBank::open(path_);
    ASSERT_TRUE(bank) << c.what;
    EXPECT_FALSE(bank->clip("alpha")) << c.what;
    EXPECT_TRUE(bank->clip("zeta")) << c.what;
  }
}

}  // namespace
}  // namespace tb::bank
