#pragma once
// Stereo float buffers and the few operations the bank generator applies to
// them before they become 16-bit clips.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tb::sound {

inline constexpr int kRate = 48000;
// FluidSynth starts notes only at the start of one of its 64-frame blocks.
inline constexpr std::int64_t kBlock = 64;

inline std::int64_t snap_to_block(double frame) {
  return static_cast<std::int64_t>(frame / kBlock + 0.5) * kBlock;
}

struct Sound {
  std::vector<float> lr;  // interleaved left, right
  int rate = kRate;
  std::size_t frames() const { return lr.size() / 2; }
  void resize(std::size_t frames) { lr.resize(frames * 2, 0.0f); }
};

Sound silence(std::size_t frames);
// Adds `src` scaled by `gain` into `dst` starting at frame `at` (grows dst).
void mix_into(Sound& dst, const Sound& src, std::size_t at, float gain = 1.0f, float pan = 0.0f);
void apply_gain(Sound& s, double gain);
// Linear fade to silence over the last `frames` frames.
void fade_out(Sound& s, std::size_t frames);
void fade_in(Sound& s, std::size_t frames);
// Cuts to `frames`, fading the last `fade` of them.
void cut(Sound& s, std::size_t frames, std::size_t fade);
// Turns one pass of a loop plus its ringing tail into a loop of `loop_frames`
// whose end runs into its start as the sound would when repeated.
void fold_tail(Sound& s, std::size_t loop_frames);
// Echo: repeats after `delay` frames, each `feedback` times the one before.
void add_echo(Sound& s, std::size_t delay, double feedback, int repeats);

// Drops leading and trailing near-silence, keeping `margin` frames of it.
void trim_silence(Sound& s, float threshold, std::size_t margin);

double rms(const Sound& s, std::size_t from = 0, std::size_t frames = SIZE_MAX);
double peak(const Sound& s);
std::vector<std::int16_t> to_int16(const Sound& s);

// K-weighted loudness after ITU-R BS.1770 in LUFS, both channels counted.
// Integrated is gated (-70 LUFS, then 10 LU under the mean); momentary max is
// the loudest 400 ms, looked at every 10 ms.
enum class Loudness { integrated, momentary_max };
double loudness(const Sound& s, Loudness kind);
// Scales to `target` LUFS but never past `max_peak`; returns the gain used.
double normalise_loudness(Sound& s, Loudness kind, double target, double max_peak);

// Second-order Butterworth high pass. A loop is filtered as if it repeated,
// so its end still runs into its start.
void high_pass(Sound& s, double hz, bool loop);
// A raised-cosine fade over the first `seconds` where the sound does not
// start at silence (a step from silence is a click).
void soften_start(Sound& s, double seconds);
// Holds every sample under `ceiling`: a gain that ramps down over `attack`
// seconds ahead of a peak and back up over `release` seconds after it. A
// loop is limited as it repeats, so the gain at its end runs into its start.
void limit_peaks(Sound& s, double ceiling, double attack, double release, bool loop);
// Makes a slow start answer at once: drops the lead-in quieter than
// `lift_db` under the level a note is heard at (20 dB under its peak) and,
// where the rest still takes longer than `within` seconds to reach that
// level, lifts its opening by up to `lift_db`, easing back to the sound's
// own level by the time it gets there itself. The recorded start (breath,
// bow, chiff) is kept, only sooner and louder, like a firmer attack; the
// new start rises over 1 ms from silence.
void quicken_attack(Sound& s, double within, double lift_db);
// Level of (left + right) / 2 against the two channels, in dB.
double mono_sum_change(const Sound& s);
// Both channels set to left (-1), their mean (0) or right (1).
void make_mono(Sound& s, int side);

}  // namespace tb::sound
