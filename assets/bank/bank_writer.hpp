#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tb::bank {

struct ClipData {
  std::string name;
  std::vector<std::int16_t> samples;  // stereo interleaved
  int rate = 48000;                   // samples per second; playback resamples to the device's 48 kHz
};

// 1 when the two channels of `lr` (stereo interleaved) are the same within
// -60 dB of the clip's peak (or one step of 16 bits), 2 otherwise.
int stored_channels(const std::vector<std::int16_t>& lr);

// Each clip is stored as mono when stored_channels() finds its channels the
// same, and as stereo otherwise, Ogg Vorbis encoded at its own rate (which
// must be one supported_rate() accepts) with its exact length kept.
// Writes the bank to a temporary file beside `path` and renames it into place,
// so an interrupted build never leaves a torn bank. False on any I/O failure,
// a duplicate name or an unsupported rate.
bool write_bank(const std::string& path, std::vector<ClipData> clips);

}  // namespace tb::bank
