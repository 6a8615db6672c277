#pragma once
#include <string>

#include "engine/platform.hpp"
#include "engine/standins.hpp"
#include "platform/posix/file_storage.hpp"

namespace tb {

// No window and no audio device: sounds "play" for their length in frame time
// (the engine's voice logic), pictures are never rasterised. Device facts and
// ad readiness come from the runner's options and script.
class HeadlessPlatform {
 public:
  explicit HeadlessPlatform(std::string save_dir) : storage(std::move(save_dir)) {}
  Services services() {
    Services s;
    s.storage = &storage;
    s.audio = &audio;
    s.lengths = lengths;
    s.device = &device;
    s.ads = &ads;
    return s;
  }

  FileStorage storage;
  SilentAudio audio;
  FixedDevice device;
  OfflineAds ads;
  const SoundLengths* lengths = nullptr;
};

}  // namespace tb
