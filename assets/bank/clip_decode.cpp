#include "assets/bank/clip_decode.hpp"

#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "assets/bank/bank_format.hpp"
#include "assets/bank/resample.hpp"

namespace tb::bank {
namespace {

// Five times what the bank's streams need (their codebooks take about 210 KB).
constexpr std::size_t kDecoderArenaBytes = 1u << 20;

std::uint32_t u32(std::string_view s, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
  return v;
}

// The second packet of a run of Ogg pages (a Vorbis stream's comment header),
// or nothing when the pages end or break before it does.
std::optional<std::string> second_packet(std::string_view pages) {
  std::string packet;
  int ended = 0;
  for (std::size_t pos = 0;;) {
    if (pages.size() - pos < 27 || pages.compare(pos, 4, "OggS") != 0) return std::nullopt;
    const auto segments = static_cast<unsigned char>(pages[pos + 26]);
    std::size_t data = pos + 27 + segments;
    if (data > pages.size()) return std::nullopt;
    for (std::size_t i = 0; i < segments; ++i) {
      const auto length = static_cast<unsigned char>(pages[pos + 27 + i]);
      if (data + length > pages.size()) return std::nullopt;
      if (ended == 1) packet.append(pages.substr(data, length));
      data += length;
      if (length < 255 && ++ended == 2) return packet;
    }
    pos = data;
  }
}

// The decoder trusts the comment header's lengths (and on a length it cannot
// allocate, frees what it never set up): every length must fit its packet.
bool comments_fit(std::string_view header_pages) {
  const auto packet = second_packet(header_pages);
  if (!packet || packet->size() < 11 || packet->compare(0, 7, "\x03vorbis") != 0) return false;
  const std::string_view p = *packet;
  std::size_t at = 7;
  auto take = [&](std::uint64_t bytes) {
    if (bytes > p.size() - at) return false;
    at += static_cast<std::size_t>(bytes);
    return true;
  };
  if (!take(4) || !take(u32(p, at - 4)) || !take(4)) return false;
  const std::uint32_t comments = u32(p, at - 4);
  if (comments > (p.size() - at) / 4) return false;
  for (std::uint32_t i = 0; i < comments; ++i)
    if (!take(4) || !take(u32(p, at - 4))) return false;
  return true;
}

// Sets the clip's silent spans to 0 in `pcm`, which holds it at `rate`.
void clear_silences(std::vector<std::int16_t>& pcm, const StoredClip& clip, std::uint32_t rate) {
  const auto ch = static_cast<std::size_t>(clip.channels);
  const std::size_t frames = pcm.size() / ch;
  for (std::size_t at = 0; at + sizeof(SilentSpan) <= clip.silences.size(); at += sizeof(SilentSpan)) {
    SilentSpan span;
    std::memcpy(&span, clip.silences.data() + at, sizeof span);
    // Whole frames at `rate` that lie inside the span.
    const auto from = static_cast<std::size_t>((std::uint64_t{span.start} * rate + clip.rate - 1) / clip.rate);
    const auto to = std::min(frames, static_cast<std::size_t>((std::uint64_t{span.start} + span.frames) * rate / clip.rate));
    if (from < to) std::fill(pcm.begin() + std::ptrdiff_t(from * ch), pcm.begin() + std::ptrdiff_t(to * ch), 0);
  }
}

}  // namespace

std::optional<std::vector<std::int16_t>> decode_clip(const StoredClip& clip, std::uint32_t out_rate) {
  const auto ch = static_cast<std::size_t>(clip.channels);
  std::vector<std::int16_t> pcm(clip.frames * ch);
  if (clip.frames > 0) {
    // The decoder reads one stream: the shared header pages, then this clip's audio.
    std::string stream;
    stream.reserve(clip.header_pages.size() + clip.audio_pages.size());
    stream.append(clip.header_pages).append(clip.audio_pages);
    if (stream.size() > std::size_t(std::numeric_limits<int>::max()) || !comments_fit(clip.header_pages))
      return std::nullopt;
    int error = 0;
    // All of the decoder's memory comes from this arena: a damaged header that
    // claims a comment of gigabytes fails to decode instead of allocating them.
    thread_local std::vector<char> arena(kDecoderArenaBytes);
    const stb_vorbis_alloc alloc{arena.data(), static_cast<int>(arena.size())};
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> v(
        stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(stream.data()), int(stream.size()), &error,
                               &alloc),
        stb_vorbis_close);
    if (!v) return std::nullopt;
    const stb_vorbis_info info = stb_vorbis_get_info(v.get());
    if (info.channels != clip.channels || info.sample_rate != clip.rate) return std::nullopt;
    std::size_t got = 0;
    while (got < clip.frames) {
      const std::size_t want = std::min<std::size_t>(clip.frames - got, 1 << 16);
      const int n = stb_vorbis_get_samples_short_interleaved(v.get(), clip.channels, pcm.data() + got * ch,
                                                             int(want * ch));
      if (n <= 0) break;
      got += std::size_t(n);
    }
    // The index keeps the length written; a stream that ends short is damaged.
    if (got < clip.frames) return std::nullopt;
    clear_silences(pcm, clip, clip.rate);
  }
  if (clip.rate == out_rate) return pcm;
  // The resampler's reach (some 2 ms) would carry the sounds either side into
  // a silence again.
  std::vector<std::int16_t> out = resample(pcm.data(), clip.frames, clip.channels, clip.rate, out_rate);
  clear_silences(out, clip, out_rate);
  return out;
}

}  // namespace tb::bank
