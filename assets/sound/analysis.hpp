#pragma once
// Measurements on rendered sound: the generator uses them to correct tuning,
// the tests to check the bank.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/platform.hpp"

namespace tb::sound {

double midi_hz(double midi);
double cents_between(double hz, double reference_hz);

// Left and right averaged (a mono clip as it stands), full scale 1.
std::vector<float> to_mono(const PcmClip& clip);
std::vector<float> to_mono(const std::vector<float>& lr);

// Loudness over both channels of a 16-bit clip, full scale 1; a mono clip
// measures as the stereo clip with that channel on both sides.
double clip_rms(const PcmClip& clip, std::size_t from = 0, std::size_t len = SIZE_MAX);
double rms_of(const std::vector<float>& x, std::size_t from = 0, std::size_t len = SIZE_MAX);
double peak_of(const std::vector<float>& x);
double to_db(double amplitude);

// How rough the join of a loop's end onto its start is, against the loop's
// own signal: the high-frequency energy of a short window across the seam
// divided by the 99th percentile of the same measure over the whole loop.
// At most 1 means the seam is no rougher than the loop itself.
double seam_roughness(const std::vector<float>& loop);

}  // namespace tb::sound

namespace tb::sound {

// A clip as float channels at its own rate; a mono clip gives one channel,
// which plays on both sides.
struct Channels {
  std::vector<std::vector<float>> ch;
  int rate = 48000;
  std::size_t frames() const { return ch.empty() ? 0 : ch.front().size(); }
};
Channels channels_of(const PcmClip& clip, int rate);
// Left plus right halved: what one phone speaker plays.
std::vector<float> mono_sum(const Channels& c);

// K-weighted loudness after ITU-R BS.1770 in LUFS, a mono clip counted on
// both sides. The K filter here is the cookbook high shelf and high pass of
// the standard's corner frequencies, apart from the generator's own design.
// Integrated: 400 ms blocks every 100 ms, gated at -70 LUFS and 10 LU under
// the ungated mean. Momentary max: the loudest 400 ms block every 100 ms (a
// clip shorter than a block counts as one block padded with silence).
double integrated_loudness(const Channels& c);
double momentary_max_loudness(const Channels& c);

// Frequency of the strongest spectral peak within `search_cents` of
// `expected_hz`: Hann-windowed transforms of 200 ms windows across
// [from, from + len) seconds, the peak refined on a parabola, averaged in
// cents over the windows. 0 when the span is shorter than one window.
double partial_hz(const std::vector<float>& x, int rate, double from, double len, double expected_hz,
                  double search_cents = 60);
// Magnitude of x's spectrum at hz over the whole of x (Hann window).
double partial_level(const std::vector<float>& x, int rate, double hz);

// How much quieter one phone speaker's sum is than the two channels, in dB
// (0 for a mono clip, -3 for unrelated channels, very negative for channels
// in opposite phase).
double mono_sum_change_db(const Channels& c);
// Mean of the channel with the larger one, in dBFS.
double dc_dbfs(const Channels& c);
// How rough the clip's start is when it follows silence, against its own
// signal (as seam_roughness): at most 1 means it starts no rougher than it goes on.
double start_roughness(const std::vector<float>& x);
// When a sound answers: seconds from the first sample until its level (the
// RMS of the 2 ms before) first comes within `below_peak_db` of its loudest
// such level. 0 for a silent clip.
double onset_seconds(const std::vector<float>& x, int rate, double below_peak_db = -20);

}  // namespace tb::sound
