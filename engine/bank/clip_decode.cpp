#include "engine/bank/clip_decode.hpp"

#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/bank/bank_format.hpp"
#include "engine/bank/resample.hpp"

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

// Sets the clip's silent spans to 0 in frames [lo, hi) of `pcm`, which holds
// the clip at `rate` (`frames` frames in all): a block at a time, as the
// clip is decoded.
void clear_silences(std::int16_t* pcm, std::size_t lo, std::size_t hi, std::size_t frames, const StoredClip& clip,
                    std::string_view silences, std::uint32_t rate) {
  const auto ch = static_cast<std::size_t>(clip.channels);
  for (std::size_t at = 0; at + sizeof(SilentSpan) <= silences.size(); at += sizeof(SilentSpan)) {
    SilentSpan span;
    std::memcpy(&span, silences.data() + at, sizeof span);
    // Whole frames at `rate` that lie inside the span.
    const auto from = static_cast<std::size_t>((std::uint64_t{span.start} * rate + clip.rate - 1) / clip.rate);
    const auto to = std::min(frames, static_cast<std::size_t>((std::uint64_t{span.start} + span.frames) * rate / clip.rate));
    const std::size_t a = std::max(from, lo), b = std::min(to, hi);
    if (a < b) std::fill(pcm + a * ch, pcm + b * ch, std::int16_t{0});
  }
}

}  // namespace

std::optional<std::vector<std::int16_t>> decode_clip(const StoredClip& clip, std::uint32_t out_rate) {
  auto decoder = ClipDecoder::open(clip, out_rate);
  if (!decoder) return std::nullopt;
  std::vector<std::int16_t> pcm(decoder->frames() * static_cast<std::size_t>(clip.channels));
  if (!decoder->decode(decoder->frames(), pcm.data())) return std::nullopt;
  return pcm;
}

void ClipDecoder::Close::operator()(void* v) const { stb_vorbis_close(static_cast<stb_vorbis*>(v)); }

ClipDecoder::~ClipDecoder() = default;

std::unique_ptr<ClipDecoder> ClipDecoder::open(const StoredClip& clip, std::uint32_t out_rate, bool* busy) {
  std::unique_ptr<ClipDecoder> d(new ClipDecoder);
  d->clip_ = clip;
  d->clip_.header_pages = d->clip_.audio_pages = {};
  d->silences_ = clip.silences;
  d->clip_.silences = {};
  d->frames_ = clip.frames;
  d->channels_ = clip.channels;
  d->out_rate_ = out_rate;
  d->out_frames_ = clip.rate == out_rate ? clip.frames : resampled_frames(clip.frames, clip.rate, out_rate);
  if (clip.frames == 0) return d;
  if (clip.header_pages.size() + clip.audio_pages.size() > std::size_t(std::numeric_limits<int>::max()) ||
      !comments_fit(clip.header_pages))
    return nullptr;
  d->stream_.reserve(clip.header_pages.size() + clip.audio_pages.size());
  d->stream_.append(clip.header_pages).append(clip.audio_pages);
  // All of the decoder's memory comes from this arena: a damaged header that
  // claims a comment of gigabytes fails to decode instead of allocating them.
  d->arena_ = std::unique_ptr<char[]>(new char[kDecoderArenaBytes]);
  const stb_vorbis_alloc alloc{d->arena_.get(), static_cast<int>(kDecoderArenaBytes)};
  int error = 0;
  // Opening a stream rewrites the decoder's one shared table (its page
  // checksums), so the update thread and the worker take turns at it.
  static std::mutex opening;
  std::unique_lock turn(opening, std::defer_lock);
  if (!busy) {
    turn.lock();
  } else if (!turn.try_lock()) {
    *busy = true;
    return nullptr;
  }
  d->vorbis_.reset(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(d->stream_.data()),
                                          int(d->stream_.size()), &error, &alloc));
  if (!d->vorbis_) return nullptr;
  const stb_vorbis_info info = stb_vorbis_get_info(static_cast<stb_vorbis*>(d->vorbis_.get()));
  if (info.channels != clip.channels || info.sample_rate != clip.rate) return nullptr;
  if (clip.rate != out_rate) {
    d->stored_.resize(clip.frames * static_cast<std::size_t>(clip.channels));
    d->resampler_ = std::make_unique<Resampler>(clip.frames, clip.channels, clip.rate, out_rate);
  }
  return d;
}

std::optional<std::size_t> ClipDecoder::decode(std::size_t frames, std::int16_t* out) {
  const auto ch = static_cast<std::size_t>(channels_);
  const std::size_t target = frames >= out_frames_ - done_ ? out_frames_ : done_ + frames;
  auto* v = static_cast<stb_vorbis*>(vorbis_.get());
  while (done_ < target) {
    if (got_ == frames_) return std::nullopt;  // nothing left to read, yet frames are missing
    // Resampled clips decode into their stored-rate copy, then convert what it determines.
    std::int16_t* into = resampler_ ? stored_.data() : out;
    const std::size_t want = std::min<std::size_t>(frames_ - got_, resampler_ ? 4096 : target - done_);
    const int n = stb_vorbis_get_samples_short_interleaved(v, channels_, into + got_ * ch, int(want * ch));
    // The index keeps the length written; a stream that ends short is damaged.
    if (n <= 0) return std::nullopt;
    const std::size_t got_before = got_, done_before = done_;
    got_ += std::size_t(n);
    clear_silences(into, got_before, got_, frames_, clip_, silences_, clip_.rate);
    if (!resampler_) {
      done_ = got_;
      continue;
    }
    // The resampler's reach (some 2 ms) would carry the sounds either side
    // into a silence again: it is cleared at both rates.
    done_ = resampler_->run(stored_.data(), got_, out);
    clear_silences(out, done_before, done_, out_frames_, clip_, silences_, out_rate_);
  }
  if (done_ == out_frames_) {
    // Its memory goes as soon as it is of no more use.
    vorbis_.reset();
    arena_.reset();
    std::string().swap(stream_);
    std::vector<std::int16_t>().swap(stored_);
  }
  return done_;
}

}  // namespace tb::bank
