#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/handles.hpp"
#include "engine/platform.hpp"
#include "engine/trace.hpp"

namespace tb {

// Voice allocation in frame time. Every platform runs this same logic, so a
// test hears what a player hears; the platform only renders the voices.
//
// How the voices are shared, so a child never loses what matters by playing:
// - a smaller priority number is more important; priority 0 (a spoken
//   question, praise) is always given a voice and lowers the rest of the mix
//   while it sounds;
// - a loop plays until it is stopped by name or by stopping all sounds: no
//   other sound ever takes its voice;
// - with every voice busy, a one-shot of the least important priority gives
//   way first, and among those the least audible now (the loudest it will
//   still get), never one of the request's own priority struck this frame;
// - a one-shot whose rest stays below hearing has given its voice back.
class SoundSystem {
 public:
  // Ten fingers slapping every 20 frames over a loop in the longest-ringing
  // voice keep 107 sounds heard at once (bench_pool measures it); the rest is
  // room for a prompt, the pads and longer notes.
  static constexpr int kVoices = 160;
  static constexpr int kFramesPerSecond = 60;
  static constexpr double kStandInSeconds = 1.0;  // a sound the bank lacks
  // Peak sample level, of full scale (-60 dBFS), under which a sound is not heard.
  static constexpr float kHearing = 0.001f;

  // The play, stop and stopall lines go to `trace` (null: none), and are
  // written only while a sink reads it.
  void attach(AudioOut* out, const SoundSource* sounds, const Trace* trace);
  void set_frame(std::int64_t frame) { frame_ = frame; }

  // The sound's handle, the same for every call with one name; its length and
  // its clip, the handle the output plays it by, are read from the bank once,
  // here.
  SoundId id(std::string_view asset);
  // Whether the bank has the sound; with no bank loaded every sound is known.
  bool known(SoundId sound) const;
  const std::string& name(SoundId sound) const;

  // Starts a sound; true when it got a voice (the rules above). The trace's
  // play line ends in "refused" when it found none, and in "took NAME" when
  // it took the voice of a sound still heard.
  bool play(SoundId sound, double priority, bool loop);
  // Ends every playing instance of the sound.
  void stop(SoundId sound);
  void stop_all();
  // Until the sound's clip ends, heard or not.
  bool playing(SoundId sound) const;
  int voices_in_use() const;
  // Voices whose sound is still heard: loops, and one-shots above hearing.
  int voices_heard() const;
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
    std::int64_t start = 0;
    std::int64_t end = 0;  // first frame the sound no longer plays
    std::uint64_t serial = 0;
    bool busy = false;
  };
  struct Entry {
    std::string name;
    std::int64_t frames = 1;
    bool known = true;
    ClipId clip;  // empty when the bank lacks the sound, or there is none
    bool measured = false;
    // The loudest sample from each frame of the sound to its end; empty when
    // the samples are unknown (the sound counts as heard until its end).
    std::vector<float> ahead;
  };
  bool tracing() const { return trace_ && trace_->enabled(); }
  bool alive(const Voice& v) const { return v.busy && (v.loop || frame_ < v.end); }
  float loudness_ahead(const Voice& v) const;
  bool heard(const Voice& v) const { return alive(v) && (v.loop || loudness_ahead(v) >= kHearing); }
  bool gives_way_before(const Voice& a, const Voice& b) const;
  Voice* victim(double priority);
  void measure(Entry& e) const;

  std::array<Voice, kVoices> voices_{};
  std::int64_t frame_ = 0;
  std::uint64_t serial_ = 0;
  AudioOut* out_ = nullptr;
  const SoundSource* source_ = nullptr;
  const Trace* trace_ = nullptr;
  std::vector<Entry> sounds_;
  std::unordered_map<std::string, int> ids_;
};

}  // namespace tb
