#include "assets/bank/bank_writer.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "assets/bank/bank_format.hpp"

namespace tb::bank {
namespace {

std::uint64_t align_up(std::uint64_t v) { return (v + kDataAlign - 1) / kDataAlign * kDataAlign; }

// Mono keeps the average of the two channels, which equals either one.
std::vector<std::int16_t> downmix(const std::vector<std::int16_t>& lr) {
  std::vector<std::int16_t> m(lr.size() / 2);
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = static_cast<std::int16_t>((lr[2 * i] + lr[2 * i + 1]) / 2);
  return m;
}

}  // namespace

int stored_channels(const std::vector<std::int16_t>& lr) {
  int peak = 0, diff = 0;
  for (std::size_t i = 0; i + 1 < lr.size(); i += 2) {
    peak = std::max({peak, std::abs(int{lr[i]}), std::abs(int{lr[i + 1]})});
    diff = std::max(diff, std::abs(int{lr[i]} - int{lr[i + 1]}));
  }
  // -60 dB is 1/1000 in amplitude.
  return diff <= std::max(1, peak / 1000) ? 1 : 2;
}

bool write_bank(const std::string& path, std::vector<ClipData> clips) {
  std::sort(clips.begin(), clips.end(), [](const ClipData& a, const ClipData& b) { return a.name < b.name; });
  for (std::size_t i = 1; i < clips.size(); ++i)
    if (clips[i].name == clips[i - 1].name) return false;

  std::vector<std::uint32_t> channels(clips.size(), 2);
  for (std::size_t i = 0; i < clips.size(); ++i) {
    std::vector<std::int16_t>& s = clips[i].samples;
    s.resize(s.size() & ~std::size_t{1});
    if (stored_channels(s) == 1) {
      s = downmix(s);
      channels[i] = 1;
    }
  }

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
    index[i].channels = channels[i];
    index[i].frames = clips[i].samples.size() / index[i].channels;
    at = align_up(at + clips[i].samples.size() * sizeof(std::int16_t));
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
    const std::size_t n = clips[i].samples.size();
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
