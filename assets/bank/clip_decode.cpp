#include "assets/bank/clip_decode.hpp"

#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>

#include <limits>
#include <memory>
#include <string>

#include "assets/bank/resample.hpp"

namespace tb::bank {

std::optional<std::vector<std::int16_t>> decode_clip(const StoredClip& clip, std::uint32_t out_rate) {
  const auto ch = static_cast<std::size_t>(clip.channels);
  std::vector<std::int16_t> pcm(clip.frames * ch);
  if (clip.frames > 0) {
    // The decoder reads one stream: the shared header pages, then this clip's audio.
    std::string stream;
    stream.reserve(clip.header_pages.size() + clip.audio_pages.size());
    stream.append(clip.header_pages).append(clip.audio_pages);
    if (stream.size() > std::size_t(std::numeric_limits<int>::max())) return std::nullopt;
    int error = 0;
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> v(
        stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(stream.data()), int(stream.size()), &error,
                               nullptr),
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
  }
  if (clip.rate == out_rate) return pcm;
  return resample(pcm.data(), clip.frames, clip.channels, clip.rate, out_rate);
}

}  // namespace tb::bank
