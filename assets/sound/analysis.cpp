#include "assets/sound/analysis.hpp"

#include <algorithm>
#include <cmath>

namespace tb::sound {

double midi_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

double cents_between(double hz, double reference_hz) { return 1200.0 * std::log2(hz / reference_hz); }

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

namespace {

double correlation(const std::vector<float>& x, std::size_t from, std::size_t len, std::size_t lag) {
  double xy = 0, xx = 0, yy = 0;
  for (std::size_t i = from; i + lag < from + len; ++i) {
    const double a = x[i], b = x[i + lag];
    xy += a * b;
    xx += a * a;
    yy += b * b;
  }
  return xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0.0;
}

}  // namespace

namespace {

// One short window: the autocorrelation peak near a lag of several periods,
// which turns a one-sample lag step into a fine pitch step.
double window_frequency(const std::vector<float>& x, std::size_t from, std::size_t len, double expected_hz,
                        int rate) {
  const double period = rate / expected_hz;
  const double periods = std::max(1.0, std::floor(std::min(600.0, len / 3.0) / period));
  const double centre = period * periods;
  const double spread = 0.04;  // about two thirds of a semitone
  const auto lo = static_cast<std::size_t>(std::floor(centre * (1 - spread)));
  const auto hi = static_cast<std::size_t>(std::ceil(centre * (1 + spread)));
  if (lo < 2 || hi + 1 >= len) return 0;
  std::vector<double> r(hi - lo + 3);
  for (std::size_t lag = lo - 1; lag <= hi + 1; ++lag) r[lag - (lo - 1)] = correlation(x, from, len, lag);
  std::size_t best = 1;
  for (std::size_t k = 1; k + 1 < r.size(); ++k)
    if (r[k] > r[best]) best = k;
  if (best == 1 || best + 2 == r.size() || r[best] < 0.3) return 0;
  if (!(r[best] >= r[best - 1] && r[best] >= r[best + 1])) return 0;
  const double denom = r[best - 1] - 2 * r[best] + r[best + 1];
  const double shift = denom != 0 ? 0.5 * (r[best - 1] - r[best + 1]) / denom : 0.0;
  const double lag = double(lo - 1 + best) + shift;
  return rate * periods / lag;
}

}  // namespace

double measure_frequency(const std::vector<float>& x, std::size_t from, std::size_t len, double expected_hz,
                         int rate) {
  if (from >= x.size() || expected_hz <= 0) return 0;
  len = std::min(len, x.size() - from);
  // Many short windows averaged in cents: vibrato swings around the pitch.
  const auto window = static_cast<std::size_t>(rate / 20);
  int windows = 0, valid = 0;
  double cents = 0;
  for (std::size_t at = from; at + window <= from + len; at += window / 2) {
    ++windows;
    const double hz = window_frequency(x, at, window, expected_hz, rate);
    if (hz <= 0) continue;
    ++valid;
    cents += cents_between(hz, expected_hz);
  }
  if (windows == 0 || valid * 2 < windows) return 0;
  return expected_hz * std::pow(2.0, cents / valid / 1200.0);
}

double clip_rms(const PcmClip& clip, std::size_t from, std::size_t len) {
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

double to_db(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-12)); }

double seam_roughness(const std::vector<float>& loop) {
  const std::size_t n = loop.size();
  constexpr std::size_t kWindow = 32;
  if (n < 8 * kWindow) return 0;
  // Second difference: a click or a step shows, a steady tone hardly does.
  auto edge = [&](std::size_t i) {
    const double a = loop[(i + n - 1) % n], b = loop[i % n], c = loop[(i + 1) % n];
    return (a - 2 * b + c) * (a - 2 * b + c);
  };
  auto window = [&](std::size_t centre) {
    double e = 0;
    for (std::size_t k = 0; k < 2 * kWindow; ++k) e += edge(centre + n - kWindow + k);
    return e;
  };
  std::vector<double> windows;
  for (std::size_t c = kWindow; c + kWindow < n; c += kWindow) windows.push_back(window(c));
  std::sort(windows.begin(), windows.end());
  const double p99 = windows[windows.size() * 99 / 100];
  const double seam = window(0);
  if (p99 <= 0) return seam > 0 ? 1e9 : 0;
  return seam / p99;
}

}  // namespace tb::sound
