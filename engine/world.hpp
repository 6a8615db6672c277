#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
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
  KindId id{};  // resolved when the room is defined
};

struct Room {
  std::string name;
  std::vector<Placement> objects;  // created in this order
  std::uint32_t background = 0x000000;  // 0xRRGGBB behind every picture

  // The one way a room gets its objects: `kind` at (x, y), after what the
  // room holds already. Sections of a screen each add theirs, in the order the
  // screen's composition calls them.
  void add(std::string_view kind, double x, double y) { objects.push_back({std::string(kind), x, y}); }
  void add(std::string_view kind, Point at = {}) { add(kind, at.x, at.y); }
};

// A name that does not exist, caught when the app starts: "unknown picture
// \"x\" used by kind y".
class NameError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class World {
 public:
  explicit World(Services services = {}, std::uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // ---- names, resolved once
  // Registration turns each name of the tables into a handle; handlers use
  // handles. A name that does not exist is charged to whoever asked for it
  // (the kind being made, see new_kind) and reported by check_names, which
  // start() calls, so a typo stops the app before its first frame.
  Kind new_kind(std::string name);          // names asked for from now on are this kind's
  void registering(std::string who);        // ... or charged to `who` ("room x", "voice table")
  Picture picture(std::string_view name);   // a picture of the catalogue
  SoundId sound_id(std::string_view name);  // a sound the bank knows (any, with no bank)
  PathId path(std::string_view name);       // a path of paths()
  KindId kind_id(std::string_view name);    // a kind, defined before or after the call
  RoomId room_id(std::string_view name);    // a room, defined before or after the call
  // A table's row of names at once.
  template <std::size_t N>
  std::array<Picture, N> pictures(const std::array<std::string_view, N>& names) {
    std::array<Picture, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = picture(names[i]);
    return out;
  }
  template <std::size_t N>
  std::array<SoundId, N> sound_ids(const std::array<std::string_view, N>& names) {
    std::array<SoundId, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = sound_id(names[i]);
    return out;
  }
  const Sprite* sprite(Picture p) const {
    return p.index < 0 ? nullptr : pictures_[static_cast<std::size_t>(p.index)].target;
  }
  // Every name asked for that does not exist, one line each: pictures, then
  // sounds, paths, kinds and rooms.
  std::vector<std::string> name_problems();
  // Throws NameError with the first problem's line.
  void check_names();

  // ---- kinds, rooms, pictures, paths
  KindId define(Kind kind);  // a name defined twice replaces the first
  bool has_kind(std::string_view name) const { return static_cast<bool>(find_kind(name)); }
  KindId find_kind(std::string_view name) const;  // -1 when no such kind is defined
  const Kind& kind(KindId id) const { return kinds_[static_cast<std::size_t>(id.index)]; }
  const Kind& kind_of(const Object& o) const { return kind(o.kind); }
  // For tests that build a kind on a stage: the app's sections finish their
  // kinds before defining them, through the hooks their composition passes.
  Kind& edit_kind(std::string_view name);
  const std::deque<Kind>& kinds() const { return kinds_; }  // with the ones only named so far
  bool is(const Object& o, KindId id) const { return o.kind == id; }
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
  void goto_room(RoomId room);  // takes effect at the end of the frame
  // For tests and tools: a room by its name, which throws std::out_of_range
  // when there is no such room. Handlers use a RoomId.
  void goto_room(std::string_view name);
  // The colour round the screen space (0xRRGGBB) until the next room change,
  // which brings back the room's background.
  void set_surround(std::uint32_t colour) { surround_ = colour; }
  void end_app();
  bool ended() const { return ended_; }

  // ---- objects
  // The calls that take a kind's name are for tests and the scripted runner;
  // handlers use KindId.
  Object& create(KindId kind, double x, double y);
  Object& create(std::string_view kind, double x, double y) { return create(defined_kind(kind), x, y); }
  void remove(Object& o);
  void remove_every(KindId kind);
  void deactivate_every(KindId kind);
  void activate_every(KindId kind);
  void remove_every(std::string_view kind) { remove_every(find_kind(kind)); }
  void deactivate_every(std::string_view kind) { deactivate_every(find_kind(kind)); }
  void activate_every(std::string_view kind) { activate_every(find_kind(kind)); }
  // Keeps position, fields, alpha, scale, depth and armed timers; the picture
  // becomes the new kind's default, from frame 0 at speed 1. With run_create
  // the new kind's creation action runs now.
  void replace(Object& o, KindId kind, bool run_create);
  void replace(Object& o, std::string_view kind, bool run_create) {
    replace(o, defined_kind(kind), run_create);
  }
  void set_timer(Object& o, int timer, double frames);  // frames < 1 disarms
  bool timer_armed(const Object& o, int timer) const;
  std::int64_t timer_left(const Object& o, int timer) const;  // -1 when unarmed
  void set_picture(Object& o, Picture picture);                // frame 0, speed 1
  // Every active instance of a kind, in creation order (none: no call).
  template <class F>
  void each(KindId id, F&& f) {
    if (!id) return;
    std::size_t n = objects_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Object& o = *objects_[i];
      if (o.kind == id && o.active && !o.removed) f(o);
    }
  }
  template <class F>
  void each(std::string_view kind, F&& f) {
    each(find_kind(kind), std::forward<F>(f));
  }
  Object* first(KindId kind);  // first active instance, or null
  Object* first(std::string_view kind) { return first(find_kind(kind)); }
  int count(KindId kind) const;  // active instances
  int count(std::string_view kind) const { return count(find_kind(kind)); }
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
  // The picture's hit box at the object's scale and position; empty when it
  // has no picture or a zero scale.
  Rect hit_area(const Object& o) const;
  // The object's hit parts where it has them, placed like its hit box and
  // clipped to it; else its hit box alone.
  std::vector<Rect> hit_shape(const Object& o) const;
  // Whether a touch at (x, y) reaches the object.
  bool hits(const Object& o, double x, double y) const;
  // The point a scripted touch on the object goes to: the centre of its
  // largest part, so it lands on the object whatever its shape.
  Point touch_point(const Object& o) const;

  // ---- paths
  void start_path(Object& o, PathId path, double speed, PathEnd end, bool relative);
  void end_path(Object& o) { o.path = {}; }

  // ---- input
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  void add_key_region(const Object& owner, Rect area, int code);
  bool key_pressed(int code) const { return input_.key_pressed(code); }
  bool key_held(int code) const { return input_.key_held(code); }

  // ---- sound, files, devices
  SoundSystem& sound() { return sound_; }
  void play(SoundId sound, double priority, bool loop) { sound_.play(sound, priority, loop); }
  void stop(SoundId sound) { sound_.stop(sound); }
  void stop_all() { sound_.stop_all(); }
  bool playing(SoundId sound) const { return sound_.playing(sound); }
  bool playing(std::string_view asset) const { return sound_.playing(asset); }  // tests
  Storage& storage() { return *services_.storage; }
  void prepare_sounds(std::span<const SoundId> sounds) { sound_.prepare(sounds); }
  // The platform's ad network; handlers reach it through the traced ad layer (ads/).
  AdService& ad_service() { return *services_.ads; }
  Device& device() { return *device_; }
  // Hands an http or https address to the device and traces it; anything else does nothing.
  void open_url(std::string_view address);
  Random& random() { return random_; }
  Trace& trace() { return trace_; }

  // ---- drawing
  // Adds a picture to this frame's draw list; for draw actions.
  void draw_sprite(const Object& by, const Sprite* sprite, double frame, double x, double y,
                   const Look& look);
  void draw_sprite(const Object& by, Picture picture, double frame, double x, double y, const Look& look) {
    draw_sprite(by, sprite(picture), frame, x, y, look);
  }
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
  KindId defined_kind(std::string_view name) const;  // throws std::out_of_range
  void resolve_kind(Kind& k);
  void resolve_room(Room& r);

  Services services_;
  std::unique_ptr<Storage> own_storage_;
  std::unique_ptr<AudioOut> own_audio_;
  std::unique_ptr<Device> own_device_;
  std::unique_ptr<AdService> own_ads_;
  Device* device_ = nullptr;

  std::deque<Kind> kinds_;  // a deque keeps a kind where it is while others are added
  // Looked up by string_view on the per-frame path, without building strings.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, KindId, NameHash, std::equal_to<>> kind_ids_;
  // Who asked for each name first, for the start-up check.
  template <class T>
  struct Named {
    std::string name;
    std::string user;
    const T* target = nullptr;
  };
  std::vector<Named<Sprite>> pictures_;
  std::vector<Named<Path>> paths_named_;
  std::vector<Named<Room>> rooms_named_;  // target unused: checked by name against rooms_
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> picture_ids_, path_ids_, room_ids_;
  template <class T, class Ids>
  int intern(std::vector<Named<T>>& table, Ids& ids, std::string_view name, const T* target);
  std::vector<std::string> sound_users_;  // by SoundId, "" once known
  std::vector<std::string> kind_users_;   // by KindId
  std::vector<bool> kind_defined_;        // by KindId
  std::string user_;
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
  std::uint32_t background_ = 0x000000;  // the room's, kept so a frame looks up no room
  std::uint32_t surround_ = 0x000000;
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
