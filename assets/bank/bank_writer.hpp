#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tb::bank {

struct ClipData {
  std::string name;
  std::vector<std::int16_t> samples;  // stereo interleaved
  int rate = 48000;                   // samples a second
};

// 1 when the two channels of `lr` (stereo interleaved) are the same within
// -60 dB of the clip's peak (or one step of 16 bits), 2 otherwise.
int stored_channels(const std::vector<std::int16_t>& lr);

// Each clip is stored as mono when stored_channels() finds its channels the
// same, so it takes half the space, and as stereo otherwise.
// Writes the bank to a temporary file beside `path` and renames it into place,
// so an interrupted build never leaves a torn bank. False on any I/O failure
// or a duplicate name.
bool write_bank(const std::string& path, std::vector<ClipData> clips);

}  // namespace tb::bank
