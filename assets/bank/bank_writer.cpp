#include "assets/bank/bank_writer.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "assets/bank/bank_format.hpp"

namespace tb::bank {
namespace {

std::uint64_t align_up(std::uint64_t v) { return (v + kDataAlign - 1) / kDataAlign * kDataAlign; }

}  // namespace

bool write_bank(const std::string& path, std::vector<ClipData> clips) {
  std::sort(clips.begin(), clips.end(), [](const ClipData& a, const ClipData& b) { return a.name < b.name; });
  for (std::size_t i = 1; i < clips.size(); ++i)
    if (clips[i].name == clips[i - 1].name) return false;

  std::vector<IndexEntry> index(clips.size());
  std::string names;
  for (std::size_t i = 0; i < clips.size(); ++i) {
    index[i].name_offset = static_cast<std::uint32_t>(names.size());
    index[i].name_size = static_cast<std::uint32_t>(clips[i].name.size());
    names += clips[i].name;
  }
  FileHeader header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.version = kVersion;
  header.count = static_cast<std::uint32_t>(clips.size());
  header.names_offset = sizeof(FileHeader) + sizeof(IndexEntry) * index.size();
  header.names_size = names.size();
  std::uint64_t at = align_up(header.names_offset + names.size());
  for (std::size_t i = 0; i < clips.size(); ++i) {
    index[i].data_offset = at;
    index[i].frames = clips[i].samples.size() / 2;
    at = align_up(at + index[i].frames * 4);
  }
  header.file_size = at;

  const std::string temp = path + ".part";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(&header, sizeof header, 1, f) == 1;
  ok = ok && (index.empty() || std::fwrite(index.data(), sizeof(IndexEntry), index.size(), f) == index.size());
  ok = ok && std::fwrite(names.data(), 1, names.size(), f) == names.size();
  std::uint64_t written = header.names_offset + names.size();
  static const char zeros[kDataAlign] = {};
  for (std::size_t i = 0; ok && i < clips.size(); ++i) {
    const std::uint64_t pad = index[i].data_offset - written;
    ok = std::fwrite(zeros, 1, pad, f) == pad;
    const std::size_t n = clips[i].samples.size() & ~std::size_t{1};
    ok = ok && (n == 0 || std::fwrite(clips[i].samples.data(), sizeof(std::int16_t), n, f) == n);
    written = index[i].data_offset + n * sizeof(std::int16_t);
  }
  const std::uint64_t tail = header.file_size - written;
  ok = ok && std::fwrite(zeros, 1, tail, f) == tail;
  ok = (std::fclose(f) == 0) && ok;
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(temp.c_str());
  return ok;
}

}  // namespace tb::bank
