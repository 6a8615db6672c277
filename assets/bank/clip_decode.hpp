#pragma once
// Turning one stored clip back into samples the mixer plays.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tb::bank {

struct StoredClip {
  std::string_view header_pages, audio_pages;
  std::size_t frames = 0;  // at `rate`
  int channels = 1;
  std::uint32_t rate = 48000;
  float level = 0;  // dBFS RMS as written
  // The clip's SilentSpan table as stored (sorted, inside the clip, checked
  // when the bank was opened): decoded as silence.
  std::string_view silences;
};

// The clip's samples at `out_rate`, interleaved as stored, exactly
// resampled_frames(frames, rate, out_rate) frames long; nothing when the
// stream does not decode or is not what the index says.
std::optional<std::vector<std::int16_t>> decode_clip(const StoredClip& clip, std::uint32_t out_rate);

}  // namespace tb::bank
