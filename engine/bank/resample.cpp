#include "engine/bank/resample.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/bank/bank_format.hpp"

namespace tb::bank {
namespace {

constexpr int kHalfTaps = 48;          // filter reach on each side, in input samples at the lower rate
constexpr double kPassband = 0.93;     // of the lower rate's Nyquist frequency
constexpr double kBeta = 8.0;          // Kaiser shape: about 80 dB of stop-band rejection
constexpr std::uint32_t kMaxPhases = 4096;

double bessel_i0(double x) {
  double sum = 1, term = 1;
  for (int k = 1; k < 40; ++k) {
    term *= (x / (2 * k)) * (x / (2 * k));
    sum += term;
  }
  return sum;
}

}  // namespace

// The filter for every output phase: phases[p * taps + j] weighs input
// sample (base - half + 1 + j) for an output at base + p / L.
struct ResampleFilter {
  std::uint32_t phases = 1, step = 1;  // L and M of the ratio L/M = to/from
  int half = kHalfTaps, taps = 2 * kHalfTaps;
  std::vector<float> weights;
};

namespace {

using Filter = ResampleFilter;

Filter make_filter(std::uint32_t from, std::uint32_t to) {
  Filter f;
  const std::uint32_t g = std::gcd(from, to);
  f.phases = to / g;
  f.step = from / g;
  // Downsampling narrows the band, so the filter reaches proportionally further.
  const double scale = std::min(1.0, double(to) / double(from));
  f.half = static_cast<int>(std::ceil(kHalfTaps / scale));
  f.taps = 2 * f.half;
  const double cutoff = 0.5 * kPassband * scale;  // cycles per input sample
  const double i0_beta = bessel_i0(kBeta);
  f.weights.resize(std::size_t{f.phases} * std::size_t(f.taps));
  for (std::uint32_t p = 0; p < f.phases; ++p) {
    const double frac = double(p) / f.phases;
    float* w = &f.weights[std::size_t{p} * std::size_t(f.taps)];
    double sum = 0;
    for (int j = 0; j < f.taps; ++j) {
      const double t = double(j - f.half + 1) - frac;  // input position minus output position
      const double r = t / f.half;
      const double window = r * r < 1 ? bessel_i0(kBeta * std::sqrt(1 - r * r)) / i0_beta : 0.0;
      const double x = 2 * cutoff * t;
      const double sinc = std::fabs(x) < 1e-12 ? 1.0 : std::sin(M_PI * x) / (M_PI * x);
      const double v = 2 * cutoff * sinc * window;
      w[j] = static_cast<float>(v);
      sum += v;
    }
    // Each phase passes a constant level unchanged.
    for (int j = 0; j < f.taps; ++j) w[j] = static_cast<float>(w[j] / sum);
  }
  return f;
}

}  // namespace

bool supported_rate(std::uint32_t rate) {
  return rate >= kMinRate && rate <= kMaxRate && 48000 / std::gcd(rate, 48000u) <= kMaxPhases;
}

std::size_t resampled_frames(std::size_t frames, std::uint32_t from, std::uint32_t to) {
  return static_cast<std::size_t>((std::uint64_t{frames} * to + from / 2) / from);
}

std::vector<std::int16_t> resample(const std::int16_t* in, std::size_t frames, int channels, std::uint32_t from,
                                   std::uint32_t to) {
  const auto ch = static_cast<std::size_t>(channels);
  if (from == to) return {in, in + frames * ch};
  Resampler r(frames, channels, from, to);
  std::vector<std::int16_t> out(r.out_frames() * ch);
  r.run(in, frames, out.data());
  return out;
}

Resampler::Resampler(std::size_t in_frames, int channels, std::uint32_t from, std::uint32_t to)
    : filter_(std::make_unique<Filter>(make_filter(from, to))),
      in_frames_(in_frames),
      out_frames_(resampled_frames(in_frames, from, to)),
      channels_(static_cast<std::size_t>(channels)) {}

Resampler::~Resampler() = default;

std::size_t Resampler::run(const std::int16_t* in, std::size_t in_done, std::int16_t* out) {
  const Filter& f = *filter_;
  const auto n_in = static_cast<std::int64_t>(in_frames_);
  const std::size_t ch = channels_;
  for (; done_ < out_frames_; ++done_) {
    const std::size_t n = done_;
    const std::uint64_t pos = std::uint64_t{n} * f.step;
    const auto base = static_cast<std::int64_t>(pos / f.phases);
    const float* w = &f.weights[(pos % f.phases) * std::size_t(f.taps)];
    const std::int64_t first = base - f.half + 1;
    const int j0 = static_cast<int>(std::max<std::int64_t>(0, -first));
    const int j1 = static_cast<int>(std::min<std::int64_t>(f.taps, n_in - first));
    // Its filter reaches input not decoded yet: the next call goes on from here.
    if (first + j1 > static_cast<std::int64_t>(in_done)) break;
    for (std::size_t c = 0; c < ch; ++c) {
      float acc = 0;
      for (int j = j0; j < j1; ++j) acc += w[j] * float(in[std::size_t(first + j) * ch + c]);
      out[n * ch + c] = static_cast<std::int16_t>(std::lround(std::clamp(acc, -32768.0f, 32767.0f)));
    }
  }
  return done_;
}

}  // namespace tb::bank
