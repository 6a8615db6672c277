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

  static std::vector<ClipData> sample_clips() {
    std::vector<ClipData> clips;
    clips.push_back({"zeta", {1, -1, 2, -2, 3, -3}});
    clips.push_back({"alpha", std::vector<std::int16_t>(2 * 48000, 7)});
    clips.push_back({"mid", {}});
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
  EXPECT_EQ(bank->size(), 3u);
  const PcmClip z = bank->clip("zeta");
  ASSERT_EQ(z.frames, 3u);
  EXPECT_EQ(z.samples[0], 1);
  EXPECT_EQ(z.samples[5], -3);
  EXPECT_DOUBLE_EQ(*bank->seconds("alpha"), 1.0);
  EXPECT_EQ(bank->clip("alpha").samples[2 * 48000 - 1], 7);
  // An empty clip exists with no length; an unknown name does not exist.
  EXPECT_DOUBLE_EQ(*bank->seconds("mid"), 0.0);
  EXPECT_FALSE(bank->clip("mid"));
  EXPECT_FALSE(bank->seconds("nothing"));
  EXPECT_FALSE(bank->clip("alph"));
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(z.samples) % 64, 0u);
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
