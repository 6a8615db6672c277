#pragma once
// Sample-rate conversion for clips stored below the device's rate (speech),
// done once when a clip is decoded, never in the audio callback.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tb::bank {

struct ResampleFilter;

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

// The same conversion as resample(), run as the input arrives: each call
// writes the output frames the input decoded so far fully determines, so the
// result is sample for sample what resample() gives for the whole input.
class Resampler {
 public:
  Resampler(std::size_t in_frames, int channels, std::uint32_t from, std::uint32_t to);
  ~Resampler();
  Resampler(const Resampler&) = delete;
  Resampler& operator=(const Resampler&) = delete;
  std::size_t out_frames() const { return out_frames_; }
  std::size_t done() const { return done_; }  // output frames written so far
  // `in` holds the whole input's room, its first `in_done` frames decoded;
  // `out` holds out_frames() frames. Returns done().
  std::size_t run(const std::int16_t* in, std::size_t in_done, std::int16_t* out);

 private:
  std::unique_ptr<ResampleFilter> filter_;
  std::size_t in_frames_, out_frames_, done_ = 0;
  std::size_t channels_;
};

}  // namespace tb::bank
