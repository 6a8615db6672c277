/*
 * Computes animal calls and a whoosh from formulas, without recorded samples. The cow, sheep and
 * monkey functions fill a VoiceShape with curves for pitch, loudness and formants over time, and
 * sing() turns it into sound by summing harmonics. The chick and the whoosh write their samples
 * directly. Noise comes from generators with fixed seeds, so repeated calls in one build give the
 * same sound.
 */
#include "assets/sound/synth_voices.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>

namespace tb::sound {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

struct Formant {
  double hz, width, gain;
};
using Formants = std::array<Formant, 3>;

// Clamping x lets callers pass a plain time ramp: before it starts the result is a, and after it
// ends b.
Formants blend(const Formants& a, const Formants& b, double x) {
  x = std::clamp(x, 0.0, 1.0);
  Formants out{};
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = {a[i].hz + (b[i].hz - a[i].hz) * x, a[i].width + (b[i].width - a[i].width) * x,
              a[i].gain + (b[i].gain - a[i].gain) * x};
  return out;
}

double smooth(double x) {
  x = std::clamp(x, 0.0, 1.0);
  // The slope is zero at both ends, so fades start and stop without a corner; 0.25 gives about
  // 0.156.
  return x * x * (3 - 2 * x);
}

// Attack, hold and release in seconds, as a gain for time t.
double envelope(double t, double attack, double length, double release) {
  if (t < 0 || t > length) return 0;
  if (t < attack) return smooth(t / attack);
  if (t > length - release) return smooth((length - t) / release);
  return 1;
}

// The curves take seconds from the start of the sound. sing() calls all three, so each must be
// set.
struct VoiceShape {
  double seconds;
  std::function<double(double)> f0;
  std::function<double(double)> amp;
  std::function<Formants(double)> formants;
  double breath = 0;   // share of noise in the source
  double jitter = 0;   // random pitch wobble, a fraction of f0
};

// A voice: harmonics of f0 weighted by the formants' resonance curves.
Sound sing(const VoiceShape& v, unsigned seed) {
  const auto frames = static_cast<std::size_t>(v.seconds * kRate);
  Sound out = silence(frames);
  std::mt19937 rng(seed);
  std::normal_distribution<double> noise(0.0, 1.0);
  constexpr int kMaxHarmonics = 80;
  std::array<double, kMaxHarmonics> weight{};
  double phase = 0, wobble = 0, noise_lp = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = double(i) / kRate;
    // Harmonic weights are refreshed only once per 64 frames to save work, while pitch and
    // loudness are evaluated for each frame.
    if (i % 64 == 0) {
      // Smoothing the noise makes the pitch drift instead of jumping at each refresh.
      wobble = 0.9 * wobble + 0.1 * noise(rng);
      const double f = v.f0(t);
      const Formants fm = v.formants(t);
      for (int k = 1; k <= kMaxHarmonics; ++k) {
        const double hz = k * f;
        double w = 0;
        // Harmonics from 9000 Hz up get no weight: at 320 Hz the 28th (8960) still sounds and the
        // 29th (9280) does not.
        if (hz < 9000)
          for (const Formant& r : fm) {
            // At half the width from the centre d is 1 and the formant gives half its gain, as at
            // 690 Hz for a centre of 620 and a width of 140.
            const double d = (hz - r.hz) / (0.5 * r.width);
            w += r.gain / (1 + d * d);
          }
        weight[static_cast<std::size_t>(k - 1)] = w / std::sqrt(double(k));
      }
    }
    const double f = v.f0(t) * (1 + v.jitter * wobble);
    // Phase is accumulated in cycles, so a changing pitch does not break the waveform. Dropping
    // whole cycles is inaudible because each harmonic is an integer multiple.
    phase += f / kRate;
    phase -= std::floor(phase);
    double s = 0;
    for (int k = 1; k <= kMaxHarmonics; ++k) {
      const double w = weight[static_cast<std::size_t>(k - 1)];
      if (w > 1e-4) s += w * std::sin(kTau * k * phase);
    }
    noise_lp = 0.7 * noise_lp + 0.3 * noise(rng);
    s = s * (1 - v.breath) + v.breath * noise_lp * 0.5;
    const float value = static_cast<float>(0.2 * s * v.amp(t));
    out.lr[2 * i] = value;
    out.lr[2 * i + 1] = value;
  }
  return out;
}

}  // namespace

Sound cow_moo() {
  const Formants hum{{{260, 90, 1.0}, {800, 200, 0.08}, {2400, 300, 0.02}}};
  const Formants open{{{620, 140, 1.0}, {1050, 200, 0.6}, {2500, 300, 0.15}}};
  const Formants close{{{380, 110, 1.0}, {850, 160, 0.3}, {2400, 300, 0.05}}};
  VoiceShape v;
  v.seconds = 1.35;
  // Pitch starts at 92 Hz, reaches about 124 near 0.6 s and sinks to 80 at 1.2 s.
  v.f0 = [](double t) { return 92 + 38 * std::sin(std::numbers::pi * std::min(t / 1.2, 1.0)) - 10 * t; };
  v.amp = [](double t) { return envelope(t, 0.18, 1.35, 0.35); };
  // The mouth opens from 0.1 to 0.45 s, stays open until 0.8 and closes by 1.2. Both branches give
  // the open shape at 0.45, so the switch makes no jump.
  v.formants = [=](double t) { return t < 0.45 ? blend(hum, open, (t - 0.1) / 0.35) : blend(open, close, (t - 0.8) / 0.4); };
  v.breath = 0.06;
  v.jitter = 0.01;
  return sing(v, 11);
}

Sound sheep_baa() {
  const Formants m{{{300, 90, 1.0}, {1200, 200, 0.05}, {2500, 300, 0.02}}};
  const Formants eh{{{620, 130, 1.0}, {1850, 220, 0.7}, {2650, 300, 0.35}}};
  VoiceShape v;
  v.seconds = 1.0;
  // The bleat's quaver: pitch and loudness shake about nine times a second.
  v.f0 = [](double t) { return 320 * (1 + 0.05 * std::sin(kTau * 9 * t)) * (1 - 0.08 * t); };
  // The shake swings loudness between 0.3 and 1 of the envelope, in step with the pitch, so the
  // highest moments are also the loudest.
  v.amp = [](double t) { return envelope(t, 0.06, 1.0, 0.25) * (0.65 + 0.35 * std::sin(kTau * 9 * t)); };
  v.formants = [=](double t) { return blend(m, eh, (t - 0.03) / 0.1); };
  v.breath = 0.12;
  v.jitter = 0.02;
  return sing(v, 23);
}

Sound monkey_hoots() {
  const Formants oo{{{380, 110, 1.0}, {850, 160, 0.35}, {2400, 300, 0.05}}};
  const Formants ah{{{850, 150, 1.0}, {1350, 200, 0.7}, {2600, 300, 0.2}}};
  constexpr double kCall = 0.26;
  VoiceShape v;
  v.seconds = 1.25;
  // Four calls, each a quick rising hoot, the last two opening to "ah".
  v.f0 = [](double t) {
    // The cap keeps times from 1.04 s on in the fourth call, whose envelope has already ended, so
    // the tail is silent. The starting pitches are 380, 440, 500 and 560 Hz.
    const int call = std::min(3, static_cast<int>(t / kCall));
    const double x = (t - call * kCall) / kCall;
    return (380 + 60 * call) * (1 + 0.8 * smooth(x * 1.4));
  };
  v.amp = [](double t) {
    const int call = std::min(3, static_cast<int>(t / kCall));
    return envelope(t - call * kCall, 0.03, kCall * 0.85, 0.06) * (call == 3 ? 1.0 : 0.85);
  };
  v.formants = [=](double t) { return t < 2 * kCall ? oo : blend(oo, ah, (t - 2 * kCall) / 0.08); };
  v.breath = 0.1;
  v.jitter = 0.02;
  return sing(v, 37);
}

Sound monkey_screech() {
  const Formants ee{{{900, 250, 0.6}, {2600, 400, 1.0}, {3400, 500, 0.5}}};
  constexpr double kCall = 0.3;
  VoiceShape v;
  v.seconds = 1.1;
  v.f0 = [](double t) {
    const double x = std::fmod(t, kCall) / kCall;
    return 1050 + 450 * std::sin(std::numbers::pi * x);
  };
  v.amp = [](double t) {
    const int call = static_cast<int>(t / kCall);
    // Calls start at 0, 0.3 and 0.6 s and last 0.24 s each; from 0.9 s to the end there is
    // silence.
    return call > 2 ? 0.0 : envelope(t - call * kCall, 0.02, kCall * 0.8, 0.05);
  };
  v.formants = [=](double) { return ee; };
  v.breath = 0.25;
  v.jitter = 0.04;
  return sing(v, 41);
}

Sound chick_cheeps() {
  const auto frames = static_cast<std::size_t>(1.0 * kRate);
  Sound out = silence(frames);
  struct Cheep {
    double at, from_hz, to_hz, length;
  };
  constexpr Cheep kCheeps[] = {{0.0, 4300, 2900, 0.09}, {0.2, 4500, 3000, 0.085}, {0.42, 4200, 2800, 0.1},
                               {0.7, 4600, 3100, 0.08}};
  for (const Cheep& c : kCheeps) {
    double phase = 0;
    const auto start = static_cast<std::size_t>(c.at * kRate);
    const auto n = static_cast<std::size_t>(c.length * kRate);
    for (std::size_t i = 0; i < n && start + i < frames; ++i) {
      const double x = double(i) / double(n);
      // The square root makes the pitch fall fastest at the start: the first cheep is halfway
      // down, at 3600 Hz, after a quarter of its length.
      const double hz = c.from_hz + (c.to_hz - c.from_hz) * std::sqrt(x);
      phase += hz / kRate;
      // The exponent moves the loudness peak forward to about a third of the cheep, giving a quick
      // onset and a longer fade.
      const double env = std::sin(std::numbers::pi * std::pow(x, 0.6));
      const double s = env * (std::sin(kTau * phase) + 0.2 * std::sin(2 * kTau * phase));
      out.lr[2 * (start + i)] += static_cast<float>(0.5 * s);
      out.lr[2 * (start + i) + 1] += static_cast<float>(0.5 * s);
    }
  }
  return out;
}

Sound whoosh() {
  const auto frames = static_cast<std::size_t>(0.9 * kRate);
  Sound out = silence(frames);
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> white(-1.0, 1.0);
  double low = 0, band = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double x = double(i) / double(frames);
    // A state-variable band-pass sweeping up and back as the logo flies past.
    const double centre = 300 + 2600 * std::sin(std::numbers::pi * std::min(1.0, x * 1.3));
    const double f = 2 * std::sin(std::numbers::pi * centre / kRate);
    const double q = 0.35;
    // The three filter outputs must be updated in this order: high uses the previous low and band,
    // then band uses the new high, and low the new band. A smaller q gives a narrower, more
    // ringing band.
    const double high = white(rng) - low - q * band;
    band += f * high;
    low += f * band;
    const double env = std::pow(std::sin(std::numbers::pi * x), 2.0);
    const double s = 0.6 * band * env;
    // The gains cross over so the sound moves from left to right: a quarter of the way in, left
    // gets 0.75 and right 0.25.
    out.lr[2 * i] = static_cast<float>(s * (1 - x));
    out.lr[2 * i + 1] = static_cast<float>(s * x);
  }
  return out;
}

}  // namespace tb::sound
