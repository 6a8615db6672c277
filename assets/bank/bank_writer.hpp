#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tb::bank {

struct ClipData {
  std::string name;
  std::vector<std::int16_t> samples;  // stereo interleaved
};

// Writes the bank to a temporary file beside `path` and renames it into place,
// so an interrupted build never leaves a torn bank. False on any I/O failure
// or a duplicate name.
bool write_bank(const std::string& path, std::vector<ClipData> clips);

}  // namespace tb::bank
