/*
 * Mixes one frame of sound at a time and, while recording, appends it to a WAV file. record_to()
 * writes a header with zero sizes to hold its place, mix_frame() adds samples and counts their
 * bytes, and finish_recording() goes back to write the real sizes.
 */
#include "platform/headless/headless.hpp"

#include <array>
#include <cerrno>
#include <cstring>

namespace tb {
namespace {

void put32(unsigned char* p, std::uint32_t v) {
  // Lowest byte first, as WAV requires: 48000 (0xBB80) is stored as 80 BB 00 00.
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// A canonical 44-byte PCM WAV header for 48 kHz 16-bit stereo.
std::array<unsigned char, 44> wav_header(std::uint32_t data_bytes) {
  std::array<unsigned char, 44> h{};
  std::memcpy(h.data(), "RIFF", 4);
  put32(h.data() + 4, 36 + data_bytes);
  std::memcpy(h.data() + 8, "WAVEfmt ", 8);
  put32(h.data() + 16, 16);
  h[20] = 1;  // PCM
  h[22] = 2;  // channels
  put32(h.data() + 24, kSampleRate);
  put32(h.data() + 28, kSampleRate * 4);
  h[32] = 4;   // bytes per frame
  h[34] = 16;  // bits per sample
  std::memcpy(h.data() + 36, "data", 4);
  put32(h.data() + 40, data_bytes);
  return h;
}

}  // namespace

HeadlessPlatform::~HeadlessPlatform() { finish_recording(); }

bool HeadlessPlatform::record_to(const std::string& path) {
  finish_recording();
  // Clears the outcome of an earlier recording, so a failed open leaves the state off.
  recording_ = Recording::off;
  record_ = std::fopen(path.c_str(), "wb");
  if (!record_) return false;
  auto h = wav_header(0);
  recorded_bytes_ = 0;
  if (std::fwrite(h.data(), 1, h.size(), record_) != h.size()) {
    std::fclose(record_);
    record_ = nullptr;
    return false;
  }
  recording_ = Recording::on;
  return true;
}

void HeadlessPlatform::mix_frame() {
  // Rendered even when nothing is recorded, so the mixer moves on the same way in both cases.
  mixer.render(buffer_.data(), kFramesPerUpdate);
  if (recording_ != Recording::on) return;
  std::uint64_t bytes = buffer_.size() * sizeof(std::int16_t);
  if (recorded_bytes_ + bytes >= limit_) {
    // Cuts the last frame to fit: with a limit of 4000 bytes and 3200 written, 800 more go in. The
    // limit is a multiple of 4, so no stereo frame is split.
    bytes = recorded_bytes_ < limit_ ? limit_ - recorded_bytes_ : 0;
    recording_ = Recording::full;
  }
  if (std::fwrite(buffer_.data(), 1, bytes, record_) != bytes) {
    // The count is left as it was, so the header will not include a partly written frame.
    record_error_ = errno;
    recording_ = Recording::failed;
    return;
  }
  recorded_bytes_ += bytes;
}

bool HeadlessPlatform::finish_recording() {
  if (!record_) return recording_ != Recording::failed;
  // The sizes in the header count only what was written.
  auto h = wav_header(static_cast<std::uint32_t>(recorded_bytes_));
  bool ok = std::fflush(record_) == 0 && std::fseek(record_, 0, SEEK_SET) == 0 &&
            std::fwrite(h.data(), 1, h.size(), record_) == h.size();
  if (!ok) record_error_ = errno;
  // Closing can fail on its own, but its error is kept only if no earlier step failed.
  if (std::fclose(record_) != 0 && ok) {
    record_error_ = errno;
    ok = false;
  }
  record_ = nullptr;
  if (!ok) recording_ = Recording::failed;
  return recording_ != Recording::failed;
}

}  // namespace tb
