// The bank file: what the writer puts in, the reader gives back; a damaged
// file is refused rather than read out of bounds.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <cstring>
#include <string>

#include "assets/bank/bank_format.hpp"
#include "assets/bank/bank_writer.hpp"
#include "assets/bank/sound_bank.hpp"

namespace tb::bank {
namespace {

class BankFile : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = ::testing::TempDir() + "tb_bank_file_test_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".bank";
  }
  void TearDown() override { std::remove(path_.c_str()); }

  // zeta's channels differ, alpha's are equal, mono's differ only by
  // rounding (one step of 16 bits) under a loud signal.
  static std::vector<ClipData> sample_clips() {
    std::vector<ClipData> clips;
    clips.push_back({"zeta", {1, -1, 2, -2, 3, -3}});
    clips.push_back({"alpha", std::vector<std::int16_t>(2 * 48000, 7)});
    clips.push_back({"mid", {}});
    clips.push_back({"mono", {20000, 20001, -20000, -20000, 5, 5, -7, -8}});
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

TEST_F(BankFile, WhatIsWrittenIsReadBack) {
  ASSERT_TRUE(write_bank(path_, sample_clips()));
  auto bank = SoundBank::open(path_);
  ASSERT_TRUE(bank);
  EXPECT_EQ(bank->size(), 4u);
  const PcmClip z = bank->clip("zeta");
  ASSERT_EQ(z.frames, 3u);
  EXPECT_EQ(z.channels, 2);
  EXPECT_EQ(z.samples[0], 1);
  EXPECT_EQ(z.samples[1], -1);
  EXPECT_EQ(z.samples[5], -3);
  EXPECT_DOUBLE_EQ(*bank->seconds("alpha"), 1.0);
  const PcmClip a = bank->clip("alpha");
  ASSERT_EQ(a.frames, 48000u);
  EXPECT_EQ(a.channels, 1);
  EXPECT_EQ(a.samples[48000 - 1], 7);
  const PcmClip m = bank->clip("mono");
  ASSERT_EQ(m.frames, 4u);
  ASSERT_EQ(m.channels, 1);
  const std::int16_t want[] = {20000, -20000, 5, -7};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(m.samples[i], want[i], 1) << i;
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a.samples) % 64, 0u);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(m.samples) % 64, 0u);
  // An empty clip exists with no length; an unknown name does not exist.
  EXPECT_DOUBLE_EQ(*bank->seconds("mid"), 0.0);
  EXPECT_FALSE(bank->clip("mid"));
  EXPECT_FALSE(bank->seconds("nothing"));
  EXPECT_FALSE(bank->clip("alph"));
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(z.samples) % 64, 0u);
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

// A bank as the build makes it is no bigger than its channels need.
TEST_F(BankFile, MonoClipsTakeHalfTheSpace) {
  std::vector<ClipData> stereo = {{"x", std::vector<std::int16_t>(2 * 4800)}};
  for (std::size_t i = 0; i < stereo[0].samples.size(); ++i) stereo[0].samples[i] = std::int16_t(i % 2 ? 900 : -900);
  std::vector<ClipData> mono = {{"x", std::vector<std::int16_t>(2 * 4800, 900)}};
  ASSERT_TRUE(write_bank(path_, stereo));
  const std::size_t stereo_size = read_all().size();
  ASSERT_TRUE(write_bank(path_, mono));
  const std::size_t mono_size = read_all().size();
  EXPECT_EQ(stereo_size - mono_size, 4800u * 2);
}

TEST_F(BankFile, DuplicateNamesAreRefused) {
  std::vector<ClipData> clips = sample_clips();
  clips.push_back({"zeta", {0, 0}});
  EXPECT_FALSE(write_bank(path_, clips));
}

TEST_F(BankFile, AMissingFileOpensAsNothing) { EXPECT_FALSE(SoundBank::open(path_ + ".none")); }

TEST_F(BankFile, DamagedFilesAreRefused) {
  ASSERT_TRUE(write_bank(path_, sample_clips()));
  const std::string good = read_all();
  auto put64 = [](std::string& b, std::size_t at, std::uint64_t v) { std::memcpy(&b[at], &v, sizeof v); };
  const std::size_t first_entry = sizeof(FileHeader);
  const struct {
    const char* what;
    std::function<void(std::string&)> damage;
  } cases[] = {
      {"truncated", [](std::string& b) { b.resize(b.size() - 100); }},
      {"only half a header", [](std::string& b) { b.resize(20); }},
      {"wrong magic", [](std::string& b) { b[0] = 'X'; }},
      {"data past the end", [&](std::string& b) { put64(b, first_entry + 8, b.size() - 64); }},
      {"misaligned data", [&](std::string& b) { put64(b, first_entry + 8, 65); }},
      {"huge frame count", [&](std::string& b) { put64(b, first_entry + 16, std::uint64_t{1} << 60); }},
      {"name past the blob", [&](std::string& b) { b[first_entry + 4] = 100; }},
      {"count beyond the file", [](std::string& b) { b[12] = char(0xff); b[13] = char(0xff); }},
      {"no channels", [&](std::string& b) { b[first_entry + 24] = 0; }},
      {"three channels", [&](std::string& b) { b[first_entry + 24] = 3; }},
      {"mono made stereo past the end",
       [&](std::string& b) {
         // alpha (the first entry, one second of mono) read as stereo runs off the end.
         b[first_entry + 24] = 2;
       }},
      {"older version", [](std::string& b) { b[8] = 1; }},
  };
  for (const auto& c : cases) {
    std::string bytes = good;
    c.damage(bytes);
    write_all(bytes);
    EXPECT_FALSE(SoundBank::open(path_)) << c.what;
  }
}

}  // namespace
}  // namespace tb::bank
