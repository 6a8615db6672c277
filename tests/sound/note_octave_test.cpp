// Every note sample sounds the note its name stands for, in the right octave.
// The tuning test measures near the pitch it expects and cannot tell an
// octave apart, so this looks at the spectrum: the partials of the expected
// fundamental must be there, and nothing must sit halfway between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <string>

#include "assets/sound/dsp.hpp"
#include "keyboard/voice_table.hpp"
#include "tests/sound/bank_fixture.hpp"

namespace tb::sound {
namespace {

using keyboard::Note;
using keyboard::NotePath;
using keyboard::Sharp;
using testing::mono_clip;

// Do to Si, then high Do to La; the sharps from Do# to high Sol#.
constexpr int kNaturalMidi[13] = {60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79, 81};
constexpr int kSharpMidi[9] = {61, 63, 66, 68, 70, 73, 75, 78, 80};

// Strongest Hann-windowed spectral power within 1.5% of hz.
double band_power(const std::vector<float>& x, std::size_t from, std::size_t len, double hz) {
  double best = 0;
  for (int k = -2; k <= 2; ++k) {
    const double f = hz * (1 + 0.0075 * k);
    const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi * f / kRate);
    std::complex<double> phasor = 1, sum = 0;
    for (std::size_t i = 0; i < len; ++i) {
      const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(len));
      sum += double(x[from + i]) * w * phasor;
      phasor *= turn;
    }
    best = std::max(best, std::norm(sum));
  }
  return best;
}

// Shares of the partials' power. Rendered notes keep at least a tenth of it in
// their odd partials and a thousandth between partials; a note an octave off
// has next to nothing in the one or a third or more in the other.
constexpr double kMinOdd = 0.03, kMaxBetween = 0.05;

struct Spectrum {
  double harmonics = 0, odd = 0, between = 0;
};

Spectrum spectrum_at(const std::vector<float>& x, double f0) {
  const std::size_t from = kRate / 8, len = kRate / 4;
  Spectrum s;
  for (int k = 1; k <= 8; ++k) {
    if (k * f0 > 9000) break;
    const double p = band_power(x, from, len, k * f0);
    s.harmonics += p;
    if (k % 2) s.odd += p;
    s.between += band_power(x, from, len, (k - 0.5) * f0);
  }
  return s;
}

// Each sample with the pitch its lookups give it; two lookups that want
// different pitches of one sample are a fault of the table.
std::map<std::string_view, int> expected_pitches() {
  std::map<std::string_view, int> want;
  auto expect = [&](std::string_view name, int midi, const std::string& where) {
    if (name.empty()) return;
    const auto [it, fresh] = want.emplace(name, midi);
    EXPECT_TRUE(fresh || it->second == midi) << name << " is wanted at " << it->second << " and at " << midi
                                             << " (" << where << ")";
  };
  for (int voice = 1; voice <= keyboard::kVoiceCount; ++voice) {
    for (int n = 0; n < keyboard::kNoteCount; ++n) {
      const Note note = static_cast<Note>(n);
      const std::string where = "voice " + std::to_string(voice) + " note " + std::to_string(n);
      expect(keyboard::natural_sample(voice, note, NotePath::touch_key), kNaturalMidi[n], where + " touch");
      expect(keyboard::natural_sample(voice, note, NotePath::letter_key), kNaturalMidi[n], where + " letter");
      expect(keyboard::natural_sample(voice, note, NotePath::key_code), kNaturalMidi[n], where + " key code");
    }
    for (int s = 0; s < keyboard::kSharpCount; ++s)
      expect(keyboard::sharp_sample(voice, static_cast<Sharp>(s)), kSharpMidi[s],
             "voice " + std::to_string(voice) + " sharp " + std::to_string(s));
  }
  return want;
}

TEST(NoteOctaves, EverySampleSoundsItsNoteInItsOctave) {
  const std::map<std::string_view, int> want = expected_pitches();
  ASSERT_EQ(want.size(), keyboard::all_samples().size());
  for (const auto& [name, midi] : want) {
    const std::vector<float> x = mono_clip(name);
    ASSERT_GE(x.size(), std::size_t(kRate / 2)) << name;
    const Spectrum s = spectrum_at(x, 440.0 * std::pow(2.0, (midi - 69) / 12.0));
    ASSERT_GT(s.harmonics, 0) << name;
    // An octave low puts partials halfway between the expected ones.
    EXPECT_LT(s.between, kMaxBetween * s.harmonics) << name << " sounds below key " << midi;
    // An octave high leaves the odd partials of the expected pitch empty.
    EXPECT_GT(s.odd, kMinOdd * s.harmonics) << name << " sounds above key " << midi;
  }
}

TEST(NoteOctaves, TheSpectrumCheckTellsAnOctaveApart) {
  // A plucked-string tone with falling partials, at A3, A4 and A5.
  auto tone = [](double hz) {
    std::vector<float> x(kRate);
    for (std::size_t i = 0; i < x.size(); ++i)
      for (int k = 1; k <= 6; ++k)
        x[i] += static_cast<float>(std::sin(2 * std::numbers::pi * k * hz * double(i) / kRate) / k);
    return x;
  };
  const Spectrum right = spectrum_at(tone(440), 440), low = spectrum_at(tone(220), 440),
                 high = spectrum_at(tone(880), 440);
  EXPECT_LT(right.between, kMaxBetween * right.harmonics);
  EXPECT_GT(right.odd, kMinOdd * right.harmonics);
  EXPECT_GT(low.between, kMaxBetween * low.harmonics);
  EXPECT_LT(high.odd, kMinOdd * high.harmonics);
}

}  // namespace
}  // namespace tb::sound
