#pragma once
// Layout of sounds.bank: a header, an index sorted by name, the names, the
// codec headers, then every clip's compressed audio. Each clip is an Ogg
// Vorbis stream cut in two: its header pages (shared by every clip encoded
// with the same channels and rate, so stored once) and its audio pages. The
// index keeps each clip's exact length in frames at its own rate, so a
// decoded clip is cut to the length it was written with. After the audio,
// each clip's runs of exact silence (SilentSpan, at the clip's rate): the
// codec would fill them with faint noise, so the decoder clears them again.
#include <cstdint>

namespace tb::bank {

inline constexpr char kMagic[8] = {'T', 'B', 'B', 'A', 'N', 'K', '0', '1'};
inline constexpr std::uint32_t kVersion = 4;

struct FileHeader {
  char magic[8];
  std::uint32_t version;
  std::uint32_t count;          // index entries
  std::uint64_t names_offset;   // start of the names blob
  std::uint64_t names_size;
  std::uint64_t codecs_offset;  // table of CodecHeader
  std::uint32_t codec_count;
  std::uint32_t reserved;       // zero
  std::uint64_t file_size;      // whole file, to catch truncation
};

// Where one run of Ogg header pages lies.
struct CodecHeader {
  std::uint64_t offset;
  std::uint64_t size;
};

struct IndexEntry {
  std::uint32_t name_offset;  // into the names blob
  std::uint32_t name_size;
  std::uint64_t data_offset;  // the clip's audio pages, from the start of the file
  std::uint64_t data_size;
  std::uint64_t frames;       // sample frames at `rate`
  std::uint32_t channels;     // 1 or 2
  std::uint32_t rate;         // samples per second
  std::uint32_t codec;        // which CodecHeader; unused when frames is 0
  float level;                // RMS of the samples as written, in dBFS: what a decoded clip is checked against
  std::uint64_t silences_offset;  // the clip's SilentSpan table, from the start of the file
  std::uint32_t silence_count;
  std::uint32_t reserved;         // zero
};

// Frames [start, start + frames) of a clip are exact silence; a clip's spans
// are sorted and apart.
struct SilentSpan {
  std::uint32_t start;
  std::uint32_t frames;
};

static_assert(sizeof(FileHeader) == 56);
static_assert(sizeof(CodecHeader) == 16);
static_assert(sizeof(IndexEntry) == 64);
static_assert(sizeof(SilentSpan) == 8);

// Rates a clip may be stored at: the playback path resamples them to 48 kHz.
inline constexpr std::uint32_t kMinRate = 8000, kMaxRate = 96000;
// Exact silence shorter than this (at the clip's rate, 2 ms) is left to the codec.
inline constexpr std::uint32_t kMinSilentSpan = 500;  // rate / kMinSilentSpan frames
// The level of a silent clip.
inline constexpr float kSilentLevel = -200;

}  // namespace tb::bank
