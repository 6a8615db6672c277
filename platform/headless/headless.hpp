#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "ads/simulated_network.hpp"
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
  // Writes everything mixed from now on to a 16-bit stereo WAV file.
  bool record_to(const std::string& path);
  // Mixes the sound of one frame, as the desktop's audio device would.
  void mix_frame();

  FileStorage storage;
  Mixer mixer;
  FixedDevice device;
  ads::SimulatedNetwork ads;
  const SoundSource* sounds = nullptr;

 private:
  void finish_recording();
  std::vector<std::int16_t> buffer_ = std::vector<std::int16_t>(kFramesPerUpdate * 2);
  std::FILE* record_ = nullptr;
  std::uint32_t recorded_bytes_ = 0;
};

}  // namespace tb
