#pragma once
// The one interface through which the engine reaches the outside world. The
// headless platform (tests, scripted runner) and the desktop platform both
// implement it; the engine never includes anything of theirs.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tb {

// Files in the app's private save folder, addressed by plain file name.
class Storage {
 public:
  virtual ~Storage() = default;
  // The whole file, or nothing when it is missing or unreadable.
  virtual std::optional<std::string> read(std::string_view name) = 0;
  // Replaces the file so that a crash leaves the old content or the new one,
  // never a torn file. False when the new content did not reach the disk; the
  // old file is then untouched.
  virtual bool write_atomic(std::string_view name, std::string_view content) = 0;
};

// A clip of the sound source, by the handle its find() gave: what a voice
// plays, resolved from the sound's name once, when the sound is registered.
// Empty for a sound the source lacks, which plays as silence.
struct ClipId {
  std::uint32_t index = 0;
  bool found = false;
  explicit operator bool() const { return found; }
  friend bool operator==(ClipId, ClipId) = default;
};

// Sound output. The engine decides which voice plays what (so every platform
// allocates voices alike); the platform turns that into samples.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
  // A foreground sound (a spoken question, praise) lowers every other voice
  // while it sounds, so the words stand clear of the play around them. The
  // clip is one of the sound source the world was given; a clip that source
  // does not have starts nothing, and the voice's old sound still ends.
  virtual void start_voice(int voice, ClipId clip, bool loop, bool foreground) = 0;
  virtual void stop_voice(int voice) = 0;
};

class SoundSource;

// Device facts and services.
class Device {
 public:
  virtual ~Device() = default;
  virtual int display_width() const = 0;
  virtual int display_height() const = 0;
  virtual std::string os_name() const = 0;
  virtual bool network_connected() const = 0;
  virtual void open_url(std::string_view address) = 0;
};

// What an ad network answers about its interstitial. A network adapter maps
// its own status text onto it (only the network's exact "Ready" is ready).
enum class InterstitialStatus { not_ready, ready };

// The advertising network: calls go out, nothing comes back but the
// interstitial status and the banner's size. Notifications are never asked for.
class AdService {
 public:
  virtual ~AdService() = default;
  virtual void init(std::string_view app_id) = 0;
  virtual void interstitial_load() = 0;
  virtual InterstitialStatus interstitial_status() = 0;
  virtual void interstitial_show() = 0;
  virtual void banner_add(std::string_view unit_id, int size_code, double x, double y) = 0;
  virtual void banner_move(double x, double y) = 0;
  virtual void banner_remove() = 0;
  virtual double banner_width() const = 0;
  virtual double banner_height() const = 0;
  virtual void rewarded_init(std::string_view unit_id) = 0;
  virtual void rewarded_show() = 0;
};

// What a platform hands to the world. Any service left null gets a quiet
// built-in stand-in (no files, silence, an 800x480 display, no ads).
struct Services {
  Storage* storage = nullptr;
  AudioOut* audio = nullptr;
  const SoundSource* sounds = nullptr;
  Device* device = nullptr;
  AdService* ads = nullptr;
};

}  // namespace tb

namespace tb {

// Decoded sound samples: 48 kHz, stereo, interleaved 16-bit.
struct PcmClip {
  const std::int16_t* samples = nullptr;  // frames * channels values, interleaved when stereo
  std::size_t frames = 0;                 // sample frames (one sample per channel each)
  int channels = 2;                       // 1: the one channel plays on both sides
  // While the clip is still being decoded: how many of its frames are
  // written so far (the count only grows); null when all are.
  const std::atomic<std::size_t>* decoded = nullptr;
  explicit operator bool() const { return samples != nullptr && frames > 0; }
};

// A sound as its source knows it: how long it lasts, and the handle of its samples.
struct FoundSound {
  double seconds = 0;
  std::uint32_t clip = 0;
};

// Where sounds come from (the sound bank). One look-up answers both what the
// engine needs (a length in frame time) and what a mixer needs (the samples).
class SoundSource {
 public:
  virtual ~SoundSource() = default;
  virtual std::optional<FoundSound> find(std::string_view asset) const = 0;
  // The samples of a found sound at kSampleRate; decoded at once when they
  // were not prepared, so a sound never goes missing for being early.
  virtual PcmClip samples(std::uint32_t clip) const = 0;
  // Asks for these sounds' samples ahead of their first play; unknown names
  // are passed over.
  virtual void prepare(std::span<const std::string_view> assets) const { (void)assets; }
};

// Whoever may still be reading samples it was handed (a mixer's voices), so
// a source never frees them under it.
class ClipUsers {
 public:
  virtual ~ClipUsers() = default;
  virtual bool holds(const std::int16_t* samples) const = 0;
};

inline constexpr int kSampleRate = 48000;

}  // namespace tb
