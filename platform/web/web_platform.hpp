#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/frame.hpp"
#include "engine/mixer.hpp"
#include "engine/platform.hpp"
#include "engine/standins.hpp"
#include "platform/common/letterbox.hpp"
#include "platform/common/pointer_slots.hpp"

namespace tb {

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

// The page's canvas, input, sound and storage. The page's glue (web_glue.js)
// calls in with the events as they arrive; each tick pumps them into the world.
class WebPlatform : public FramePlatform {
 public:
  // How far ahead of the audio device the mixer keeps samples queued at
  // least: two of the page's 4 ms top-ups. The glue adds to it when the
  // device runs dry and comes back down after two seconds without a gap.
  static constexpr int kAudioLeadFrames = 384;
  static constexpr int kMixChunk = 128;

  Services services();
  void attach(World& world);

  Events pump(World& world) override;
  void present(const DrawList& list) override;

  // ---- from the page
  enum class PointerOp { down, move, up, cancel };
  void pointer(PointerOp op, bool mouse, std::int64_t id, double x, double y);
  void key(int code, bool down);
  // The page was hidden (tab switched, phone locked) or shown again.
  void set_hidden(bool hidden);
  // The canvas's drawing size and the screen's size of it, in device pixels.
  void resize(int width, int height, int device_width, int device_height);
  // Mixes what the audio device will want soon and hands it to the page.
  void mix();

  bool feed_input = true;
  Mixer mixer;
  OfflineAds ads;
  WebStorage storage;
  WebDevice device;

 private:
  struct Event {
    enum class Type { down, move, up, key_down, key_up } type;
    int pointer = 0;
    double x = 0, y = 0;
  };
  void release_everything();

  const SpriteCatalogue* catalogue_ = nullptr;
  int canvas_w_ = 800, canvas_h_ = 480;
  std::vector<Event> events_;
  std::set<int> keys_down_;
  bool mouse_down_ = false;
  PointerSlots fingers_;
  bool pressed_ = false;
  // One presented frame: the canvas, and its pictures as runs of triangles
  // (x, y, u, v, r, g, b, a a corner) on one atlas page each.
  struct Batch {
    int atlas = -1;
    bool high = false;
    std::size_t first = 0, count = 0;  // corners
    bool operator==(const Batch&) const = default;
  };
  struct Frame {
    int width = 0, height = 0;
    std::uint32_t background = 0;
    std::vector<Batch> batches;
    std::vector<float> vertices;
    bool operator==(const Frame&) const = default;
  };
  Frame last_;
  std::vector<float> mix_buffer_ = std::vector<float>(2 * kMixChunk);
};

}  // namespace tb
