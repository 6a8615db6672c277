#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/frame.hpp"
#include "engine/mixer.hpp"
#include "engine/platform.hpp"
#include "engine/standins.hpp"
#include "platform/common/simulated_network.hpp"
#include "platform/common/ad_placeholder.hpp"
#include "platform/common/held_output.hpp"
#include "platform/common/letterbox.hpp"
#include "platform/common/page_input.hpp"

namespace tb {
namespace bank {
class SoundBank;
}

class World;
struct DrawList;
class SpriteCatalogue;

// The settings files in the browser's local storage, one key a file name.
class WebStorage : public Storage {
 public:
  std::optional<std::string> read(std::string_view name) override;
  // One setItem replaces the value whole; false when the storage refuses it
  // (private mode, full), and the app keeps the value in memory.
  bool write_atomic(std::string_view name, std::string_view content) override;
};

// Device facts and services of a browser page.
class WebDevice : public Device {
 public:
  int display_width() const override { return width; }
  int display_height() const override { return height; }
  std::string os_name() const override { return "web"; }
  bool network_connected() const override;
  // A new tab, only for an http or https address.
  void open_url(std::string_view address) override;
  int width = 800, height = 480;  // the canvas on the screen, in device pixels
};

// The shared mixer on a thread of its own, writing a little ahead into a ring
// in the program's shared memory that the page's AudioWorklet plays from: the
// page's own thread being busy never starves the sound. The thread sleeps on
// the ring's read position between quanta (the worklet wakes it), and all the
// while the page is hidden. Built without threads (a page without shared
// memory), the page's thread calls pump() instead and posts what it wrote to
// the worklet, which sends back how far it played.
class WebAudio {
 public:
  static constexpr std::uint32_t kRingFrames = 8192;
  static constexpr std::uint32_t kChunk = 128;  // the worklet's render quantum
  // How far ahead the mixer keeps samples at least; more after the device ran
  // dry, back down a step every half second without a gap.
  static constexpr std::uint32_t kLeastLead = 256, kMostLead = 2048;

  explicit WebAudio(Mixer& mixer) : mixer_(mixer) {}
  ~WebAudio();
  WebAudio(const WebAudio&) = delete;
  WebAudio& operator=(const WebAudio&) = delete;
  void start();
  // Mixes what is due into the ring (the page's own thread, in a build without
  // threads): how many chunks it wrote.
  int pump();
  // While the page is hidden the thread sleeps until it is shown again.
  void set_hidden(bool hidden);

  // Shared with the worklet: frames it has played, frames written, times it
  // found the ring dry; for the page's touch-to-sound figure, the write
  // position of the latest chunk a sound started in and how many did; and the
  // least lead the page asks for (the device's own buffer pulls that much at once);
  // whether the page paused the sound (hidden), when the mixer stands still
  // with its output rather than keep time while it is held up (HeldOutput).
  enum Slot { kRead, kWrite, kDry, kStartedAt, kStarts, kDeviceLead, kPaused, kSlots };
  const float* ring() const { return ring_.data(); }
  const std::atomic<std::uint32_t>* slots() const { return slots_; }
  std::uint32_t lead() const { return lead_.load(std::memory_order_relaxed); }

 private:
  void run();
  // Mixes the next chunk when the lead allows it; false when it is not due.
  bool mix_due();
  static double seconds_now();
  // Mixes one chunk into the ring at `write` and hands it to the worklet.
  void mix_chunk(std::uint32_t write);
  Mixer& mixer_;
  std::uint32_t dry_seen_ = 0;  // mix_due's, on one thread
  std::uint32_t read_seen_ = 0;  // the read position mix_due last looked at
  std::chrono::steady_clock::time_point steady_ = std::chrono::steady_clock::now();
  HeldOutput held_{kChunk};
  std::vector<float> ring_ = std::vector<float>(2 * kRingFrames);
  std::atomic<std::uint32_t> slots_[kSlots] = {};
  std::atomic<std::uint32_t> lead_{kLeastLead};
  std::atomic<bool> stop_{false};
  std::atomic<std::uint32_t> hidden_{0};
  std::thread thread_;
};

// The mixer as the app's sound output, telling the page of every sound it
// starts and whether its clip was in (heard) or not yet (skipped, and asked for).
class PageSoundOut : public AudioOut {
 public:
  explicit PageSoundOut(Mixer& mixer) : mixer_(mixer) {}
  void set_bank(const bank::SoundBank* bank) { bank_ = bank; }
  void start_voice(int voice, ClipId clip, bool loop, bool foreground) override;
  void stop_voice(int voice) override { mixer_.stop_voice(voice); }

 private:
  Mixer& mixer_;
  const bank::SoundBank* bank_ = nullptr;
};

// The page's canvas, input, sound and storage. The page's glue (web_glue.js)
// calls in with the events as they arrive; each tick pumps them into the world.
class WebPlatform : public FramePlatform {
 public:
  WebPlatform();
  Services services();
  void attach(World& world);

  Events pump(World& world) override;
  void present(const DrawList& list) override;
  // The canvas still shows an earlier frame: the one presented last waits for
  // its pictures (the app's frames wait with it; presses reach nothing). Not
  // once the canvas has changed size: the next frame, drawn for the new size,
  // takes the waiting one's place.
  bool holding() const { return waited_frames_ > 0 && held_.width == canvas_w_ && held_.height == canvas_h_; }
  // Draws the waiting frame once its pictures are in.
  void draw_held();

  // ---- from the page
  void pointer(PageInput::PointerOp op, bool mouse, std::int64_t id, double x, double y);
  void key(int code, bool down);
  // The page was hidden (tab switched, phone locked) or shown again.
  void set_hidden(bool hidden);
  // The canvas's drawing size and the screen's size of it, in device pixels.
  void resize(int width, int height, int device_width, int device_height);

  bool feed_input = true;
  Mixer mixer;
  PageSoundOut sound_out{mixer};
  WebAudio audio{mixer};
  ads::SimulatedNetwork ads;
  AdPlaceholder ad_placeholder{ads};
  WebStorage storage;
  WebDevice device;

 private:
  // The canvas may be drawn at fewer pixels than the screen shows it with.
  double canvas_per_device() const { return static_cast<double>(canvas_w_) / device.width; }

  const SpriteCatalogue* catalogue_ = nullptr;
  std::string room_;  // the room the page was last told of
  int waited_frames_ = 0;  // frames held back for their pictures
  int canvas_w_ = 800, canvas_h_ = 480;
  PageInput input_;
  // One presented frame: the canvas, and its pictures as runs of triangles
  // (x, y, u, v, r, g, b, a a corner) on one atlas page each.
  struct Batch {
    int atlas = -1;
    bool high = false;
    bool over = false;                 // the ad placeholder's, over the whole canvas
    std::size_t first = 0, count = 0;  // corners
    bool operator==(const Batch&) const = default;
  };
  struct Frame {
    int width = 0, height = 0;
    std::uint32_t background = 0;
    bool dim = false;  // an ad card darkens the canvas under its pieces
    double left = 0, top = 0, space_w = 0, space_h = 0;  // the 800 x 480 space on the canvas
    std::vector<Batch> batches;
    std::vector<float> vertices;
    bool operator==(const Frame&) const = default;
  };
  Frame last_, held_;
};

}  // namespace tb
