#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/handles.hpp"

namespace tb {

class AudioOut;
class SoundSource;

// Voice allocation in frame time. Every platform runs this same logic, so a
// test hears what a player hears; the platform only renders the voices.
class SoundSystem {
 public:
  static constexpr int kVoices = 32;
  static constexpr int kFramesPerSecond = 60;
  static constexpr double kStandInSeconds = 1.0;  // a sound the bank lacks

  using TraceFn = std::function<void(const std::string&)>;

  void attach(AudioOut* out, const SoundSource* sounds, TraceFn trace);
  void set_frame(std::int64_t frame) { frame_ = frame; }

  // The sound's handle, the same for every call with one name; its length is
  // read from the bank once, here.
  SoundId id(std::string_view asset);
  // Whether the bank has the sound; with no bank loaded every sound is known.
  bool known(SoundId sound) const;
  const std::string& name(SoundId sound) const;

  // Starts a sound; true when it got a voice. With every voice busy it takes
  // the voice of the lowest-priority sound (the oldest among equals) unless
  // its own priority is lower than that.
  bool play(SoundId sound, double priority, bool loop);
  // Ends every playing instance of the sound.
  void stop(SoundId sound);
  void stop_all();
  bool playing(SoundId sound) const;
  int voices_in_use() const;
  // Length of a sound in frames (at least 1).
  std::int64_t length_frames(SoundId sound) const;

  // By name, for tests and tools; handlers use handles.
  bool play(std::string_view asset, double priority, bool loop) { return play(id(asset), priority, loop); }
  void stop(std::string_view asset) { stop(id(asset)); }
  bool playing(std::string_view asset) const;
  std::int64_t length_frames(std::string_view asset) { return length_frames(id(asset)); }
  // Has the source ready these sounds' samples before they first play (a
  // voice's notes when it is chosen, a screen's sounds when it is entered).
  void prepare(std::span<const SoundId> sounds) const;

 private:
  struct Voice {
    int sound = -1;
    double priority = 0;
    bool loop = false;
    std::int64_t end = 0;  // first frame the sound no longer plays
    std::uint64_t serial = 0;
    bool busy = false;
  };
  struct Entry {
    std::string name;
    std::int64_t frames = 1;
    bool known = true;
  };
  bool alive(const Voice& v) const { return v.busy && (v.loop || frame_ < v.end); }

  std::array<Voice, kVoices> voices_{};
  std::int64_t frame_ = 0;
  std::uint64_t serial_ = 0;
  AudioOut* out_ = nullptr;
  const SoundSource* source_ = nullptr;
  TraceFn trace_;
  std::vector<Entry> sounds_;
  std::unordered_map<std::string, int> ids_;
};

}  // namespace tb
