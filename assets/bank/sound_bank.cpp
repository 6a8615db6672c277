#include "assets/bank/sound_bank.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "assets/bank/bank_format.hpp"

namespace tb::bank {

std::unique_ptr<SoundBank> SoundBank::open(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_size < static_cast<off_t>(sizeof(FileHeader))) {
    ::close(fd);
    return nullptr;
  }
  const auto size = static_cast<std::size_t>(st.st_size);
  void* base = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (base == MAP_FAILED) return nullptr;
  std::unique_ptr<SoundBank> bank(new SoundBank(base, size));

  // The file comes from disk: every offset is checked before it is trusted.
  const auto* bytes = static_cast<const unsigned char*>(base);
  FileHeader h;
  std::memcpy(&h, bytes, sizeof h);
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.version != kVersion || h.file_size != size)
    return nullptr;
  const std::uint64_t index_end = sizeof(FileHeader) + std::uint64_t{h.count} * sizeof(IndexEntry);
  if (index_end > size || h.names_offset != index_end || h.names_size > size - h.names_offset) return nullptr;
  const char* names = reinterpret_cast<const char*>(bytes + h.names_offset);
  bank->entries_.reserve(h.count);
  for (std::uint32_t i = 0; i < h.count; ++i) {
    IndexEntry e;
    std::memcpy(&e, bytes + sizeof(FileHeader) + i * sizeof(IndexEntry), sizeof e);
    if (std::uint64_t{e.name_offset} + e.name_size > h.names_size) return nullptr;
    if (e.channels != 1 && e.channels != 2) return nullptr;
    if (e.data_offset % kDataAlign != 0 || e.data_offset > size ||
        e.frames > (size - e.data_offset) / (2 * e.channels))
      return nullptr;
    Entry entry;
    entry.name = std::string_view(names + e.name_offset, e.name_size);
    entry.clip.samples = reinterpret_cast<const std::int16_t*>(bytes + e.data_offset);
    entry.clip.frames = static_cast<std::size_t>(e.frames);
    entry.clip.channels = static_cast<int>(e.channels);
    if (!bank->entries_.empty() && !(bank->entries_.back().name < entry.name)) return nullptr;
    bank->entries_.push_back(entry);
  }
  return bank;
}

SoundBank::~SoundBank() { ::munmap(const_cast<void*>(base_), size_); }

const SoundBank::Entry* SoundBank::find(std::string_view asset) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), asset,
                             [](const Entry& e, std::string_view n) { return e.name < n; });
  return it != entries_.end() && it->name == asset ? &*it : nullptr;
}

std::optional<double> SoundBank::seconds(std::string_view asset) const {
  const Entry* e = find(asset);
  if (!e) return std::nullopt;
  return static_cast<double>(e->clip.frames) / kSampleRate;
}

PcmClip SoundBank::clip(std::string_view asset) const {
  const Entry* e = find(asset);
  return e ? e->clip : PcmClip{};
}

std::vector<std::string_view> SoundBank::names() const {
  std::vector<std::string_view> out;
  out.reserve(entries_.size());
  for (const Entry& e : entries_) out.push_back(e.name);
  return out;
}

}  // namespace tb::bank
