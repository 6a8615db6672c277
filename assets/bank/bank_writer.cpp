/*
 * Builds a bank file from raw clips. write_bank() sorts and validates the clips, folds
 * near-identical stereo to mono, encodes them in parallel, then gives every section an offset and
 * hands the pieces to write_file() in that same order. The helpers before it measure level, find
 * silent runs and view vectors as bytes. Offsets are worked out before any byte is written, so the
 * order of the offset sums and the order of `parts` must change together.
 */
#include "assets/bank/bank_writer.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/bank/bank_format.hpp"
#include "engine/bank/resample.hpp"
#include "assets/bank/vorbis_encode.hpp"

namespace tb::bank {
namespace {

// Mono keeps the average of the two channels, which equals either one.
std::vector<std::int16_t> downmix(const std::vector<std::int16_t>& lr) {
  std::vector<std::int16_t> m(lr.size() / 2);
  // The sum is done in int, so two samples near 32767 cannot overflow; halving rounds toward zero,
  // so -3 and -4 give -3.
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = static_cast<std::int16_t>((lr[2 * i] + lr[2 * i + 1]) / 2);
  return m;
}

// RMS level relative to a full scale of 32768: a clip whose samples are all 16384 gives 10 *
// log10(0.25), about -6 dB. An empty or all-zero clip returns early, before the division by its
// size and the logarithm of 0.
float level_db(const std::vector<std::int16_t>& s) {
  double sum = 0;
  for (std::int16_t v : s) sum += double(v) * double(v);
  if (sum == 0) return kSilentLevel;
  return static_cast<float>(10 * std::log10(sum / double(s.size()) / (32768.0 * 32768.0)));
}

// Runs of at least rate / kMinSilentSpan frames whose every channel is exactly 0.
std::vector<SilentSpan> silent_spans(const std::vector<std::int16_t>& s, std::uint32_t channels, int rate) {
  std::vector<SilentSpan> out;
  const std::size_t frames = s.size() / channels, shortest = std::max<std::size_t>(1, std::size_t(rate) / kMinSilentSpan);
  for (std::size_t i = 0; i < frames;) {
    auto silent = [&](std::size_t f) {
      for (std::size_t c = 0; c < channels; ++c)
        if (s[f * channels + c] != 0) return false;
      return true;
    };
    if (!silent(i)) {
      ++i;
      continue;
    }
    // Frame i is already known to be silent, so `end` moves at least one past it and the outer
    // loop advances. A run that reaches the end of the clip is kept too.
    std::size_t end = i;
    while (end < frames && silent(end)) ++end;
    if (end - i >= shortest) out.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(end - i)});
    i = end;
  }
  return out;
}

// Encodes every clip, spread over the machine's cores; false when one fails.
bool encode_all(const std::vector<ClipData>& clips, const std::vector<std::uint32_t>& channels,
                std::vector<EncodedClip>& out) {
  // One result slot per clip exists before the threads start, so each worker writes its own
  // element without a lock and results stay in clip order.
  out.assign(clips.size(), {});
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  auto worker = [&] {
    // The atomic increment gives each index to exactly one worker, so a thread that drew a short
    // clip simply takes the next.
    for (std::size_t i; (i = next++) < clips.size();) {
      // An empty clip is not encoded: its slot keeps the default EncodedClip and adds no audio.
      if (clips[i].samples.empty()) continue;
      auto e = encode_vorbis(clips[i].samples, static_cast<int>(channels[i]), clips[i].rate);
      // A failure only raises the flag; the remaining clips are still encoded, and the caller
      // drops the whole result.
      if (!e) failed = true;
      else out[i] = std::move(*e);
    }
  };
  // hardware_concurrency() may return 0, which the clamp lifts to 1. The calling thread is one of
  // the workers, so the pool starts counting at 1.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();
  return !failed;
}

bool write_file(const std::string& path, const std::vector<std::string_view>& parts) {
  const std::string temp = path + ".part";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  bool ok = true;
  // An empty part (a clip with no silent spans) may have no storage at all.
  for (std::string_view p : parts) ok = ok && (p.empty() || std::fwrite(p.data(), 1, p.size(), f) == p.size());
  // fclose() stands on the left so that it runs even after a failed write; it also flushes the
  // buffer, so a full disk may show up only here.
  ok = (std::fclose(f) == 0) && ok;
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(temp.c_str());
  return ok;
}

// The view borrows the vector's storage, so the vector must stay alive and unresized until
// write_file() is done.
template <class T>
std::string_view bytes_of(const std::vector<T>& v) {
  return {reinterpret_cast<const char*>(v.data()), v.size() * sizeof(T)};
}

}  // namespace

int stored_channels(const std::vector<std::int16_t>& lr) {
  int peak = 0, diff = 0;
  // Whole pairs only: a lone last sample is ignored, and empty input leaves both values at 0 and
  // counts as mono. A peak of 20000 tolerates a difference of 20, while one of 500 divides to 0
  // and falls back to 1.
  for (std::size_t i = 0; i + 1 < lr.size(); i += 2) {
    peak = std::max({peak, std::abs(int{lr[i]}), std::abs(int{lr[i + 1]})});
    diff = std::max(diff, std::abs(int{lr[i]} - int{lr[i + 1]}));
  }
  // -60 dB is 1/1000 in amplitude.
  return diff <= std::max(1, peak / 1000) ? 1 : 2;
}

bool write_bank(const std::string& path, std::vector<ClipData> clips) {
  // SoundBank looks names up by binary search and refuses an index that is not strictly ascending.
  // Sorting also puts duplicates side by side for the check below.
  std::sort(clips.begin(), clips.end(), [](const ClipData& a, const ClipData& b) { return a.name < b.name; });
  for (std::size_t i = 1; i < clips.size(); ++i)
    if (clips[i].name == clips[i - 1].name) return false;

  std::vector<std::uint32_t> channels(clips.size(), 2);
  for (std::size_t i = 0; i < clips.size(); ++i) {
    if (clips[i].rate <= 0 || !supported_rate(static_cast<std::uint32_t>(clips[i].rate))) return false;
    std::vector<std::int16_t>& s = clips[i].samples;
    // Drops an unpaired last sample, so the clip holds whole stereo frames.
    s.resize(s.size() & ~std::size_t{1});
    if (stored_channels(s) == 1) {
      s = downmix(s);
      channels[i] = 1;
    }
  }
  std::vector<EncodedClip> encoded;
  if (!encode_all(clips, channels, encoded)) return false;

  // Clips of the same channels and rate share one copy of their header pages.
  std::vector<std::string_view> codecs;
  // Empty clips keep codec 0, which the reader does not check when a clip has no frames.
  std::vector<std::uint32_t> codec_of(clips.size(), 0);
  for (std::size_t i = 0; i < clips.size(); ++i) {
    if (clips[i].samples.empty()) continue;
    const std::string& h = encoded[i].header_pages;
    auto it = std::find(codecs.begin(), codecs.end(), std::string_view(h));
    // Taken before push_back(), which may invalidate `it`; for a new header, the distance to the
    // end is the index it is about to get. The views point into `encoded`, which must stay
    // unchanged until the file is written.
    codec_of[i] = static_cast<std::uint32_t>(it - codecs.begin());
    if (it == codecs.end()) codecs.push_back(h);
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
  header.codecs_offset = header.names_offset + names.size();
  header.codec_count = static_cast<std::uint32_t>(codecs.size());
  std::uint64_t at = header.codecs_offset + sizeof(CodecHeader) * codecs.size();
  std::vector<CodecHeader> codec_table(codecs.size());
  for (std::size_t c = 0; c < codecs.size(); ++c) {
    codec_table[c] = {at, codecs[c].size()};
    at += codecs[c].size();
  }
  std::vector<std::vector<SilentSpan>> silences(clips.size());
  for (std::size_t i = 0; i < clips.size(); ++i) {
    // `at` is the running file position, here passing over each clip's audio in index order.
    index[i].data_offset = at;
    index[i].data_size = encoded[i].audio_pages.size();
    index[i].channels = channels[i];
    index[i].rate = static_cast<std::uint32_t>(clips[i].rate);
    // Counted after any downmix: 96000 samples are 48000 stereo frames or 96000 mono ones.
    index[i].frames = clips[i].samples.size() / channels[i];
    index[i].codec = codec_of[i];
    index[i].level = level_db(clips[i].samples);
    at += index[i].data_size;
    silences[i] = silent_spans(clips[i].samples, channels[i], clips[i].rate);
  }
  // A second pass, because the silence tables follow the audio of the last clip and their start is
  // known only now.
  for (std::size_t i = 0; i < clips.size(); ++i) {
    index[i].silences_offset = at;
    index[i].silence_count = static_cast<std::uint32_t>(silences[i].size());
    at += sizeof(SilentSpan) * silences[i].size();
  }
  header.file_size = at;

  std::vector<std::string_view> parts = {{reinterpret_cast<const char*>(&header), sizeof header}, bytes_of(index),
                                         names, bytes_of(codec_table)};
  for (std::string_view c : codecs) parts.push_back(c);
  for (const EncodedClip& e : encoded) parts.push_back(e.audio_pages);
  for (const std::vector<SilentSpan>& spans : silences) parts.push_back(bytes_of(spans));
  return write_file(path, parts);
}

}  // namespace tb::bank
