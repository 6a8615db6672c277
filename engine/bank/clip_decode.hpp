#pragma once
// Turning one stored clip back into samples the mixer plays.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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

class Resampler;

// One clip decoded a block at a time, so its first samples can be played
// while the rest is still being decoded. It keeps its own copy of the stream
// and its own decoder memory, so each block may run on another thread (one
// at a time). The samples it writes are those decode_clip() gives.
class ClipDecoder {
 public:
  // Nothing when the stream does not open or is not what the index says.
  // Streams open one at a time; with `busy` given, a call that would wait
  // for another thread's opening sets it and returns nothing at once.
  static std::unique_ptr<ClipDecoder> open(const StoredClip& clip, std::uint32_t out_rate, bool* busy = nullptr);
  ~ClipDecoder();
  ClipDecoder(const ClipDecoder&) = delete;
  ClipDecoder& operator=(const ClipDecoder&) = delete;

  std::size_t frames() const { return out_frames_; }  // the whole clip at the output rate
  std::size_t done() const { return done_; }         // frames written so far
  // Writes at least `frames` more frames (all that are left when fewer) into
  // `out`, which holds frames() frames of the clip's channels; the values
  // written are final. Returns done(), or nothing when the stream breaks.
  std::optional<std::size_t> decode(std::size_t frames, std::int16_t* out);

 private:
  ClipDecoder() = default;
  StoredClip clip_;       // its facts (its pages and spans are held below)
  std::string silences_;  // its SilentSpan table
  std::uint32_t out_rate_ = 48000;
  std::string stream_;  // the shared header pages, then this clip's audio
  std::unique_ptr<char[]> arena_;
  struct Close {
    void operator()(void* v) const;
  };
  std::unique_ptr<void, Close> vorbis_;
  std::unique_ptr<Resampler> resampler_;
  std::vector<std::int16_t> stored_;  // at the stored rate, when it differs from the output's
  std::size_t frames_ = 0, got_ = 0;  // stored frames: the whole clip, decoded so far
  std::size_t out_frames_ = 0, done_ = 0;
  int channels_ = 1;
};

}  // namespace tb::bank
