// The unlock offer: its pieces, its build-up, accept, decline and OK, the
// locked buttons that open it, and the padlocks it opens.
#include <algorithm>
#include <string>
#include <vector>

#include "ads/ads.hpp"
#include "ads/layer.hpp"
#include "engine/number.hpp"
#include "engine/world.hpp"
#include "ui/behaviours.hpp"
#include "ui/listed.hpp"

namespace tb::ads {
namespace {

constexpr double kBuildUp = 65;  // frames from a press to the accept button
constexpr int kAcceptTimer = 0;  // the locked button's own timer

// The kinds made locked buttons, so that every offer opened or closed can
// disarm their pending accept buttons.
struct LockedButtons {
  std::vector<std::string> kinds;
};

bool unlocked(World& w, const Extra& e) { return same(field(app(w), e.flag), 1); }
bool online(World& w) { return w.device().network_connected(); }

// Shows the Turkish or English picture as `dil` says, keeping the animation
// where it is; any other value leaves the picture as it is.
void language_picture(Kind& k, std::string_view tr, std::string_view en) {
  Handler choose = [tr = std::string(tr), en = std::string(en)](World& w, Object& o) {
    const double dil = app(w).dil;
    const std::string* name = same(dil, 0) ? &tr : same(dil, 1) ? &en : nullptr;
    if (name && (!o.look.sprite || o.look.sprite->name != *name)) o.look.sprite = &w.sprites().get(*name);
  };
  chain(k.create, choose);
  chain(k.step, choose);
}

Kind piece_kind(World& world, const Piece& p, std::string_view name) {
  Kind k = ui::element(world, name, p.tr);
  k.depth = p.depth;
  if (p.speed > 0) chain(k.create, [speed = p.speed](World&, Object& o) { o.look.image_speed = speed; });
  if (!p.en.empty()) language_picture(k, p.tr, p.en);
  return k;
}

void remove_all(World& w, std::initializer_list<std::string_view> kinds) {
  for (auto k : kinds) w.remove_every(k);
}

void reactivate_theme_picker(World& w) {
  for (auto k : kThemePicker) w.activate_every(k);
}

void remove_accept_buttons(World& w) {
  for (const Extra& e : kExtras) w.remove_every(e.accept);
}

// The panel's build-up: each stage asks for the connection at its own frame.
std::vector<ui::Cue> build_up() {
  return {
      {5,
       [](World& w, Object&) {
         w.create("o_kus_bantli1", 400, 180);
         w.create("o_pelerin", 388, 200);
         w.create("o_kafa_bandi", 400, 150);
       }},
      {15, [](World& w, Object&) { w.create("o_kus_elleri", 400, 260); }},
      {40,
       [](World& w, Object&) {
         if (online(w)) {
           w.create("o_kalp_yesil", 225, 269);
           w.create("o_kalp_kirmizi", 570, 270);
           remove_all(w, {"o_fis", "o_fener"});
         } else {
           w.create("o_fis", 225, 269);
           w.create("o_fener", 570, 270);
         }
       }},
      {55,
       [](World& w, Object&) {
         if (online(w)) {
           w.create("o_reklam_yazi", 400, 320);
           w.remove_every("o_no_internet_yazi");
         } else {
           w.create("o_no_internet_yazi", 400, 320);
         }
       }},
      {kBuildUp,
       [](World& w, Object&) {
         if (online(w)) {
           w.create(kDecline, kDeclineSpot.x, kDeclineSpot.y);
           w.remove_every(kOk);
         } else {
           // The locked button's accept button came first in this frame's
           // timers: it goes before it is ever drawn.
           remove_accept_buttons(w);
           w.create(kOk, kOkSpot.x, kOkSpot.y);
         }
       }},
  };
}

void open_offer(World& w, Object& button) {
  close_unlock_offer(w);
  w.create(kPanel, 0, 0);
  w.set_timer(button, kAcceptTimer, kBuildUp);
}

// The pointer that went down (or up) over the object this frame, or -1.
int pointer_over(World& w, const Object& o, bool went_up) {
  Rect area = w.hit_area(o);
  for (int p = 0; p < Input::kPointers; ++p) {
    const auto& ptr = w.input().pointer(p);
    if ((went_up ? ptr.went_up : ptr.went_down) && area.contains(ptr.x, ptr.y)) return p;
  }
  return -1;
}

const FieldId kPressedBy = field_id("ads.pressed_by");  // pointer + 1 whose press began here

void accept(World& w, const Extra& e) {
  if (e.accept_on == AcceptOn::release) {
    layer(w).rewarded_show();
    if (!e.padlock.empty())
      w.each(e.padlock, [&w](Object& lock) { w.replace(lock, kOpeningPadlock, true); });
    save(w, e.flag, 1);
    close_unlock_offer(w);
    return;
  }
  // A theme: the picker comes back first, then the unlock burst plays over the
  // theme's button, which turns into its unlocked form on its next update.
  close_unlock_offer(w);
  reactivate_theme_picker(w);
  layer(w).rewarded_show();
  save(w, e.flag, 1);
  Object* button = w.first(e.locked_button);
  if (button && w.has_kind(kUnlockBurst)) w.create(kUnlockBurst, button->x + 10, button->y - 5);
}

Kind accept_kind(World& world, const Extra& e) {
  Kind k = piece_kind(world, kAcceptLook, e.accept);
  if (e.accept_on == AcceptOn::press) {
    k.press = [e](World& w, Object&) { accept(w, e); };
    return k;
  }
  // Only a touch that began on the button accepts: a child playing under the
  // offer who slides onto it and lets go has not said yes.
  chain(k.press, [](World& w, Object& self) {
    int p = pointer_over(w, self, false);
    if (p >= 0) self.fields[kPressedBy] = p + 1;
  });
  k.release = [e](World& w, Object& self) {
    int p = pointer_over(w, self, true);
    if (p >= 0 && same(self.fields.get(kPressedBy), p + 1)) accept(w, e);
  };
  chain(k.step, [](World& w, Object& self) {
    double by = self.fields.get(kPressedBy);
    if (by > 0 && !w.input().pointer(static_cast<int>(by) - 1).down) self.fields[kPressedBy] = 0;
  });
  return k;
}

Kind padlock_kind(World& world, const Extra& e) {
  Kind k = ui::element(world, e.padlock, "asma_kilit");
  k.depth = kPadlockDepth;
  k.create = [](World&, Object& o) { o.look.depth -= 2; };
  k.step = [e](World& w, Object& o) {
    if (unlocked(w, e)) w.remove(o);
  };
  return k;
}

Kind opening_padlock_kind(World& world) {
  Kind k = ui::element(world, kOpeningPadlock, "asma_kilit");  // grows and fades from 20 frames, gone at 150
  k.depth = kPadlockDepth;
  chain(k.create, [](World& w, Object& o) { w.set_timer(o, 1, 60); });
  chain(k.timer[1], [open = world.picture("asma_kilit_acik")](World& w, Object& o) { w.set_picture(o, open); });
  return k;
}

Kind flag_loader_kind(World& world) {
  Kind k = world.new_kind(std::string(kFlagLoader));
  k.visible = false;
  k.create = [](World& w, Object&) {
    for (Field f : {Field::kristalac, Field::pianoac, Field::cikcikac, Field::yankiac}) load(w, f);
  };
  return k;
}

}  // namespace

void register_offer(World& world) {
  for (const Piece& p : kPieces) {
    Kind k = piece_kind(world, p, p.kind);
    if (p.kind == kPanel) ui::timeline(k, build_up());
    if (p.kind == "o_kus_elleri") chain(k.create, [s = world.sound_id("cikses")](World& w, Object&) { w.play(s, 0, false); });
    if (p.kind == kDecline || p.kind == kOk)
      k.press = [](World& w, Object&) {
        close_unlock_offer(w);
        reactivate_theme_picker(w);
      };
    world.define(std::move(k));
  }
  for (const Extra& e : kExtras) {
    world.define(accept_kind(world, e));
    if (!e.padlock.empty()) world.define(padlock_kind(world, e));
  }
  world.define(opening_padlock_kind(world));
  world.define(flag_loader_kind(world));
}

void make_locked(World& world, std::string_view kind, const Extra& extra) {
  Kind& k = world.edit_kind(kind);
  chain(k.press, [extra](World& w, Object& self) {
    if (!unlocked(w, extra)) open_offer(w, self);
  });
  chain(k.timer[kAcceptTimer], [extra](World& w, Object&) {
    if (w.count(kPanel) > 0) w.create(extra.accept, kAcceptSpot.x, kAcceptSpot.y);
  });
  auto& locked = world.get<LockedButtons>().kinds;
  if (std::find(locked.begin(), locked.end(), kind) == locked.end()) locked.emplace_back(kind);
}

void close_unlock_offer(World& world) {
  for (const Piece& p : kPieces) world.remove_every(p.kind);
  remove_accept_buttons(world);
  const auto& locked = world.get<LockedButtons>().kinds;
  for (const auto& ptr : world.objects()) {
    Object& o = *ptr;
    if (o.removed) continue;
    const std::string& name = world.kind_of(o).name;
    // Deactivated ones too: the theme picker puts its other buttons to sleep.
    if (std::find(locked.begin(), locked.end(), name) != locked.end()) world.set_timer(o, kAcceptTimer, 0);
  }
}

}  // namespace tb::ads
