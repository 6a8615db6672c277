// What the codec does to the real bank: every clip decodes at the length it
// was written with and at its level. (Loop seams of the decoded loops are
// checked with the loops themselves, in loops_test.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/bank/resample.hpp"
#include "tests/sound/bank_fixture.hpp"

namespace tb::sound {
namespace {

using testing::generated_bank;

TEST(BankCodec, EveryClipDecodesAtItsWrittenLengthAndLevel) {
  const bank::SoundBank& b = generated_bank();
  ASSERT_GT(b.size(), 0u);
  for (std::string_view name : b.names()) {
    SCOPED_TRACE(std::string(name));
    const std::uint32_t rate = *b.stored_rate(name);
    const auto written = static_cast<std::size_t>(std::lround(*b.seconds(name) * rate));
    const PcmClip c = b.clip(name);
    ASSERT_TRUE(c);
    EXPECT_EQ(c.channels, *b.stored_channels(name));
    EXPECT_EQ(c.frames, bank::resampled_frames(written, rate, kSampleRate));
    double sum = 0;
    const std::size_t values = c.frames * std::size_t(c.channels);
    for (std::size_t i = 0; i < values; ++i) sum += double(c.samples[i]) * c.samples[i];
    const double level = 10 * std::log10(sum / double(values) / (32768.0 * 32768.0));
    EXPECT_NEAR(level, *b.written_level(name), 0.5);
  }
}

// Speech leaves exact silence before its stops, and quiet strokes round to
// it: wherever a clip was written silent for 2 ms or more, a listener hears
// silence, not the codec's faint noise.
TEST(BankCodec, ExactSilenceInAClipIsHeardAsSilence) {
  const bank::SoundBank& b = generated_bank();
  int prompts_with_gaps = 0;
  for (int i = 0; i < animals::kGuessClips; ++i) prompts_with_gaps += !b.silences(animals::guess_clip(i)).empty();
  // Every prompt has such a gap somewhere (between words, before a stop).
  EXPECT_EQ(prompts_with_gaps, animals::kGuessClips);
  for (std::string_view name : b.names()) {
    const auto spans = b.silences(name);
    const PcmClip c = b.clip(name);
    ASSERT_TRUE(c) << name;
    for (const auto& [from, to] : spans) {
      int loudest = 0;
      const auto first = static_cast<std::size_t>(std::ceil(from * kSampleRate));
      const auto last = std::min(c.frames, static_cast<std::size_t>(to * kSampleRate));
      for (std::size_t i = first * std::size_t(c.channels); i < last * std::size_t(c.channels); ++i)
        loudest = std::max(loudest, std::abs(int{c.samples[i]}));
      EXPECT_EQ(loudest, 0) << name << " from " << from << " s to " << to << " s";
    }
  }
}

// Goertzel: the amplitude of one frequency in a mono signal.
double amplitude_at(const std::vector<std::int16_t>& x, double hz, double rate) {
  const double w = 2 * M_PI * hz / rate;
  double s1 = 0, s2 = 0;
  for (std::int16_t v : x) {
    const double s = v + 2 * std::cos(w) * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  const double re = s1 - s2 * std::cos(w), im = s2 * std::sin(w);
  return 2 * std::sqrt(re * re + im * im) / double(x.size());
}

// Speech is stored at 22.05 kHz and heard at 48 kHz: tones keep their pitch
// and level through the whole voice band, and the conversion adds no images
// (the mirror of each tone about the old rate) a listener could hear.
TEST(Resample, TonesKeepPitchAndLevelWithoutImages) {
  constexpr std::uint32_t from = 22050, to = 48000;
  const std::size_t frames = 22050;
  for (double hz : {100.0, 1000.0, 4000.0, 8000.0, 9500.0}) {
    std::vector<std::int16_t> in(frames);
    for (std::size_t i = 0; i < frames; ++i) in[i] = std::int16_t(std::lround(10000 * std::sin(2 * M_PI * hz * i / from)));
    const std::vector<std::int16_t> out = bank::resample(in.data(), frames, 1, from, to);
    ASSERT_EQ(out.size(), bank::resampled_frames(frames, from, to)) << hz;
    // Away from the ends, where the filter sees zeros beyond the clip.
    const std::vector<std::int16_t> middle(out.begin() + 4800, out.end() - 4800);
    EXPECT_NEAR(20 * std::log10(amplitude_at(middle, hz, to) / 10000), 0.0, 0.1) << hz;
    EXPECT_LT(20 * std::log10(amplitude_at(middle, from - hz, to) / 10000 + 1e-12), -60) << hz;
  }
  // A level stays that level, and a clip at the device's rate is kept as it is.
  const std::vector<std::int16_t> dc(1000, 1234);
  const std::vector<std::int16_t> up = bank::resample(dc.data(), 500, 2, 24000, 48000);
  EXPECT_EQ(up.size(), 2000u);
  EXPECT_NEAR(up[1000], 1234, 1);
  EXPECT_EQ(bank::resample(dc.data(), 1000, 1, 48000, 48000), dc);
}

}  // namespace
}  // namespace tb::sound
