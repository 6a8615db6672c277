#pragma once
// Sample-rate conversion for clips stored below the device's rate (speech),
// done once when a clip is decoded, never in the audio callback.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tb::bank {

// True for rates the bank can store: from 8 to 96 kHz, with a ratio to
// 48 kHz whose filter table stays small (22.05, 24, 44.1, 16 kHz...).
bool supported_rate(std::uint32_t rate);

// Frames a clip of `frames` at `from` lasts at `to` (rounded to the nearest).
std::size_t resampled_frames(std::size_t frames, std::uint32_t from, std::uint32_t to);

// Band-limited conversion of interleaved int16 (1 or 2 channels) from one
// rate to another by a Kaiser-windowed sinc: from 22.05 kHz, level kept
// within 0.1 dB up to 9.5 kHz and images at least 60 dB down. The output has
// resampled_frames() frames; a rate kept as it is returns the input.
std::vector<std::int16_t> resample(const std::int16_t* in, std::size_t frames, int channels, std::uint32_t from,
                                   std::uint32_t to);

}  // namespace tb::bank
