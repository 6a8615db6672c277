#pragma once
// Ogg Vorbis encoding of one clip at build time (libvorbis).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tb::bank {

struct EncodedClip {
  std::string header_pages;  // the same bytes for every clip of the same channels and rate
  std::string audio_pages;
};

// Vorbis quality the bank is written at (libvorbis's -0.1 to 1 scale).
inline constexpr float kVorbisQuality = 0.6f;

// `samples` holds frames * channels values, interleaved. Nothing on an
// encoder failure.
std::optional<EncodedClip> encode_vorbis(const std::vector<std::int16_t>& samples, int channels, int rate,
                                         float quality = kVorbisQuality);

}  // namespace tb::bank
