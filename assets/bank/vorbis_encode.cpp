/*
 * Encodes one interleaved 16-bit clip as an Ogg Vorbis stream held in memory. encode_vorbis sets
 * up an Encoder, writes the three header packets to header_pages, then feeds the samples in chunks
 * and drains finished packets into audio_pages after each. A write of zero frames ends the stream,
 * and the last drain and flush empty what is still buffered. Joining header_pages and audio_pages
 * gives the complete stream.
 */
#include "assets/bank/vorbis_encode.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace tb::bank {
namespace {

void append(std::string& to, const ogg_page& page) {
  to.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
  to.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

// libvorbis's state for one stream, released whatever way encoding ends.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  // Set once the matching init has run, so an early return from encode_vorbis clears only what
  // exists.
  bool dsp_ready = false, stream_ready = false;
  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    // The block goes before the dsp state it was made from, and info goes last because the dsp
    // state points to it.
    if (stream_ready) ogg_stream_clear(&stream);
    if (dsp_ready) {
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  // Moves every finished packet into pages of `out`.
  void drain(std::string& out) {
    ogg_packet packet;
    ogg_page page;
    // One write can complete several blocks or none. A packet that does not fill a page stays in
    // the stream until a later call or the final flush.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) append(out, page);
      }
    }
  }
};

}  // namespace

std::optional<EncodedClip> encode_vorbis(const std::vector<std::int16_t>& samples, int channels, int rate,
                                         float quality) {
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, channels, rate, quality) != 0) return std::nullopt;
  if (vorbis_analysis_init(&e.dsp, &e.info) != 0) return std::nullopt;
  vorbis_block_init(&e.dsp, &e.block);
  e.dsp_ready = true;
  // One serial number for every clip, so their header pages are byte for byte alike.
  ogg_stream_init(&e.stream, 1);
  e.stream_ready = true;

  EncodedClip out;
  ogg_packet id, comments, setup;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &id, &comments, &setup);
  ogg_stream_packetin(&e.stream, &id);
  ogg_stream_packetin(&e.stream, &comments);
  ogg_stream_packetin(&e.stream, &setup);
  // Audio starts on a page of its own, so the header pages can be cut off whole.
  ogg_page page;
  while (ogg_stream_flush(&e.stream, &page) != 0) append(out.header_pages, page);

  const auto ch = static_cast<std::size_t>(channels);
  // A trailing partial frame is dropped: 11 values in 2 channels give 5 frames.
  const std::size_t frames = samples.size() / ch;
  constexpr std::size_t kChunk = 4096;
  for (std::size_t at = 0; at < frames; at += kChunk) {
    const std::size_t n = std::min(kChunk, frames - at);
    float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
    // libvorbis wants one float array per channel, so the samples are deinterleaved; -32768
    // becomes exactly -1.
    for (std::size_t c = 0; c < ch; ++c)
      for (std::size_t i = 0; i < n; ++i) buffer[c][i] = float(samples[(at + i) * ch + c]) / 32768.0f;
    vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
    e.drain(out.audio_pages);
  }
  // Zero frames tells libvorbis the input is over, so it releases its last blocks and marks the
  // final packet. An empty clip skips the loop and comes straight here.
  vorbis_analysis_wrote(&e.dsp, 0);
  e.drain(out.audio_pages);
  while (ogg_stream_flush(&e.stream, &page) != 0) append(out.audio_pages, page);
  return out;
}

}  // namespace tb::bank
