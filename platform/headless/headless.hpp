#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/common/simulated_network.hpp"
#include "engine/mixer.hpp"
#include "engine/platform.hpp"
#include "engine/standins.hpp"
#include "platform/posix/file_storage.hpp"

namespace tb {

// No window and no audio device: sounds play for their length in frame time
// (the engine's voice logic) and go through the same mixer as on the desktop,
// one frame's worth of samples after every frame; pictures are never
// rasterised. Device facts and ad readiness come from the runner's options
// and script.
class HeadlessPlatform {
 public:
  static constexpr std::size_t kFramesPerUpdate = kSampleRate / 60;

  explicit HeadlessPlatform(std::string save_dir) : storage(std::move(save_dir)) {}
  ~HeadlessPlatform();
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  Services services() {
    Services s;
    s.storage = &storage;
    s.audio = &mixer;
    s.sounds = sounds;
    s.device = &device;
    s.ads = &ads;
    return s;
  }
  // The most audio a WAV file's 32-bit sizes can count, in whole stereo
  // frames: 6 h 12 min at 48 kHz.
  static constexpr std::uint64_t kMaxWavAudioBytes = (0xFFFFFFFFull - 36) / 4 * 4;
  enum class Recording {
    off,      // nothing recorded
    on,       // every frame so far is in the file
    full,     // stopped at the format's limit: what is in the file is whole
    failed,   // the file could not be written whole
  };

  // Writes everything mixed from now on to a 16-bit stereo WAV file; false
  // when the file cannot be made.
  bool record_to(const std::string& path);
  // Mixes the sound of one frame, as the desktop's audio device would.
  void mix_frame();
  Recording recording() const { return recording_; }
  std::uint64_t recorded_bytes() const { return recorded_bytes_; }
  int record_error() const { return record_error_; }  // errno of the failed write
  // Completes the file's header and closes it: false (and `failed`) when any
  // of it could not be written. Also done by the destructor.
  bool finish_recording();
  // A smaller limit than the format's, for tests that reach it.
  void set_record_limit(std::uint64_t audio_bytes) { limit_ = audio_bytes / 4 * 4; }

  FileStorage storage;
  Mixer mixer;
  FixedDevice device;
  ads::SimulatedNetwork ads;
  const SoundSource* sounds = nullptr;

 private:
  std::vector<std::int16_t> buffer_ = std::vector<std::int16_t>(kFramesPerUpdate * 2);
  std::FILE* record_ = nullptr;
  Recording recording_ = Recording::off;
  std::uint64_t recorded_bytes_ = 0;
  std::uint64_t limit_ = kMaxWavAudioBytes;
  int record_error_ = 0;
};

}  // namespace tb
