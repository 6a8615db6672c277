#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/draw_list.hpp"
#include "engine/geometry.hpp"
#include "engine/input.hpp"
#include "engine/kind.hpp"
#include "engine/object.hpp"
#include "engine/path.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/sound.hpp"
#include "engine/sprite.hpp"
#include "engine/trace.hpp"

namespace tb {

struct Placement {
  std::string kind;
  double x = 0, y = 0;
};

struct Room {
  std::string name;
  std::vector<Placement> objects;  // created in this order
  std::uint32_t background = 0x000000;  // 0xRRGGBB behind every picture
};

// The advertising layer as handlers see it: every call is traced, then passed
// to the platform's service.
class Ads {
 public:
  Ads(AdService& service, const Trace& trace) : service_(service), trace_(trace) {}
  void init(std::string_view app_id);
  void interstitial_load();
  std::string interstitial_status();
  void interstitial_show();
  void banner_add(std::string_view unit_id, int size_code, double x, double y);
  void banner_move(double x, double y);
  void banner_remove();
  double banner_width() const { return service_.banner_width(); }
  double banner_height() const { return service_.banner_height(); }
  void rewarded_init(std::string_view unit_id);
  void rewarded_show();

 private:
  AdService& service_;
  const Trace& trace_;
  bool banner_known_ = false;
  double banner_x_ = 0, banner_y_ = 0;
};

class World {
 public:
  explicit World(Services services = {}, std::uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // ---- kinds, rooms, pictures, paths
  KindId define(Kind kind);  // a name defined twice replaces the first
  KindId kind_id(std::string_view name) const;  // throws std::out_of_range
  bool has_kind(std::string_view name) const { return find_kind(name) >= 0; }
  KindId find_kind(std::string_view name) const;  // -1 when there is none
  const Kind& kind(KindId id) const { return kinds_[static_cast<std::size_t>(id)]; }
  const Kind& kind_of(const Object& o) const { return kind(o.kind); }
  Kind& edit_kind(std::string_view name);
  const std::vector<Kind>& kinds() const { return kinds_; }
  bool is(const Object& o, std::string_view name) const { return kind_of(o).name == name; }
  void define_room(Room room);
  const Room* find_room(std::string_view name) const;
  const std::vector<Room>& rooms() const { return rooms_; }
  SpriteCatalogue& sprites() { return sprites_; }
  const SpriteCatalogue& sprites() const { return sprites_; }
  PathLibrary& paths() { return paths_; }

  // ---- frames
  void start(std::string_view room);  // enters the first room at frame 0
  void step();                         // one whole frame
  void run_handlers();                 // a frame's handlers ...
  void finish_frame();                 // ... then its room change and clean-up
  std::int64_t frame() const { return frame_; }
  const std::string& room() const { return room_; }
  void goto_room(std::string_view name);  // takes effect at the end of the frame
  void end_app();
  bool ended() const { return ended_; }

  // ---- objects
  Object& create(std::string_view kind, double x, double y);
  void remove(Object& o);
  void remove_every(std::string_view kind);
  void deactivate_every(std::string_view kind);
  void activate_every(std::string_view kind);
  // Keeps position, fields, alpha, scale, depth and armed timers; the picture
  // becomes the new kind's default, from frame 0 at speed 1. With run_create
  // the new kind's creation action runs now.
  void replace(Object& o, std::string_view kind, bool run_create);
  void set_timer(Object& o, int timer, double frames);  // frames < 1 disarms
  bool timer_armed(const Object& o, int timer) const;
  std::int64_t timer_left(const Object& o, int timer) const;  // -1 when unarmed
  void set_picture(Object& o, std::string_view sprite);      // frame 0, speed 1
  // Every active instance of a kind, in creation order (none: no call).
  template <class F>
  void each(std::string_view kind, F&& f) {
    KindId id = find_kind(kind);
    if (id < 0) return;
    std::size_t n = objects_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Object& o = *objects_[i];
      if (o.kind == id && o.active && !o.removed) f(o);
    }
  }
  Object* first(std::string_view kind);  // first active instance, or null
  int count(std::string_view kind) const;  // active instances
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
  // The picture's hit box at the object's scale and position; empty when it
  // has no picture or a zero scale.
  Rect hit_area(const Object& o) const;

  // ---- paths
  void start_path(Object& o, std::string_view path, double speed, PathEnd end, bool relative);
  void end_path(Object& o) { o.path = {}; }

  // ---- input
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  void add_key_region(const Object& owner, Rect area, int code);
  bool key_pressed(int code) const { return input_.key_pressed(code); }
  bool key_held(int code) const { return input_.key_held(code); }

  // ---- sound, settings, devices
  SoundSystem& sound() { return sound_; }
  void play(std::string_view asset, double priority, bool loop) { sound_.play(asset, priority, loop); }
  void stop(std::string_view asset) { sound_.stop(asset); }
  void stop_all() { sound_.stop_all(); }
  bool playing(std::string_view asset) const { return sound_.playing(asset); }
  void prepare_sounds(std::span<const std::string_view> assets) { sound_.prepare(assets); }
  double read_setting(std::string_view file, std::string_view section, std::string_view key,
                      double fallback);
  // Returns whether the value reached the disk; a failed save changes nothing.
  bool write_setting(std::string_view file, std::string_view section, std::string_view key,
                     double value);
  Ads& ads() { return *ads_; }
  Device& device() { return *device_; }
  void open_url(std::string_view address);
  Random& random() { return random_; }
  Trace& trace() { return trace_; }

  // ---- drawing
  // Adds a picture to this frame's draw list; for draw actions.
  void draw_sprite(const Object& by, const Sprite* sprite, double frame, double x, double y,
                   const Look& look);
  void draw_self(const Object& o);
  const DrawList& draw_list() const { return draw_list_; }

  // ---- app-wide records owned by the system's folders (the app state)
  template <class T>
  T& get() {
    auto& slot = records_[std::type_index(typeid(T))];
    if (!slot.has_value()) slot = std::make_shared<T>();
    return *std::any_cast<std::shared_ptr<T>&>(slot);
  }

 private:
  using ObjHandler = Handler Kind::*;
  void run_simple_phase(ObjHandler slot);
  void run_timers();
  void run_keys();
  void run_pointers();
  void run_collisions();
  void advance_looks();
  void run_draw();
  void enter_room(const std::string& name);
  void enter_pending_rooms();
  void compact();

  Services services_;
  std::unique_ptr<Storage> own_storage_;
  std::unique_ptr<AudioOut> own_audio_;
  std::unique_ptr<Device> own_device_;
  std::unique_ptr<AdService> own_ads_;
  Device* device_ = nullptr;
  std::unique_ptr<Ads> ads_;

  std::vector<Kind> kinds_;
  // Looked up by string_view on the per-frame path, without building strings.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, KindId, NameHash, std::equal_to<>> kind_ids_;
  std::vector<Room> rooms_;
  SpriteCatalogue sprites_;
  PathLibrary paths_;

  std::vector<std::unique_ptr<Object>> objects_;
  std::uint64_t next_id_ = 1;
  std::int64_t frame_ = 0;
  // The last frame whose timer phase has run: a deactivated object keeps the
  // number of timer phases its timers still wait for, so a sleep before or
  // after the timer phase loses or gains no count.
  std::int64_t timers_counted_ = 0;
  std::string room_;
  std::string pending_room_;
  bool ended_ = false;
  std::uint64_t draw_order_ = 0;

  Input input_;
  SoundSystem sound_;
  Random random_;
  Trace trace_;
  DrawList draw_list_;
  std::unordered_map<std::type_index, std::any> records_;
};

}  // namespace tb
