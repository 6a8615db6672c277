/*
 * Edits, measures and levels clips held as interleaved left/right floats, mostly in place in the
 * caller's Sound. Edits such as cut and add_echo build on fade_out and mix_into, which pad with
 * silence when a clip must grow. Loudness is measured on a K-filtered copy, and normalise_loudness
 * turns that reading into one gain capped by the peak. high_pass shares the same biquad runner,
 * and together with fold_tail and limit_peaks it treats a loop's end as leading into its start.
 * Lengths must be settled before levels: trimming, folding or filtering after normalising would
 * change the loudness just set.
 */
#include "assets/sound/dsp.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tb::sound {

Sound silence(std::size_t frames) {
  Sound s;
  s.rate = kRate;
  s.resize(frames);
  return s;
}

void mix_into(Sound& dst, const Sound& src, std::size_t at, float gain, float pan) {
  if (dst.frames() < at + src.frames()) dst.resize(at + src.frames());
  // Panning only turns down the far side: pan 0 leaves both channels at full gain, and 0.5 halves
  // the left while the right stays at gain.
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
    // Dividing by frames + 1 spaces the steps evenly between the full-level frame before the fade
    // and the silence after it: 3 frames get 3/4, 2/4 and 1/4.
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
  // A length beyond the sound's end pads it with silence, and the fade then falls on the padded
  // end, not on the old one.
  s.resize(frames);
  fade_out(s, fade);
}

void fold_tail(Sound& s, std::size_t loop_frames) {
  if (loop_frames == 0) return;
  for (std::size_t i = loop_frames; i < s.frames(); ++i) {
    // The modulo lets a tail longer than the loop wrap as often as it needs: with 100 loop frames,
    // frame 250 lands on 50. Sources lie at or past loop_frames and targets before it, so no sum
    // is read back as a source.
    const std::size_t j = i % loop_frames;
    s.lr[2 * j] += s.lr[2 * i];
    s.lr[2 * j + 1] += s.lr[2 * i + 1];
  }
  s.resize(loop_frames);
}

void add_echo(Sound& s, std::size_t delay, double feedback, int repeats) {
  // The repeats are taken from this copy because mix_into lengthens and writes s; reading s itself
  // would echo the echoes. With feedback 0.4 the repeats come at 0.4, 0.16, 0.064 and so on.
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
  // This holds only when no frame passed the threshold, so a clip that is quiet throughout is kept
  // whole instead of being emptied.
  if (first > last) return;
  first = first > margin ? first - margin : 0;
  last = std::min(s.frames() - 1, last + margin);
  s.lr = std::vector<float>(s.lr.begin() + 2 * static_cast<std::ptrdiff_t>(first),
                            s.lr.begin() + 2 * static_cast<std::ptrdiff_t>(last + 1));
}

double rms(const Sound& s, std::size_t from, std::size_t frames) {
  // SIZE_MAX means "to the end" and is tested apart, since from + SIZE_MAX would wrap round to
  // from - 1.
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

std::vector<std::int16_t> to_int16(const Sound& s) {
  std::vector<std::int16_t> out(s.lr.size());
  for (std::size_t i = 0; i < s.lr.size(); ++i) {
    // The clamp makes samples past full scale saturate instead of wrapping: 1.5 becomes 32767. The
    // range is symmetric, so -32768 is not produced.
    const double v = std::clamp(double(s.lr[i]) * 32767.0, -32767.0, 32767.0);
    out[i] = static_cast<std::int16_t>(std::lround(v));
  }
  return out;
}

namespace {

// Biquad coefficients already divided by a0, so filter_channel takes the leading feedback
// coefficient as 1.
struct Filter {
  double b0, b1, b2, a1, a2;
};

// The two stages of the K filter, designed for any rate from the standard's
// analogue prototype.
std::array<Filter, 2> k_filter(int rate) {
  const double pi = std::numbers::pi;
  // First stage: a shelf that leaves the lowest frequencies at unity and raises the highest by
  // gain_db. The tangent warps f0 so the corner stays in place whatever the rate.
  double f0 = 1681.974450955533, gain_db = 3.999843853973347, q = 0.7071752369554196;
  double k = std::tan(pi * f0 / rate);
  const double vh = std::pow(10.0, gain_db / 20.0), vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1.0 + k / q + k * k;
  const Filter shelf{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                     2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
  f0 = 38.13547087602444;
  q = 0.5003270373238773;
  k = std::tan(pi * f0 / rate);
  a0 = 1.0 + k / q + k * k;
  // The numerator is not divided by a0 here, unlike in high_pass() below, so the two are not
  // interchangeable.
  const Filter high_pass{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
  return {shelf, high_pass};
}

// Runs `f` over channel `c` of `s` in place, starting from the given state.
void filter_channel(Sound& s, int c, const Filter& f, std::array<double, 4>& z) {
  // The state z holds the last two inputs, then the last two outputs. Outputs are kept as doubles,
  // so rounding to float in the buffer does not feed back into the filter.
  for (std::size_t i = 0; i < s.frames(); ++i) {
    float& v = s.lr[2 * i + static_cast<std::size_t>(c)];
    const double y = f.b0 * v + f.b1 * z[0] + f.b2 * z[1] - f.a1 * z[2] - f.a2 * z[3];
    z = {double(v), z[0], y, z[2]};
    v = static_cast<float>(y);
  }
}

// The floor keeps silence finite, at about -200.7 LUFS, so it can still be compared with the
// gates.
double to_lufs(double power) { return -0.691 + 10.0 * std::log10(std::max(power, 1e-20)); }

}  // namespace

double loudness(const Sound& s, Loudness kind) {
  Sound k = s;
  for (const Filter& f : k_filter(s.rate))
    for (int c = 0; c < 2; ++c) {
      // Each stage and channel starts from its own zero state; sharing z would leak one signal's
      // history into another.
      std::array<double, 4> z{};
      filter_channel(k, c, f, z);
    }
  // Running sums of the weighted power make every 400 ms window cheap.
  std::vector<double> sum(k.frames() + 1, 0.0);
  for (std::size_t i = 0; i < k.frames(); ++i)
    sum[i + 1] = sum[i] + double(k.lr[2 * i]) * k.lr[2 * i] + double(k.lr[2 * i + 1]) * k.lr[2 * i + 1];
  const auto window = static_cast<std::size_t>(0.4 * s.rate);
  // At 48 kHz the window is 19200 frames; it moves by 480 for the momentary maximum and by 4800, a
  // 75% overlap, for integrated loudness.
  const std::size_t hop = kind == Loudness::momentary_max ? std::size_t(s.rate / 100) : window / 4;
  std::vector<double> blocks;
  // The first block is taken even if the clip is shorter than a window, so blocks is not empty
  // below. It is still divided by the full window: 100 ms of steady sound reads about 6 dB lower
  // than 400 ms of it.
  for (std::size_t at = 0; at == 0 || at + window <= k.frames(); at += hop)
    blocks.push_back((sum[std::min(at + window, k.frames())] - sum[at]) / double(window));
  if (kind == Loudness::momentary_max) return to_lufs(*std::max_element(blocks.begin(), blocks.end()));
  auto mean_above = [&](double gate) {
    double total = 0;
    std::size_t n = 0;
    for (double b : blocks) {
      if (to_lufs(b) <= gate) continue;
      total += b;
      ++n;
    }
    return n ? total / double(n) : 0.0;
  };
  // The inner mean sets the relative gate and the outer one applies it. Blocks at -20 and -40
  // average about -23, so the gate is near -33, the quiet block drops out and the result is -20.
  return to_lufs(mean_above(std::max(-70.0, to_lufs(mean_above(-70.0)) - 10.0)));
}

double normalise_loudness(Sound& s, Loudness kind, double target, double max_peak) {
  const double p = peak(s);
  if (p <= 0) return 1.0;
  // The smaller gain wins, so a peaky clip may stay under its target. At -30 LUFS with a peak of
  // 0.5, a target of -19 asks for 3.55, but a max_peak of 0.89 allows 1.78, and the clip ends near
  // -25.
  const double gain = std::min(std::pow(10.0, (target - loudness(s, kind)) / 20.0), max_peak / p);
  apply_gain(s, gain);
  return gain;
}

void high_pass(Sound& s, double hz, bool loop) {
  const double k = std::tan(std::numbers::pi * hz / s.rate), q = std::numbers::sqrt2 / 2;
  const double a0 = 1.0 + k / q + k * k;
  const Filter f{1.0 / a0, -2.0 / a0, 1.0 / a0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
  for (int c = 0; c < 2; ++c) {
    std::array<double, 4> z{};
    if (loop) {
      // One pass over a copy leaves the state the loop's end hands its start.
      Sound warm = s;
      filter_channel(warm, c, f, z);
    }
    filter_channel(s, c, f, z);
  }
}

void soften_start(Sound& s, double seconds) {
  const auto frames = std::min(s.frames(), static_cast<std::size_t>(seconds * s.rate));
  float first = 0;
  // Several frames of both channels are checked because a single first sample can sit near a zero
  // crossing of a loud wave.
  for (std::size_t i = 0; i < std::min<std::size_t>(s.frames(), 8); ++i)
    first = std::max({first, std::fabs(s.lr[2 * i]), std::fabs(s.lr[2 * i + 1])});
  if (first < 1e-3f) return;  // starts at silence already
  for (std::size_t i = 0; i < frames; ++i) {
    const auto g = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(frames)));
    s.lr[2 * i] *= g;
    s.lr[2 * i + 1] *= g;
  }
}

void limit_peaks(Sound& s, double ceiling, double attack, double release, bool loop) {
  const std::size_t n = s.frames();
  if (n == 0 || ceiling <= 0) return;
  // How far each frame's gain must come down, then spread: held while the
  // gain recovers at one slope after a peak, and reached at the other slope
  // before it, so the gain never moves faster than those ramps allow.
  std::vector<double> cut(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double p = std::max(std::fabs(s.lr[2 * i]), std::fabs(s.lr[2 * i + 1]));
    // Stored as a reduction, so 0 means untouched: a peak of 1.0 under a ceiling of 0.8 gives 0.2,
    // and 1 - 0.2 brings it to 0.8.
    cut[i] = p > ceiling ? 1 - ceiling / p : 0;
  }
  // Slopes per frame for a full cut from 1 to 0. A release of 0.06 s at 48 kHz is 2880 frames, so
  // a cut of 0.2 recovers in 576. The minimum of one frame keeps a zero time from dividing by
  // zero.
  const double up = 1 / std::max(1.0, release * s.rate), down = 1 / std::max(1.0, attack * s.rate);
  // A loop's passes start a whole loop early, so its end has been heard.
  const std::size_t laps = loop ? 2 : 1;
  std::vector<double> held = cut;
  double carry = 0;
  for (std::size_t k = 0; k < laps * n; ++k) {
    const std::size_t i = k % n;
    carry = std::max(cut[i], carry - up);
    held[i] = std::max(held[i], carry);
  }
  carry = 0;
  // The backward pass reads held, not cut, so the attack ramps also lead into the release slopes.
  // Both passes only raise the reduction, so it stays at least what each peak needs.
  for (std::size_t k = laps * n; k-- > 0;) {
    const std::size_t i = k % n;
    carry = std::max(held[i], carry - down);
    held[i] = std::max(held[i], carry);
  }
  // Both channels get the same gain, or the stereo image would shift at each peak.
  for (std::size_t i = 0; i < n; ++i) {
    s.lr[2 * i] = static_cast<float>(s.lr[2 * i] * (1 - held[i]));
    s.lr[2 * i + 1] = static_cast<float>(s.lr[2 * i + 1] * (1 - held[i]));
  }
}

namespace {

// RMS of (left + right) / 2 over 4 ms centred on the start of each 1 ms block.
std::vector<double> attack_envelope(const Sound& s, std::size_t ms) {
  std::vector<double> sum(s.frames() + 1, 0.0);
  for (std::size_t i = 0; i < s.frames(); ++i) {
    const double m = 0.5 * (double(s.lr[2 * i]) + s.lr[2 * i + 1]);
    sum[i + 1] = sum[i] + m * m;
  }
  std::vector<double> env;
  for (std::size_t at = 0; at < s.frames(); at += ms) {
    // Windows clipped by either end are still divided by the full 4 ms, so the edges read low: a
    // steady sound shows about 0.71 of its level in the first entry.
    const std::size_t from = at > 2 * ms ? at - 2 * ms : 0, to = std::min(s.frames(), at + 2 * ms);
    env.push_back(std::sqrt((sum[to] - sum[from]) / double(4 * ms)));
  }
  return env;
}

}  // namespace

void quicken_attack(Sound& s, double within, double lift_db) {
  const auto ms = static_cast<std::size_t>(s.rate / 1000);
  std::vector<double> env = attack_envelope(s, ms);
  if (env.empty()) return;
  const double heard = 0.1 * *std::max_element(env.begin(), env.end());
  const auto reaches = [&](const std::vector<double>& e, double level) {
    // The envelope has one entry per millisecond, so this index is a time in ms; it is the
    // envelope's size if the level is not reached.
    return static_cast<std::size_t>(std::find_if(e.begin(), e.end(), [&](double v) { return v >= level; }) -
                                    e.begin());
  };
  const auto answers = [&](const std::vector<double>& e, double level) {
    return double(reaches(e, level)) / 1000 <= within;
  };
  if (heard <= 0 || answers(env, heard)) return;  // a quick start is left as it is
  const double max_lift = std::pow(10.0, lift_db / 20);
  // Only what the largest lift could not bring up to the heard level is dropped: 12 dB is a factor
  // of about 3.98, so the cut falls where the envelope first reaches heard / 3.98.
  const std::size_t lead = std::min(s.frames(), reaches(env, heard / max_lift) * ms);
  s.lr.erase(s.lr.begin(), s.lr.begin() + 2 * static_cast<std::ptrdiff_t>(lead));
  // Erasing the lead shifted every position, so the envelope is measured again; heard keeps its
  // value from the whole sound.
  env = attack_envelope(s, ms);
  const std::size_t ease = std::min(s.frames(), (reaches(env, heard) + 5) * ms);
  // Each try starts from the untouched s, so lifts do not compound. The gain falls from lift at
  // the first frame to 1 at ease, and past both ramps the copied samples are already right.
  auto lifted = [&](double lift) {
    Sound out = s;
    for (std::size_t i = 0; i < out.frames(); ++i) {
      const double rise = 0.5 - 0.5 * std::cos(std::numbers::pi * double(std::min(i, ms)) / double(ms));
      const double g = i >= ease ? 1 : 1 + (lift - 1) * 0.5 * (1 + std::cos(std::numbers::pi * double(i) / double(ease)));
      if (i >= ease && i >= ms) break;
      out.lr[2 * i] = static_cast<float>(out.lr[2 * i] * g * rise);
      out.lr[2 * i + 1] = static_cast<float>(out.lr[2 * i + 1] * g * rise);
    }
    return out;
  };
  // The least lift, in steps of 1 dB, that makes the opening answer in time
  // with 2 dB to spare (a finer measure may find the peak a little higher).
  Sound best = lifted(1);
  // The factor 1.26 is the 2 dB to spare. If even the largest step does not answer in time, the
  // last one tried is kept.
  for (double db = 1; db <= lift_db && !answers(attack_envelope(best, ms), 1.26 * heard); ++db)
    best = lifted(std::pow(10.0, db / 20));
  s = std::move(best);
}

double mono_sum_change(const Sound& s) {
  double sum = 0, both = 0;
  for (std::size_t i = 0; i < s.frames(); ++i) {
    const double l = s.lr[2 * i], r = s.lr[2 * i + 1];
    sum += (l + r) * (l + r) / 4;
    both += (l * l + r * r) / 2;
  }
  // Equal channels give 0 dB, sound in one channel only gives -3 dB, and opposite channels fall to
  // the floor's very low value. Silence counts as no change.
  return both > 0 ? 10.0 * std::log10(std::max(sum, 1e-30) / both) : 0.0;
}

void make_mono(Sound& s, int side) {
  for (std::size_t i = 0; i < s.frames(); ++i) {
    const float l = s.lr[2 * i], r = s.lr[2 * i + 1];
    // The result stays a two-channel buffer with equal sides, so the other stereo routines still
    // work on it.
    const float m = side < 0 ? l : side > 0 ? r : 0.5f * (l + r);
    s.lr[2 * i] = s.lr[2 * i + 1] = m;
  }
}

}  // namespace tb::sound
