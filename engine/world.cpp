/*
 * Runs the objects of one room frame by frame. start() enters the first room at frame 0; each
 * step() then runs the handlers phase by phase, and finish_frame() carries out a requested room
 * change and frees removed objects. Handlers may create, remove or change objects while a phase
 * walks objects_, so remove() only marks them, and the handler phases go by index up to the count
 * they began with. An object created during a phase therefore gets its first turn in the next one.
 */
#include "engine/world.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/number.hpp"
#include "engine/url.hpp"
#include "engine/standins.hpp"

namespace tb {

// ---------------------------------------------------------------- set-up

World::World(Services services, std::uint64_t seed) : services_(services), random_(seed) {
  if (!services_.storage) {
    own_storage_ = std::make_unique<MemoryStorage>();
    services_.storage = own_storage_.get();
  }
  if (!services_.audio) {
    own_audio_ = std::make_unique<SilentAudio>();
    services_.audio = own_audio_.get();
  }
  if (!services_.device) {
    own_device_ = std::make_unique<FixedDevice>();
    services_.device = own_device_.get();
  }
  if (!services_.ads) {
    own_ads_ = std::make_unique<OfflineAds>();
    services_.ads = own_ads_.get();
  }
  device_ = services_.device;
  sound_.attach(services_.audio, services_.sounds, &trace_);
}

World::~World() = default;

Kind& World::edit_kind(std::string_view name) {
  return kinds_[static_cast<std::size_t>(defined_kind(name).index)];
}

void World::define_room(Room room) {
  resolve_room(room);
  // Redefining the current room changes its colours at once, while its objects stay as they are
  // until it is entered again. This reads the room before it is moved away below.
  if (room.name == room_) background_ = surround_ = room.background;
  for (auto& r : rooms_)
    if (r.name == room.name) {
      r = std::move(room);
      return;
    }
  rooms_.push_back(std::move(room));
}

const Room* World::find_room(std::string_view name) const {
  for (const auto& r : rooms_)
    if (r.name == name) return &r;
  return nullptr;
}

// ---------------------------------------------------------------- frames

void World::start(std::string_view room) {
  ended_ = false;  // a start after the app ended opens it again
  frame_ = 0;
  // Reset together with frame_, since the time left on a sleeping timer is counted from it.
  timers_counted_ = 0;
  trace_.set_frame(0);
  sound_.set_frame(0);
  check_names();
  pending_room_ = std::string(room);
  enter_pending_rooms();
}

void World::step() {
  run_handlers();
  finish_frame();
}

void World::run_handlers() {
  ++frame_;
  // The trace and the sounds get the new frame before any handler runs, so lines and voices
  // started in this frame carry its number.
  trace_.set_frame(frame_);
  sound_.set_frame(frame_);
  input_.begin_frame();
  run_simple_phase(&Kind::early);
  run_timers();
  run_keys();
  run_pointers();
  run_simple_phase(&Kind::step);
  // Movement comes after the step handlers and before collisions and drawing, so both of those see
  // where objects are now.
  advance_looks();
  run_collisions();
  run_draw();
}

void World::finish_frame() {
  // Rooms change only after the last phase, because entering one frees the old room's objects,
  // which the phases still refer to.
  enter_pending_rooms();
  compact();
  input_.end_frame();
}

void World::goto_room(RoomId room) {
  // An empty handle asks for nothing. A later request in the same frame replaces an earlier one.
  if (room) pending_room_ = rooms_named_[static_cast<std::size_t>(room.index)].name;
}

void World::goto_room(std::string_view name) {
  if (!find_room(name)) throw std::out_of_range("unknown room: " + std::string(name));
  pending_room_ = std::string(name);
}

void World::end_app() {
  if (ended_) return;
  trace_.emit("end");
  ended_ = true;
}

void World::enter_pending_rooms() {
  // A room that asks for another while it is being entered hands over at once.
  for (int hops = 0; !pending_room_.empty() && hops < 16; ++hops) {
    std::string next = std::move(pending_room_);
    // Cleared before the room is entered, because its create handlers may ask for another room; a
    // moved-from string is not sure to be empty.
    pending_room_.clear();
    enter_room(next);
  }
  // Two rooms that keep sending to each other stop after 16 entries, and the request still open is
  // dropped.
  pending_room_.clear();
}

void World::enter_room(const std::string& name) {
  const Room* room = find_room(name);
  if (!room) throw std::out_of_range("unknown room: " + name);
  // The old objects are marked here and freed by compact() below, so no reference to one of them
  // may be used afterwards.
  for (auto& o : objects_) o->removed = true;
  input_.clear_regions();
  compact();
  room_ = name;
  background_ = surround_ = room->background;
  trace_.emit("room " + name);
  const std::vector<Placement> placed = room->objects;  // a handler may redefine rooms
  for (const auto& p : placed) {
    create(p.id, p.x, p.y);
    if (!pending_room_.empty()) break;  // the room is being left already
  }
}

void World::compact() {
  // Keeps the remaining objects in order, which is the order their handlers run in. References to
  // removed objects end here.
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [](const std::unique_ptr<Object>& o) { return o->removed; }),
                 objects_.end());
}

void World::run_simple_phase(ObjHandler slot) {
  std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A handler that creates objects may make objects_ reallocate, but each object has its own
    // allocation, so this reference stays good.
    Object& o = *objects_[i];
    if (o.removed || !o.active) continue;
    const Handler& h = kind_of(o).*slot;
    if (h) h(*this, o);
  }
}

void World::run_timers() {
  std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Object& o = *objects_[i];
    for (std::size_t t = 0; t < std::size_t{kTimers}; ++t) {
      if (o.removed || !o.active) break;
      // A timer woken in this frame's timer phase after its object's turn is
      // due already; it fires now rather than never.
      if (o.timer_due[t] < 0 || o.timer_due[t] > frame_) continue;
      // Cleared before the handler runs, so the handler can set the same timer again.
      o.timer_due[t] = -1;
      const Handler& h = kind_of(o).timer[t];
      if (h) h(*this, o);
    }
  }
  // Marks this frame's timer phase as done. Sleeping timers are saved against this mark rather
  // than frame_, so they keep the number of timer phases they still had to wait.
  timers_counted_ = frame_;
}

void World::run_keys() {
  std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Object& o = *objects_[i];
    if (o.removed || !o.active) continue;
    // If an action gives the object another kind, the rest of the old kind's bindings are skipped.
    KindId k = o.kind;
    for (const auto& b : kind(k).key_press) {
      if (o.removed || !o.active || o.kind != k) break;
      if (input_.key_pressed(b.code)) b.action(*this, o);
    }
  }
  // A second pass, so every object's key presses are handled before any held key.
  for (std::size_t i = 0; i < n; ++i) {
    Object& o = *objects_[i];
    if (o.removed || !o.active) continue;
    KindId k = o.kind;
    for (const auto& b : kind(k).key_down) {
      if (o.removed || !o.active || o.kind != k) break;
      if (input_.key_held(b.code)) b.action(*this, o);
    }
  }
}

void World::run_pointers() {
  enum Which { press, hold, release };
  // One matching pointer is enough, so two fingers on an object run its handler once per phase.
  // Hold also accepts went_down, which covers a pointer that is no longer down but went down this
  // frame.
  auto under = [this](const Object& o, Which which) {
    for (int p = 0; p < Input::kPointers; ++p) {
      const auto& ptr = input_.pointer(p);
      bool wanted = which == press ? ptr.went_down
                    : which == hold ? (ptr.down || ptr.went_down)
                                    : ptr.went_up;
      if (wanted && hits(o, ptr.x, ptr.y)) return true;
    }
    return false;
  };
  std::size_t n = objects_.size();
  for (Which which : {press, hold, release}) {
    Handler Kind::*slot = which == press ? &Kind::press : which == hold ? &Kind::hold : &Kind::release;
    for (std::size_t i = 0; i < n; ++i) {
      // Each phase tests the object where it is now, so one moved by its press handler is tested
      // for hold at its new place.
      Object& o = *objects_[i];
      if (o.removed || !o.active) continue;
      const Handler& h = kind_of(o).*slot;
      if (h && under(o, which)) h(*this, o);
    }
  }
}

void World::advance_looks() {
  for (auto& ptr : objects_) {
    Object& o = *ptr;
    if (o.removed || !o.active) continue;
    if (o.path.running()) {
      PathFollow& f = o.path;
      double len = f.path->length();
      f.distance += f.speed;
      if (at_least(f.distance, len)) {
        // With length 100, distance 98 and speed 5, the sum 103 restarts at 3; the other ends hold
        // it at 100. The length check keeps fmod from dividing by zero.
        if (f.end == PathEnd::restart && len > 0) {
          f.distance = std::fmod(f.distance, len);
        } else {
          f.distance = len;
        }
      }
      Point p = f.path->at(f.distance);
      o.x = p.x + f.offset_x;
      o.y = p.y + f.offset_y;
      // Dropped only after the position is set, so the object comes to rest exactly on the path's
      // end.
      if (f.end == PathEnd::stop && at_least(f.distance, len)) o.path = {};
    }
    if (o.look.sprite && o.look.image_speed != 0) {
      double frames = o.look.sprite->frames;
      double idx = o.look.image_index + o.look.image_speed;
      // The second fmod brings negative values into range when playing backwards: -0.5 with 4
      // frames becomes 3.5.
      if (at_least(idx, frames) || idx < 0) idx = std::fmod(std::fmod(idx, frames) + frames, frames);
      // 0.4 ten times is a hair under 4: that is the wrap, not the last frame.
      if (same(idx, frames)) idx = 0;
      o.look.image_index = idx;
    }
  }
}

void World::run_collisions() {
  std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Object& self = *objects_[i];
    if (self.removed || !self.active) continue;
    KindId k = self.kind;
    for (const auto& b : kind(k).collide) {
      const KindId other_id = b.other_id;
      for (std::size_t j = 0; j < n; ++j) {
        if (self.removed || !self.active || self.kind != k) break;
        Object& other = *objects_[j];
        if (j == i || other.removed || !other.active || other.kind != other_id) continue;
        // Worked out afresh for each pair, because an earlier action may have moved either object.
        // Collisions use the whole hit box, not the hit parts.
        Rect a = hit_area(self), c = hit_area(other);
        if (!a.empty() && !c.empty() && a.overlaps(c)) b.action(*this, self, other);
      }
    }
  }
}

void World::run_draw() {
  draw_list_.clear();
  draw_list_.background = background_;
  draw_list_.surround = surround_;
  draw_order_ = 0;
  std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Object& o = *objects_[i];
    if (o.removed || !o.active) continue;
    const Kind& k = kind_of(o);
    // A draw handler takes the place of draw_self() and runs even when the kind is not visible.
    if (k.draw)
      k.draw(*this, o);
    else if (k.visible)
      draw_self(o);
  }
  draw_list_.sort();
}

// ---------------------------------------------------------------- objects

Object& World::create(KindId id, double x, double y) {
  if (!id || static_cast<std::size_t>(id.index) >= kinds_.size() || !kind_defined_[static_cast<std::size_t>(id.index)])
    throw std::out_of_range("unknown kind: " + (!id ? std::string("(none)") : kind(id).name));
  auto obj = std::make_unique<Object>();
  Object& o = *obj;
  o.id = next_id_++;
  o.kind = id;
  o.x = x;
  o.y = y;
  const Kind& k = kind(id);
  o.look.sprite = sprite(k.picture);
  o.look.depth = k.depth;
  // Added before its create handler runs, so the handler can already find it among the objects.
  // That handler may also remove it, so the returned object can be marked removed.
  objects_.push_back(std::move(obj));
  if (k.create) k.create(*this, o);
  return o;
}

void World::remove(Object& o) {
  if (o.removed) return;
  o.removed = true;
  // Its key regions go at once, though the object itself stays in memory until compact().
  input_.remove_regions_of(o.id);
}

void World::remove_every(KindId kind) {
  each(kind, [this](Object& o) { remove(o); });
}

void World::deactivate_every(KindId kind) {
  each(kind, [this](Object& o) {
    o.active = false;
    for (std::size_t t = 0; t < std::size_t{kTimers}; ++t) {
      // A timer due at 50, put to sleep in frame 40 after the timer phase, has 10 left. Woken in
      // frame 100 before that frame's timer phase, when the mark is 99, it is due at 109: ten
      // phases, 100 to 109.
      o.timer_left[t] = o.timer_due[t] < 0 ? -1 : o.timer_due[t] - timers_counted_;
      o.timer_due[t] = -1;
    }
  });
}

void World::activate_every(KindId id) {
  if (!id) return;
  for (auto& ptr : objects_) {
    Object& o = *ptr;
    if (o.kind != id || o.active || o.removed) continue;
    o.active = true;
    for (std::size_t t = 0; t < std::size_t{kTimers}; ++t) {
      o.timer_due[t] = o.timer_left[t] < 0 ? -1 : timers_counted_ + o.timer_left[t];
      o.timer_left[t] = -1;
    }
  }
}

void World::replace(Object& o, KindId id, bool run_create) {
  if (!id || !kind_defined_[static_cast<std::size_t>(id.index)])
    throw std::out_of_range("unknown kind: " + (!id ? std::string("(none)") : kind(id).name));
  // Only the kind and picture change here; the object keeps its id, position, timers and path.
  o.kind = id;
  const Kind& k = kind(id);
  // A new picture starts from its first frame at speed 1, like any look set.
  o.look.sprite = sprite(k.picture);
  o.look.image_index = 0;
  o.look.image_speed = 1;
  if (run_create && k.create) k.create(*this, o);
}

void World::set_timer(Object& o, int timer, double frames) {
  if (timer < 0 || timer >= kTimers) return;
  auto t = static_cast<std::size_t>(timer);
  // Anything below 1 turns the timer off; the rest is rounded, so 2.4 waits 2 frames and 2.5 waits
  // 3.
  std::int64_t n = frames < 1 - kTolerance ? -1 : static_cast<std::int64_t>(std::llround(frames));
  if (!o.active) {
    // Saved against the timer mark, as in deactivate_every(): 5 frames set in frame 40 before its
    // timer phase are stored as 6, and waking at once gives 39 + 6 = 45.
    o.timer_left[t] = n < 0 ? -1 : frame_ + n - timers_counted_;
    return;
  }
  o.timer_due[t] = n < 0 ? -1 : frame_ + n;
}

bool World::timer_armed(const Object& o, int timer) const { return timer_left(o, timer) >= 0; }

std::int64_t World::timer_left(const Object& o, int timer) const {
  if (timer < 0 || timer >= kTimers) return -1;
  auto t = static_cast<std::size_t>(timer);
  // Undoes that shift, so a sleeping timer reports frames from now: 39 + 6 - 40 = 5.
  if (!o.active) return o.timer_left[t] < 0 ? -1 : timers_counted_ + o.timer_left[t] - frame_;
  return o.timer_due[t] < 0 ? -1 : o.timer_due[t] - frame_;
}

void World::set_picture(Object& o, Picture picture) {
  o.look.sprite = sprite(picture);
  o.look.image_index = 0;
  o.look.image_speed = 1;
}

Object* World::first(KindId kind) {
  Object* found = nullptr;
  each(kind, [&found](Object& o) {
    if (!found) found = &o;
  });
  return found;
}

int World::count(KindId id) const {
  if (!id) return 0;
  int n = 0;
  for (const auto& o : objects_) n += (o->kind == id && o->active && !o->removed) ? 1 : 0;
  return n;
}

Rect World::hit_area(const Object& o) const {
  const Sprite* s = o.look.sprite;
  if (!s || o.look.scale_x == 0 || o.look.scale_y == 0) return {};
  double l = o.x + (s->hitbox.l - s->origin_x) * o.look.scale_x;
  double r = o.x + (s->hitbox.r - s->origin_x) * o.look.scale_x;
  double t = o.y + (s->hitbox.t - s->origin_y) * o.look.scale_y;
  double b = o.y + (s->hitbox.b - s->origin_y) * o.look.scale_y;
  // A negative scale mirrors the box and swaps its edges. At x 100, with a box from 0 to 40,
  // origin 10 and scale -1, the edges come out as 110 and 70 and are put back in order.
  return Rect{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

namespace {

// One of an object's hit parts on the screen, within its picture's hit box.
Rect placed_part(const Object& o, const Rect& p, const Rect& box) {
  // Parts are measured from the object's position, unlike the hit box, which is measured from the
  // picture's top left.
  const double l = o.x + p.l * o.look.scale_x, r = o.x + p.r * o.look.scale_x;
  const double t = o.y + p.t * o.look.scale_y, b = o.y + p.b * o.look.scale_y;
  return Rect{std::max(std::min(l, r), box.l), std::max(std::min(t, b), box.t), std::min(std::max(l, r), box.r),
              std::min(std::max(t, b), box.b)};
}

}  // namespace

std::vector<Rect> World::hit_shape(const Object& o) const {
  const Rect box = hit_area(o);
  if (box.empty()) return {};
  if (o.hit_parts.empty()) return {box};
  std::vector<Rect> shape;
  // A part clipped away entirely by the hit box is left out, so the shape can be empty even when
  // the box is not.
  for (const Rect& p : o.hit_parts)
    if (const Rect placed = placed_part(o, p, box); !placed.empty()) shape.push_back(placed);
  return shape;
}

// Asked for every pointer handler and active pointer in each frame, so it
// builds no list.
bool World::hits(const Object& o, double x, double y) const {
  // Places the parts with the same placed_part() as hit_shape(); the two must agree, or
  // touch_point() could give a point that does not hit.
  const Rect box = hit_area(o);
  if (o.hit_parts.empty()) return box.contains(x, y);
  for (const Rect& p : o.hit_parts)
    if (placed_part(o, p, box).contains(x, y)) return true;
  return false;
}

Point World::touch_point(const Object& o) const {
  const std::vector<Rect> shape = hit_shape(o);
  if (shape.empty()) return {o.x, o.y};
  // The middle of the whole box could fall in a gap between parts, so the centre of the largest
  // part is used.
  const Rect* largest = &shape.front();
  for (const Rect& part : shape)
    if (part.area() > largest->area()) largest = &part;
  return {largest->cx(), largest->cy()};
}

void World::start_path(Object& o, PathId path, double speed, PathEnd end, bool relative) {
  if (path.index < 0) throw std::out_of_range("no path handle");
  auto& named = paths_named_[static_cast<std::size_t>(path.index)];
  if (!named.target) named.target = paths_.find(named.name);  // added after it was asked for
  const Path* p = named.target;
  if (!p) throw std::out_of_range("unknown path: " + named.name);
  // Starts from a fresh state, so no distance or offset of an earlier path is carried over.
  o.path = PathFollow{};
  o.path.path = p;
  o.path.speed = speed;
  o.path.end = end;
  if (relative) {
    Point start = p->at(0);
    // Shifts the whole path to begin where the object stands: with a path start at x 10 and the
    // object at 50, every point moves by 40.
    o.path.offset_x = o.x - start.x;
    o.path.offset_y = o.y - start.y;
  } else {
    Point start = p->at(0);
    o.x = start.x;
    o.y = start.y;
  }
}

void World::add_key_region(const Object& owner, Rect area, int code) {
  // Tagged with the owner's id, by which remove() takes the region away again.
  input_.add_region({area, code, owner.id});
}

// ---------------------------------------------------------------- services

void World::open_url(std::string_view address) {
  if (!openable_url(address)) return;  // nothing else is handed to a browser, nor traced
  trace_.emit("url " + std::string(address));
  device_->open_url(address);
}

// ---------------------------------------------------------------- drawing

void World::draw_sprite(const Object&, const Sprite* sprite, double frame, double x, double y,
                        const Look& look) {
  // Ten steps of 0.1 down from 1 leave a rounding error above 0: invisible.
  if (!sprite || at_most(look.alpha, 0)) return;
  DrawItem item;
  item.sprite = sprite;
  int frames = sprite->frames < 1 ? 1 : sprite->frames;
  // The tolerance lifts a frame a hair under 3 to 3. The next line wraps both ways: with 4 frames,
  // 5 becomes 1 and -1 becomes 3.
  int f = static_cast<int>(std::floor(frame + kTolerance));
  item.frame = ((f % frames) + frames) % frames;
  item.x = x;
  item.y = y;
  item.scale_x = look.scale_x;
  item.scale_y = look.scale_y;
  item.rotation = look.rotation;
  item.alpha = std::min(1.0, look.alpha);
  item.tint = look.tint;
  item.depth = look.depth;
  item.order = draw_order_++;
  draw_list_.items.push_back(item);
}

void World::draw_self(const Object& o) {
  draw_sprite(o, o.look.sprite, o.look.image_index, o.x, o.y, o.look);
}

}  // namespace tb
