#include "platform/web/web_platform.hpp"

#include <emscripten.h>
#include <emscripten/threading.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/bank/sound_bank.hpp"
#include "engine/draw_list.hpp"
#include "engine/world.hpp"
#include "platform/common/held_output.hpp"
#include "platform/common/picture_quad.hpp"
#include "platform/common/web_address.hpp"

// The page's side, in web_glue.js.
extern "C" {
char* tb_storage_read(const char* name);
int tb_storage_write(const char* name, const char* content);
int tb_online();
void tb_open_url(const char* address);
void tb_gl_atlas(int high, int index, const char* path);
void tb_gl_begin(int width, int height, unsigned background, double left, double top, double w,
                 double h);
void tb_gl_draw(int high, int atlas, const float* vertices, int count);
void tb_gl_over(int dim, int r, int g, int b, int a);
int tb_gl_ready(int high, int atlas);
void tb_gl_waiting(int frames, int ready, int pages);
void tb_page_room(const char* name);
void tb_sound_started(const char* name, int heard);
}

namespace tb {

std::optional<std::string> WebStorage::read(std::string_view name) {
  char* value = tb_storage_read(std::string(name).c_str());
  if (!value) return std::nullopt;
  std::string out(value);
  std::free(value);
  return out;
}

bool WebStorage::write_atomic(std::string_view name, std::string_view content) {
  return tb_storage_write(std::string(name).c_str(), std::string(content).c_str()) != 0;
}

bool WebDevice::network_connected() const { return tb_online() != 0; }

void WebDevice::open_url(std::string_view address) {
  if (openable_url(address)) tb_open_url(std::string(address).c_str());
}

WebPlatform::WebPlatform() { ads.set_clock(&FramePacer::monotonic); }

Services WebPlatform::services() {
  Services s;
  s.storage = &storage;
  s.audio = &sound_out;
  s.device = &device;
  s.ads = &ads;
  return s;
}

void WebPlatform::attach(World& world) {
  catalogue_ = &world.sprites();
  ad_placeholder.set_catalogue(catalogue_);
  for (int high = 0; high < 2; ++high) {
    const auto& files = high ? catalogue_->atlases_2x : catalogue_->atlases_1x;
    for (std::size_t i = 0; i < files.size(); ++i)
      tb_gl_atlas(high, static_cast<int>(i), files[i].c_str());
  }
}

void WebPlatform::pointer(PageInput::PointerOp op, bool mouse, std::int64_t id, double x, double y) {
  // While the canvas still shows the last screen, waiting for the next one's
  // pictures, a new press would land on what the child cannot see.
  if (op == PageInput::PointerOp::down && waited_frames_ > 0) return;
  // An advertisement on the page takes a new press first, as on the desktop.
  const double k = canvas_per_device();
  if (op == PageInput::PointerOp::down && ad_placeholder.press(x / k, y / k)) return;
  if (feed_input) input_.pointer(op, mouse, id, x, y, Letterbox::fit(canvas_w_, canvas_h_));
}

void WebPlatform::key(int code, bool down) {
  if (down && waited_frames_ > 0) return;
  if (feed_input) input_.key(code, down);
}

void WebPlatform::set_hidden(bool hidden) {
  // The page's glue suspends and resumes the audio context around this.
  if (hidden) input_.release_everything();
  audio.set_hidden(hidden);
}

void WebPlatform::resize(int width, int height, int device_width, int device_height) {
  canvas_w_ = std::max(1, width);
  canvas_h_ = std::max(1, height);
  device.width = std::max(1, device_width);
  device.height = std::max(1, device_height);
}

Events WebPlatform::pump(World& world) {
  // The page decodes the pictures of the screen it is on and of those it leads to.
  if (world.room() != room_) {
    room_ = world.room();
    tb_page_room(room_.c_str());
  }
  return {input_.pump(world.input()), false};
}

void PageSoundOut::start_voice(int voice, ClipId clip, bool loop, bool foreground) {
  const bool heard = !bank_ || !clip || bank_->present(clip.index);
  mixer_.start_voice(voice, clip, loop, foreground);
  tb_sound_started(bank_ && clip ? std::string(bank_->name_of(clip.index)).c_str() : "", heard ? 1 : 0);
}

void WebPlatform::present(const DrawList& list) {
  Letterbox box = Letterbox::fit(canvas_w_, canvas_h_);
  const bool high = use_high_density(box, catalogue_);
  Frame frame;
  frame.width = canvas_w_;
  frame.height = canvas_h_;
  frame.background = list.background;
  frame.vertices.reserve(last_.vertices.size());
  auto add = [&frame](const PictureQuad& q, bool item_high, bool over) {
    static constexpr std::size_t kTriangles[6] = {0, 1, 2, 0, 2, 3};
    // Consecutive pictures on one atlas page go to the GPU in one call.
    if (frame.batches.empty() || frame.batches.back().atlas != q.atlas ||
        frame.batches.back().high != item_high || frame.batches.back().over != over)
      frame.batches.push_back({q.atlas, item_high, over, frame.vertices.size() / 8, 0});
    for (std::size_t i : kTriangles) {
      const QuadCorner& c = q.corners[i];
      frame.vertices.insert(frame.vertices.end(), {c.x, c.y, c.u, c.v, q.rgba[0] / 255.0f,
                                                   q.rgba[1] / 255.0f, q.rgba[2] / 255.0f,
                                                   q.rgba[3] / 255.0f});
    }
    frame.batches.back().count += 6;
  };
  for (const DrawItem& item : list.items) {
    if (!item.sprite || item.sprite->width <= 0 || item.sprite->height <= 0) continue;
    // A picture the build did not render is left out, as on the desktop.
    if (auto q = picture_quad(item, box, high)) add(*q, high && !item.sprite->cells_2x.empty(), false);
  }
  // The ad placeholder, over the whole canvas as over the desktop's window,
  // laid out in the device pixels the app places the banner in.
  AdPlaceholder::Scene ad = ad_placeholder.scene(device.width, device.height);
  const double k = canvas_per_device();
  frame.dim = ad.dim;
  for (const AdPlaceholder::Piece& piece : ad.pieces) {
    PlacedPicture p = placed_picture(*piece.sprite, piece.frame, piece.x * k, piece.y * k, piece.scale * k);
    // From the density the page fetched, whatever the placeholder's own scale:
    // the page holds only that density's atlas pages.
    if (auto q = picture_quad(p.item, p.at, high)) add(*q, high && !piece.sprite->cells_2x.empty(), true);
  }
  // A frame that looks like the last one is not drawn again: the canvas keeps
  // showing it, and the page fills no pixels for nothing.
  if (frame == last_) {
    if (waited_frames_ > 0) tb_gl_waiting(0, 1, 1);
    waited_frames_ = 0;
    return;
  }
  frame.left = box.left;
  frame.top = box.top;
  frame.space_w = kSpaceWidth * box.scale;
  frame.space_h = kSpaceHeight * box.scale;
  held_ = std::move(frame);
  draw_held();
}

// A screen is never shown without its pictures: the canvas keeps the last
// frame until every page this one draws from is decoded (the page shows its
// bar meanwhile; a page that failed to come again and again counts as ready).
void WebPlatform::draw_held() {
  std::vector<std::pair<bool, int>> pages;
  for (const Batch& b : held_.batches)
    if (std::find(pages.begin(), pages.end(), std::pair{b.high, b.atlas}) == pages.end()) pages.emplace_back(b.high, b.atlas);
  int ready = 0;
  for (const auto& [page_high, atlas] : pages) ready += tb_gl_ready(page_high, atlas) ? 1 : 0;
  if (ready < static_cast<int>(pages.size())) {
    tb_gl_waiting(++waited_frames_, ready, static_cast<int>(pages.size()));
    return;
  }
  if (waited_frames_ > 0) tb_gl_waiting(0, 1, 1);
  waited_frames_ = 0;
  const Frame& frame = held_;
  tb_gl_begin(frame.width, frame.height, frame.background, frame.left, frame.top, frame.space_w, frame.space_h);
  bool over = false;
  for (const Batch& b : frame.batches) {
    if (b.over && !over) {
      over = true;
      const auto* c = AdPlaceholder::kDim;
      tb_gl_over(frame.dim, c[0], c[1], c[2], c[3]);
    }
    tb_gl_draw(b.high, b.atlas, frame.vertices.data() + b.first * 8, static_cast<int>(b.count));
  }
  if (!over && frame.dim) {
    const auto* c = AdPlaceholder::kDim;
    tb_gl_over(1, c[0], c[1], c[2], c[3]);
  }
  last_ = std::move(held_);
  held_ = {};
}

WebAudio::~WebAudio() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

void WebAudio::start() {
#ifdef __EMSCRIPTEN_PTHREADS__
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
#endif
}

void WebAudio::set_hidden(bool hidden) {
  hidden_.store(hidden ? 1 : 0);
#ifdef __EMSCRIPTEN_PTHREADS__
  if (!hidden) emscripten_futex_wake(&hidden_, 1);
#endif
}

void WebAudio::mix_chunk(std::uint32_t write) {
  const int sounding = mixer_.sounding();
  mixer_.render(ring_.data() + 2 * (write % kRingFrames), kChunk);
  if (mixer_.sounding() > sounding) {
    slots_[kStartedAt].store(write, std::memory_order_relaxed);
    slots_[kStarts].fetch_add(1, std::memory_order_relaxed);
  }
  slots_[kWrite].store(write + kChunk, std::memory_order_release);
}

void WebAudio::run() {
#ifdef __EMSCRIPTEN_PTHREADS__
  using Clock = std::chrono::steady_clock;
  std::uint32_t last_read = slots_[kRead].load(std::memory_order_acquire);
  Clock::time_point read_moved = Clock::now();
  while (!stop_) {
    // Hidden, the worklet is suspended and the mixer stands still: nothing
    // to write until the page shows.
    if (hidden_.load()) {
      held_.turn(slots_[kRead].load(std::memory_order_acquire), seconds_now(), true);
      emscripten_futex_wait(&hidden_, 1, 1000);
      continue;
    }
    if (mix_due()) continue;
    const std::uint32_t read = read_seen_;
    if (read != last_read) {
      last_read = read;
      read_moved = Clock::now();
    }
    // Until the worklet has played more: it notifies after every quantum it
    // reads, and the wait returns at once if it read since mix_due looked.
    // While it reads none (the output held up) the held output's clock still
    // wants a turn every few milliseconds.
    const bool pulling = Clock::now() - read_moved < std::chrono::milliseconds(30);
    emscripten_futex_wait(&slots_[kRead], read, pulling ? 100.0 : 5.0);
  }
#endif
}

int WebAudio::pump() {
  int chunks = 0;
  while (chunks < static_cast<int>(kMostLead / kChunk) && mix_due()) ++chunks;
  return chunks;
}

double WebAudio::seconds_now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool WebAudio::mix_due() {
  using Clock = std::chrono::steady_clock;
  // The lead follows the gaps the worklet met.
  std::uint32_t dry = slots_[kDry].load(std::memory_order_relaxed);
  const std::uint32_t least =
      std::clamp(slots_[kDeviceLead].load(std::memory_order_relaxed), kLeastLead, kMostLead);
  std::uint32_t lead = std::max(lead_.load(std::memory_order_relaxed), least);
  if (dry != dry_seen_) {
    dry_seen_ = dry;
    lead = std::min(lead + kChunk, kMostLead);
    steady_ = Clock::now();
  } else if (lead > least && Clock::now() - steady_ > std::chrono::milliseconds(500)) {
    lead -= kChunk;
    steady_ = Clock::now();
  }
  lead_.store(lead, std::memory_order_relaxed);

  std::uint32_t read = slots_[kRead].load(std::memory_order_acquire);
  std::uint32_t write = slots_[kWrite].load(std::memory_order_relaxed);
  // While the output is held up the sound keeps time as if it were heard,
  // and what waits beyond the kept frames is dropped. The worklet moves the
  // read position by compare-and-swap too, so a drop never undoes its pull.
  for (std::uint32_t owed = held_.turn(read, seconds_now(), slots_[kPaused].load(std::memory_order_relaxed) != 0);
       owed > 0; --owed) {
    mix_chunk(write);
    write += kChunk;
    if (auto to = HeldOutput::drop_to(read, write)) {
      std::uint32_t seen = read;
      if (!slots_[kRead].compare_exchange_strong(seen, *to, std::memory_order_acq_rel)) break;  // it pulled
      read = *to;
      held_.moved(read);
    }
  }
  read_seen_ = read;
  if (write - read + kChunk > lead) return false;
  mix_chunk(write);
  return true;
}

}  // namespace tb
