/*
 * Turns rendered clips into numbers: level, loudness, pitch, phase cancellation, offset, onset and
 * the roughness of joins. All of it is stateless; clips first become float samples, either mixed
 * to one vector or kept apart as Channels, and the measures read those. Both loudness figures
 * share one path, which filters each channel, takes block powers and then gates them or picks the
 * largest. The pitch and partial measures share a windowed transform evaluated at a single
 * frequency. Silence and empty input mostly end in a floor or zero instead of a division by zero.
 */
#include "assets/sound/analysis.hpp"

#include <algorithm>
#include <cmath>
#include <complex>

namespace tb::sound {

double midi_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

double cents_between(double hz, double reference_hz) { return 1200.0 * std::log2(hz / reference_hz); }

// Any channel count other than 1 is read as interleaved pairs. The divisor 65534 is twice 32767,
// so it averages and scales in one step; a sample of -32768 lands just below -1.
std::vector<float> to_mono(const PcmClip& clip) {
  std::vector<float> out(clip.frames);
  const std::int16_t* s = clip.samples;
  if (clip.channels == 1)
    for (std::size_t i = 0; i < clip.frames; ++i) out[i] = float(s[i]) / 32767.0f;
  else
    for (std::size_t i = 0; i < clip.frames; ++i) out[i] = (float(s[2 * i]) + float(s[2 * i + 1])) / 65534.0f;
  return out;
}

std::vector<float> to_mono(const std::vector<float>& lr) {
  std::vector<float> out(lr.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = 0.5f * (lr[2 * i] + lr[2 * i + 1]);
  return out;
}

double clip_rms(const PcmClip& clip, std::size_t from, std::size_t len) {
  // SIZE_MAX stands for "to the end" and is tested before adding, since from + len would wrap
  // round. Both are in frames; the loop below scales them by the channel count.
  const std::size_t end = std::min(clip.frames, len == SIZE_MAX ? clip.frames : from + len);
  if (from >= end) return 0;
  const std::size_t ch = clip.channels == 1 ? 1 : 2;
  double sum = 0;
  for (std::size_t i = ch * from; i < ch * end; ++i) sum += double(clip.samples[i]) * clip.samples[i];
  return std::sqrt(sum / double(ch * (end - from))) / 32768.0;
}

double rms_of(const std::vector<float>& x, std::size_t from, std::size_t len) {
  const std::size_t end = len == SIZE_MAX ? x.size() : std::min(x.size(), from + len);
  if (from >= end) return 0;
  double sum = 0;
  for (std::size_t i = from; i < end; ++i) sum += double(x[i]) * x[i];
  return std::sqrt(sum / double(end - from));
}

double peak_of(const std::vector<float>& x) {
  double p = 0;
  for (float v : x) p = std::max(p, double(std::fabs(v)));
  return p;
}

// The floor keeps silence finite: an amplitude of 0 reads as -240 dB.
double to_db(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-12)); }

double seam_roughness(const std::vector<float>& loop) {
  const std::size_t n = loop.size();
  constexpr std::size_t kWindow = 32;
  // Below 256 samples there are too few windows to compare against, so the loop counts as smooth.
  // From there on at least six windows exist and the percentile index is valid.
  if (n < 8 * kWindow) return 0;
  // Second difference: a click or a step shows, a steady tone hardly does.
  auto edge = [&](std::size_t i) {
    const double a = loop[(i + n - 1) % n], b = loop[i % n], c = loop[(i + 1) % n];
    return (a - 2 * b + c) * (a - 2 * b + c);
  };
  auto window = [&](std::size_t centre) {
    double e = 0;
    // Adding n before subtracting keeps the unsigned index from going below zero at centre 0,
    // where the window covers the last 32 and first 32 samples; edge() wraps it back.
    for (std::size_t k = 0; k < 2 * kWindow; ++k) e += edge(centre + n - kWindow + k);
    return e;
  };
  std::vector<double> windows;
  for (std::size_t c = kWindow; c + kWindow < n; c += kWindow) windows.push_back(window(c));
  std::sort(windows.begin(), windows.end());
  // With 100 windows or fewer this index is the last one, so the seam is held against the roughest
  // window; beyond that a few outliers are left out.
  const double p99 = windows[windows.size() * 99 / 100];
  const double seam = window(0);
  // A loop that is silent almost throughout leaves nothing to divide by, so any energy at the seam
  // reports as a huge ratio.
  if (p99 <= 0) return seam > 0 ? 1e9 : 0;
  return seam / p99;
}

}  // namespace tb::sound

namespace tb::sound {

Channels channels_of(const PcmClip& clip, int rate) {
  Channels c;
  c.rate = rate;
  const std::size_t n = clip.channels == 1 ? 1 : 2;
  c.ch.assign(n, std::vector<float>(clip.frames));
  for (std::size_t i = 0; i < clip.frames; ++i)
    for (std::size_t k = 0; k < n; ++k) c.ch[k][i] = float(clip.samples[n * i + k]) / 32768.0f;
  return c;
}

std::vector<float> mono_sum(const Channels& c) {
  if (c.ch.size() == 1) return c.ch.front();
  std::vector<float> out(c.frames());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = 0.5f * (c.ch[0][i] + c.ch[1][i]);
  return out;
}

namespace {

// Coefficients are already divided by a0, and the a terms are subtracted. Each run starts from
// zero history, so channels don't affect each other.
struct Biquad {
  double b0, b1, b2, a1, a2;
  std::vector<double> run(const std::vector<float>& x) const {
    std::vector<double> y(x.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
      const double v = b0 * x[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1;
      x1 = x[i];
      y2 = y1;
      y1 = v;
      y[i] = v;
    }
    return y;
  }
};

// Audio EQ cookbook high shelf (shelf slope 1) and high pass.
Biquad cookbook_high_shelf(double hz, double gain_db, int rate) {
  // A is the square root of the shelf's amplitude gain, hence 40 and not 20: 4 dB gives A = 1.259,
  // and the top of the spectrum is raised by A squared, 1.585.
  const double A = std::pow(10.0, gain_db / 40), w = 2 * 3.141592653589793 * hz / rate;
  const double cw = std::cos(w), alpha = std::sin(w) / 2 * std::sqrt(2.0);
  const double a0 = (A + 1) - (A - 1) * cw + 2 * std::sqrt(A) * alpha;
  return {A * ((A + 1) + (A - 1) * cw + 2 * std::sqrt(A) * alpha) / a0, -2 * A * ((A - 1) + (A + 1) * cw) / a0,
          A * ((A + 1) + (A - 1) * cw - 2 * std::sqrt(A) * alpha) / a0, 2 * ((A - 1) - (A + 1) * cw) / a0,
          ((A + 1) - (A - 1) * cw - 2 * std::sqrt(A) * alpha) / a0};
}

Biquad cookbook_high_pass(double hz, double q, int rate) {
  const double w = 2 * 3.141592653589793 * hz / rate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
  const double a0 = 1 + alpha;
  return {(1 + cw) / 2 / a0, -(1 + cw) / a0, (1 + cw) / 2 / a0, -2 * cw / a0, (1 - alpha) / a0};
}

// Mean square of the K-weighted signal summed over channels (a mono clip
// twice), in 400 ms blocks every 100 ms.
std::vector<double> block_powers(const Channels& c) {
  const Biquad shelf = cookbook_high_shelf(1500, 4, c.rate), hp = cookbook_high_pass(38, 0.5, c.rate);
  const auto block = static_cast<std::size_t>(0.4 * c.rate), hop = static_cast<std::size_t>(0.1 * c.rate);
  const std::size_t n = c.frames();
  // At 48000 Hz a block is 19200 frames and a hop 4800, so one second gives 1 + 28800 / 4800 = 7
  // blocks. There is at least one block, which momentary_max_loudness relies on; a tail shorter
  // than a hop is not measured.
  const std::size_t blocks = n <= block ? 1 : 1 + (n - block) / hop;
  std::vector<double> power(blocks, 0.0);
  for (const std::vector<float>& ch : c.ch) {
    std::vector<float> pre(ch.size());
    const std::vector<double> s = shelf.run(ch);
    for (std::size_t i = 0; i < s.size(); ++i) pre[i] = static_cast<float>(s[i]);
    const std::vector<double> y = hp.run(pre);
    const double weight = c.ch.size() == 1 ? 2.0 : 1.0;
    for (std::size_t b = 0; b < blocks; ++b) {
      double sum = 0;
      for (std::size_t i = b * hop; i < std::min(n, b * hop + block); ++i) sum += y[i] * y[i];
      // Dividing by the full block length, even when fewer frames were summed, is what pads a
      // short clip with silence.
      power[b] += weight * sum / double(block);
    }
  }
  return power;
}

double lufs(double power) { return -0.691 + 10 * std::log10(std::max(power, 1e-20)); }

}  // namespace

double integrated_loudness(const Channels& c) {
  const std::vector<double> p = block_powers(c);
  auto gated_mean = [&](double floor_lufs) {
    double sum = 0;
    int n = 0;
    for (double v : p)
      if (lufs(v) > floor_lufs) {
        sum += v;
        ++n;
      }
    return n ? sum / n : 0.0;
  };
  const double ungated = gated_mean(-70);
  // The gates compare loudness but average power. With equal numbers of blocks at -20 and -40 LUFS
  // the ungated mean is about -23, the gate falls at -33, and the result is -20. If no block
  // passes, the mean is 0 and lufs() returns its floor, about -200.7.
  return lufs(gated_mean(std::max(-70.0, lufs(ungated) - 10)));
}

double momentary_max_loudness(const Channels& c) {
  const std::vector<double> p = block_powers(c);
  return lufs(*std::max_element(p.begin(), p.end()));
}

namespace {

// |sum of w[i] e^(-i 2 pi hz i / rate)| for an already windowed segment.
double magnitude_at(const std::vector<double>& w, int rate, double hz) {
  // Turning a phasor by a fixed step gives the spectrum at any frequency, not just at transform
  // bins, which the cent-sized steps of partial_hz need.
  const std::complex<double> turn = std::polar(1.0, -2 * 3.141592653589793 * hz / rate);
  std::complex<double> phasor = 1, sum = 0;
  for (double v : w) {
    sum += v * phasor;
    phasor *= turn;
  }
  return std::abs(sum);
}

// The caller must make sure from + len stays within x.
std::vector<double> hann_segment(const std::vector<float>& x, std::size_t from, std::size_t len) {
  std::vector<double> w(len);
  for (std::size_t i = 0; i < len; ++i)
    w[i] = x[from + i] * (0.5 - 0.5 * std::cos(2 * 3.141592653589793 * double(i) / double(len)));
  return w;
}

}  // namespace

double partial_hz(const std::vector<float>& x, int rate, double from, double len, double expected_hz,
                  double search_cents) {
  const auto window = static_cast<std::size_t>(0.2 * rate);
  const auto start = static_cast<std::size_t>(from * rate);
  const std::size_t end = std::min(x.size(), static_cast<std::size_t>((from + len) * rate));
  double cents_sum = 0;
  int windows = 0;
  // Windows overlap by half, and only whole ones count.
  for (std::size_t at = start; at + window <= end; at += window / 2) {
    const std::vector<double> w = hann_segment(x, at, window);
    // A coarse grid finds the peak, a parabola through its neighbours places it.
    constexpr double kStep = 5;
    double best_c = 0, best = -1;
    for (double c = -search_cents; c <= search_cents; c += kStep) {
      const double m = magnitude_at(w, rate, expected_hz * std::pow(2.0, c / 1200));
      if (m > best) {
        best = m;
        best_c = c;
      }
    }
    auto mag_db = [&](double c) {
      return to_db(magnitude_at(w, rate, expected_hz * std::pow(2.0, c / 1200)));
    };
    // Halve the step around the best until it is finer than a cent.
    for (double step = kStep / 2; step >= 0.25; step /= 2) {
      const double lo = mag_db(best_c - step), mid = mag_db(best_c), hi = mag_db(best_c + step);
      if (lo > mid && lo >= hi)
        best_c -= step;
      else if (hi > mid)
        best_c += step;
    }
    const double lo = mag_db(best_c - 0.25), mid = mag_db(best_c), hi = mag_db(best_c + 0.25);
    const double denom = lo - 2 * mid + hi;
    // The vertex lies at half of (lo - hi) / denom steps from the middle. Levels of -1, 0 and -0.5
    // dB give 0.25 * 0.5 * -0.5 / -1.5 = 0.04 cents, towards the louder side. Without a downward
    // curve there is no peak to place, so the offset is dropped.
    cents_sum += best_c + (denom < 0 ? 0.25 * 0.5 * (lo - hi) / denom : 0.0);
    ++windows;
  }
  if (windows == 0) return 0;
  return expected_hz * std::pow(2.0, cents_sum / windows / 1200);
}

double partial_level(const std::vector<float>& x, int rate, double hz) {
  // Dividing by the length makes clips of different lengths comparable. The window halves the mean
  // and a sine splits between positive and negative frequency, so a steady sine of amplitude 1
  // reads about 0.25.
  return x.empty() ? 0.0 : magnitude_at(hann_segment(x, 0, x.size()), rate, hz) / double(x.size());
}

double mono_sum_change_db(const Channels& c) {
  if (c.ch.size() == 1) return 0;
  double sum = 0, both = 0;
  for (std::size_t i = 0; i < c.frames(); ++i) {
    const double l = c.ch[0][i], r = c.ch[1][i];
    // Power of the halved sum against the mean power of the two sides: equal channels give 0 dB,
    // and opposite ones cancel to the 1e-30 floor.
    sum += 0.25 * (l + r) * (l + r);
    both += 0.5 * (l * l + r * r);
  }
  return both > 0 ? 10 * std::log10(std::max(sum, 1e-30) / both) : 0.0;
}

double dc_dbfs(const Channels& c) {
  double worst = 0;
  for (const std::vector<float>& ch : c.ch) {
    double sum = 0;
    for (float v : ch) sum += v;
    // The sign is dropped only after averaging, so an ordinary waveform cancels out and a constant
    // shift remains.
    worst = std::max(worst, std::fabs(sum / double(std::max<std::size_t>(1, ch.size()))));
  }
  return to_db(worst);
}

double start_roughness(const std::vector<float>& x) {
  std::vector<float> after_silence(x);
  // The loop's wrap now joins silence to the first sample, which makes the clip's start the seam.
  // 256 zeros also bring even the shortest clip up to the length seam_roughness needs to measure
  // at all.
  after_silence.resize(x.size() + 256, 0.0f);
  return seam_roughness(after_silence);
}

double onset_seconds(const std::vector<float>& x, int rate, double below_peak_db) {
  // The window ends where it reads, so a step is never seen before it comes;
  // at 2 ms it holds half a period of the lowest note, whose level it then
  // reads whatever the phase.
  const auto window = static_cast<std::size_t>(0.002 * rate);
  // Running sums of squares make each window's power one subtraction, whatever its length.
  std::vector<double> sum(x.size() + 1, 0.0);
  for (std::size_t i = 0; i < x.size(); ++i) sum[i + 1] = sum[i] + double(x[i]) * x[i];
  // Near the start the divisor stays the whole window, as if silence came before the clip.
  auto power = [&](std::size_t end) { return (sum[end] - sum[end > window ? end - window : 0]) / double(window); };
  double loudest = 0;
  for (std::size_t i = 1; i <= x.size(); ++i) loudest = std::max(loudest, power(i));
  if (loudest <= 0) return 0;
  // These are powers, so decibels divide by 10: -20 dB is a factor of 0.01. At 48000 Hz the window
  // is 96 samples, and a constant level from the first sample already reaches 1/96 there, giving
  // an onset of one sample.
  const double threshold = loudest * std::pow(10.0, below_peak_db / 10);
  for (std::size_t i = 1; i <= x.size(); ++i)
    if (power(i) >= threshold) return double(i) / rate;
  return 0;
}

}  // namespace tb::sound
