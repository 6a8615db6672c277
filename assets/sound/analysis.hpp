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

// Fundamental frequency near `expected_hz` (within about two thirds of a
// semitone either way), measured by autocorrelation over several periods in
// short windows of x[from, from + len), averaged. 0 when most windows show no
// periodicity within that range.
double measure_frequency(const std::vector<float>& x, std::size_t from, std::size_t len, double expected_hz,
                         int rate = 48000);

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
