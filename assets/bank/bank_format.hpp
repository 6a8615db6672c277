#pragma once
// Layout of sounds.bank: a header, an index sorted by name, the names, then
// the sample data of every clip (48 kHz int16, native byte order, mono or
// stereo interleaved as its index entry says), each clip starting on a 64-byte boundary so a mapped file can
// be handed to the mixer as it stands.
#include <cstdint>

namespace tb::bank {

inline constexpr char kMagic[8] = {'T', 'B', 'B', 'A', 'N', 'K', '0', '1'};
inline constexpr std::uint32_t kVersion = 2;
inline constexpr std::uint64_t kDataAlign = 64;

struct FileHeader {
  char magic[8];
  std::uint32_t version;
  std::uint32_t count;        // index entries
  std::uint64_t names_offset; // start of the names blob
  std::uint64_t names_size;
  std::uint64_t file_size;    // whole file, to catch truncation
};

struct IndexEntry {
  std::uint32_t name_offset;  // into the names blob
  std::uint32_t name_size;
  std::uint64_t data_offset;  // from the start of the file
  std::uint64_t frames;       // sample frames
  std::uint32_t channels;     // 1 or 2
  std::uint32_t reserved;     // zero
};

static_assert(sizeof(FileHeader) == 40);
static_assert(sizeof(IndexEntry) == 32);

}  // namespace tb::bank
