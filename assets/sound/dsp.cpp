#include "assets/sound/dsp.hpp"

#include <algorithm>
#include <cmath>

namespace tb::sound {

Sound silence(std::size_t frames) {
  Sound s;
  s.resize(frames);
  return s;
}

void mix_into(Sound& dst, const Sound& src, std::size_t at, float gain, float pan) {
  if (dst.frames() < at + src.frames()) dst.resize(at + src.frames());
  const float gl = gain * std::min(1.0f, 1.0f - pan);
  const float gr = gain * std::min(1.0f, 1.0f + pan);
  for (std::size_t i = 0; i < src.frames(); ++i) {
    dst.lr[2 * (at + i)] += gl * src.lr[2 * i];
    dst.lr[2 * (at + i) + 1] += gr * src.lr[2 * i + 1];
  }
}

void apply_gain(Sound& s, double gain) {
  for (float& v : s.lr) v = static_cast<float>(v * gain);
}

void fade_out(Sound& s, std::size_t frames) {
  frames = std::min(frames, s.frames());
  const std::size_t start = s.frames() - frames;
  for (std::size_t i = 0; i < frames; ++i) {
    const float g = static_cast<float>(frames - i) / static_cast<float>(frames + 1);
    s.lr[2 * (start + i)] *= g;
    s.lr[2 * (start + i) + 1] *= g;
  }
}

void fade_in(Sound& s, std::size_t frames) {
  frames = std::min(frames, s.frames());
  for (std::size_t i = 0; i < frames; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(frames);
    s.lr[2 * i] *= g;
    s.lr[2 * i + 1] *= g;
  }
}

void cut(Sound& s, std::size_t frames, std::size_t fade) {
  s.resize(frames);
  fade_out(s, fade);
}

void fold_tail(Sound& s, std::size_t loop_frames) {
  if (loop_frames == 0) return;
  for (std::size_t i = loop_frames; i < s.frames(); ++i) {
    const std::size_t j = i % loop_frames;
    s.lr[2 * j] += s.lr[2 * i];
    s.lr[2 * j + 1] += s.lr[2 * i + 1];
  }
  s.resize(loop_frames);
}

void add_echo(Sound& s, std::size_t delay, double feedback, int repeats) {
  const Sound dry = s;
  double g = 1.0;
  for (int r = 1; r <= repeats; ++r) {
    g *= feedback;
    // Alternate sides so the echo sounds like a room, not a doubling.
    mix_into(s, dry, delay * static_cast<std::size_t>(r), static_cast<float>(g), r % 2 ? 0.5f : -0.5f);
  }
}

void trim_silence(Sound& s, float threshold, std::size_t margin) {
  std::size_t first = s.frames(), last = 0;
  for (std::size_t i = 0; i < s.frames(); ++i)
    if (std::fabs(s.lr[2 * i]) > threshold || std::fabs(s.lr[2 * i + 1]) > threshold) {
      first = std::min(first, i);
      last = i;
    }
  if (first > last) return;
  first = first > margin ? first - margin : 0;
  last = std::min(s.frames() - 1, last + margin);
  s.lr = std::vector<float>(s.lr.begin() + 2 * static_cast<std::ptrdiff_t>(first),
                            s.lr.begin() + 2 * static_cast<std::ptrdiff_t>(last + 1));
}

double rms(const Sound& s, std::size_t from, std::size_t frames) {
  const std::size_t end = frames == SIZE_MAX ? s.frames() : std::min(s.frames(), from + frames);
  if (from >= end) return 0;
  double sum = 0;
  for (std::size_t i = 2 * from; i < 2 * end; ++i) sum += double(s.lr[i]) * s.lr[i];
  return std::sqrt(sum / double(2 * (end - from)));
}

double peak(const Sound& s) {
  double p = 0;
  for (float v : s.lr) p = std::max(p, double(std::fabs(v)));
  return p;
}

double normalise(Sound& s, double target_rms, double max_peak, std::size_t from, std::size_t frames) {
  const double r = rms(s, from, frames);
  const double p = peak(s);
  if (r <= 0 || p <= 0) return 1.0;
  const double gain = std::min(target_rms / r, max_peak / p);
  apply_gain(s, gain);
  return gain;
}

std::vector<std::int16_t> to_int16(const Sound& s) {
  std::vector<std::int16_t> out(s.lr.size());
  for (std::size_t i = 0; i < s.lr.size(); ++i) {
    const double v = std::clamp(double(s.lr[i]) * 32767.0, -32767.0, 32767.0);
    out[i] = static_cast<std::int16_t>(std::lround(v));
  }
  return out;
}

}  // namespace tb::sound
