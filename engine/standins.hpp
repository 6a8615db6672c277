#pragma once
// Quiet stand-ins for the platform services: what the world uses when a
// platform leaves a service out, and the building blocks of the headless
// platform.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/platform.hpp"

namespace tb {

class MemoryStorage : public Storage {
 public:
  std::optional<std::string> read(std::string_view name) override;
  bool write_atomic(std::string_view name, std::string_view content) override;
  std::map<std::string, std::string, std::less<>> files;
  bool fail_writes = false;  // behave like a read-only folder
};

class SilentAudio : public AudioOut {
 public:
  void start_voice(int, ClipId, bool, bool) override {}
  void stop_voice(int) override {}
};

// Sounds made in memory by code (the sound check's beep, tests, benchmarks):
// each lasts its own samples at kSampleRate.
class MemorySounds : public SoundSource {
 public:
  // `samples` holds frames * channels values, interleaved; a name added
  // again replaces its sound.
  void add(std::string name, std::vector<std::int16_t> samples, int channels = 2);
  std::optional<FoundSound> find(std::string_view asset) const override;
  PcmClip samples(std::uint32_t clip) const override;

 private:
  struct Clip {
    std::vector<std::int16_t> samples;
    int channels = 2;
  };
  std::vector<Clip> clips_;
  std::map<std::string, std::uint32_t, std::less<>> ids_;
};

// A device whose facts are plain fields, set by the runner's options.
class FixedDevice : public Device {
 public:
  int display_width() const override { return width; }
  int display_height() const override { return height; }
  std::string os_name() const override { return os; }
  bool network_connected() const override { return online; }
  void open_url(std::string_view) override {}
  int width = 800, height = 480;
  std::string os = "linux";
  bool online = true;
};

// An ad network that never has an advertisement.
class OfflineAds : public AdService {
 public:
  void init(std::string_view) override {}
  void interstitial_load() override {}
  InterstitialStatus interstitial_status() override { return InterstitialStatus::not_ready; }
  void interstitial_show() override {}
  void banner_add(std::string_view, int, double, double) override {}
  void banner_move(double, double) override {}
  void banner_remove() override {}
  double banner_width() const override { return 320; }
  double banner_height() const override { return 50; }
  void rewarded_init(std::string_view) override {}
  void rewarded_show() override {}
};

}  // namespace tb
