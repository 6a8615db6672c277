#pragma once
// The sample mixer every platform with a sound device shares. The update
// thread calls the AudioOut side; the audio thread calls render(). The two
// meet only in a lock-free single-producer single-consumer queue, so the
// audio thread never waits for the update thread and never allocates.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "engine/platform.hpp"
#include "engine/sound.hpp"

namespace tb {

// A fixed ring of trivially copyable items; one thread pushes, one pops.
template <class T, std::size_t N>
class SpscQueue {
  static_assert((N & (N - 1)) == 0, "capacity must be a power of two");

 public:
  bool push(const T& item) {
    std::size_t head = head_.load(std::memory_order_relaxed);
    if (head - tail_.load(std::memory_order_acquire) == N) return false;
    items_[head & (N - 1)] = item;
    head_.store(head + 1, std::memory_order_release);
    return true;
  }
  bool pop(T& item) {
    std::size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail == head_.load(std::memory_order_acquire)) return false;
    item = items_[tail & (N - 1)];
    tail_.store(tail + 1, std::memory_order_release);
    return true;
  }

 private:
  std::array<T, N> items_{};
  alignas(64) std::atomic<std::size_t> head_{0};
  alignas(64) std::atomic<std::size_t> tail_{0};
};

class Mixer : public AudioOut, public ClipUsers {
 public:
  static constexpr int kVoices = SoundSystem::kVoices;
  static constexpr int kFadeFrames = kSampleRate / 200;  // 5 ms: long enough to never click
  static constexpr float kCeiling = 0.9f;                  // the limiter keeps peaks below this
  static constexpr int kReleaseFrames = kSampleRate / 10;  // limiter recovery time
  // While a foreground sound's words last, every other voice is 10 dB lower,
  // reached and left in a smooth 30 ms ramp.
  static constexpr float kDucked = 0.3162f;
  static constexpr int kDuckFrames = kSampleRate * 3 / 100;

  explicit Mixer(const SoundSource* sounds = nullptr) : sounds_(sounds) {}
  void set_sounds(const SoundSource* sounds) { sounds_ = sounds; }

  // ---- update thread
  // Takes the clip's samples from the source by its handle: no name is
  // looked up while the app plays.
  void start_voice(int voice, ClipId clip, bool loop, bool foreground) override;
  // By name, for tests and tools; the engine starts voices by clip.
  void start_voice(int voice, std::string_view asset, bool loop, bool foreground = false);
  void stop_voice(int voice) override;
  // While paused the output fades to silence and every voice, loops and
  // fading tails included, waits where it is until the output resumes.
  void set_paused(bool paused) { paused_.store(paused, std::memory_order_relaxed); }
  bool paused() const { return paused_.load(std::memory_order_relaxed); }
  // Commands the queue could not take because the audio thread fell behind.
  std::uint64_t dropped() const { return dropped_; }
  // True while a voice or a fading tail may still read these samples: from
  // the start command until the audio thread reports the sound over.
  bool holds(const std::int16_t* samples) const override;

  // ---- audio thread: `frames` stereo frames, interleaved.
  void render(float* out, std::size_t frames);
  void render(std::int16_t* out, std::size_t frames);
  // Current limiter gain (1 when the mix needs no limiting).
  float limiter_gain() const { return gain_; }
  int sounding() const;  // voices and fading tails that still produce samples

 private:
  struct Command {
    enum class Op : std::uint8_t { start, stop } op = Op::stop;
    bool loop = false;
    bool foreground = false;
    int voice = 0;
    PcmClip clip;
    std::size_t words = 0;  // a foreground clip's frames up to its last heard sample
  };
  struct Voice {
    PcmClip clip;
    std::size_t pos = 0;
    bool loop = false;
    bool on = false;
    bool foreground = false;
    bool fresh = false;    // started in this block: takes the mix's level at once
    int fade = 0;          // frames of fade-out left; 0 when not fading
    float level = 1;       // the duck's gain, ramping towards the mix's
    float catch_up = 1;    // below 1 only near where a clip still being decoded is written up to
    std::size_t words = 0;
  };
  void apply(const Command& c);
  void fade_out(Voice& v);
  bool ducking() const;
  void mix_voice(Voice& v, float* out, std::size_t frames, float level);
  void release(Voice& v);
  void count_released() const;
  void limit(float* out, std::size_t frames);

  const SoundSource* sounds_;
  std::uint64_t dropped_ = 0;
  SpscQueue<Command, 4096> queue_;
  // Samples whose sound ended, reported back by the audio thread; a report
  // the full queue cannot take only keeps those samples held.
  mutable SpscQueue<const std::int16_t*, 4096> released_;
  // Update-thread count of the sounds started on each clip and not yet over.
  mutable std::unordered_map<const std::int16_t*, int> held_;
  // Audio-thread state only.
  std::array<Voice, kVoices> voices_{};
  std::array<Voice, kVoices> tails_{};  // stopped sounds still fading out
  float gain_ = 1;
  float master_ = 1;  // follows the pause, a fade's length at a time
  std::atomic<bool> paused_{false};
  std::array<float, 2 * 512> scratch_{};  // float mix for the int16 output
};

}  // namespace tb
