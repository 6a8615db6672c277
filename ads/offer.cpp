// The unlock offer: its pieces, its build-up, accept, decline and OK, the
// locked buttons that open it, and the padlocks it opens.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ads/ads.hpp"
#include "ads/animations.hpp"
#include "ads/layer.hpp"
#include "engine/number.hpp"
#include "engine/world.hpp"
#include "ui/behaviours.hpp"
#include "ui/listed.hpp"
#include "ui/looks.hpp"
#include "ui/touch.hpp"

namespace tb::ads {
namespace {

constexpr double kBuildUp = 65;  // frames from a press to the accept button
constexpr int kAcceptTimer = 0;  // the locked button's own timer

// The offer's kinds as handles, for the operations every offer runs.
struct OfferKinds {
  std::vector<KindId> pieces;      // all 19: what closing the offer removes
  std::vector<KindId> accepts;     // the six accept buttons
  std::vector<KindId> locked;      // every locked button: their pending accept buttons
  std::vector<KindId> theme_picker;  // those of the seven the app defines
  KindId burst{};                  // the theme picker's unlock burst, when defined
};
OfferKinds& offer_kinds(World& w) { return w.get<OfferKinds>(); }

bool unlocked(World& w, const Extra& e) { return same(field(app(w), e.flag), 1); }
bool online(World& w) { return w.device().network_connected(); }

Kind piece_kind(World& world, const Piece& p, std::string_view name) {
  Kind k = ui::element(world, animations(), name, p.tr);
  k.depth = p.depth;
  if (p.speed > 0) chain(k.create, [speed = p.speed](World&, Object& o) { o.look.image_speed = speed; });
  // The animation runs on where it is across a language change.
  if (!p.en.empty()) ui::language_picture(world, k, p.tr, p.en, ui::Swap::keep_frame);
  offer_kinds(world).pieces.push_back(world.kind_id(name));
  return k;
}

void reactivate_theme_picker(World& w) {
  for (KindId k : offer_kinds(w).theme_picker) w.activate_every(k);
}

void remove_accept_buttons(World& w) {
  for (KindId k : offer_kinds(w).accepts) w.remove_every(k);
}

struct At {
  KindId kind;
  double x, y;
};

// The panel's build-up: each stage asks for the connection at its own frame.
std::vector<ui::Cue> build_up(World& world) {
  auto id = [&world](std::string_view name) { return world.kind_id(name); };
  const std::array<At, 3> mascot{{{id("o_kus_bantli1"), 400, 180}, {id("o_pelerin"), 388, 200},
                                  {id("o_kafa_bandi"), 400, 150}}};
  const At hands{id("o_kus_elleri"), 400, 260};
  const std::array<At, 2> hearts{{{id("o_kalp_yesil"), 225, 269}, {id("o_kalp_kirmizi"), 570, 270}}};
  const std::array<At, 2> unplugged{{{id("o_fis"), 225, 269}, {id("o_fener"), 570, 270}}};
  const At text{id("o_reklam_yazi"), 400, 320}, no_internet{id("o_no_internet_yazi"), 400, 320};
  const At decline{id(kDecline), kDeclineSpot.x, kDeclineSpot.y}, ok{id(kOk), kOkSpot.x, kOkSpot.y};
  auto make = [](World& w, const At& a) { w.create(a.kind, a.x, a.y); };
  return {
      {5, [=](World& w, Object&) {
         for (const At& a : mascot) make(w, a);
       }},
      {15, [=](World& w, Object&) { make(w, hands); }},
      {40, [=](World& w, Object&) {
         if (online(w)) {
           for (const At& a : hearts) make(w, a);
           for (const At& a : unplugged) w.remove_every(a.kind);
         } else {
           for (const At& a : unplugged) make(w, a);
         }
       }},
      {55, [=](World& w, Object&) {
         if (online(w)) {
           make(w, text);
           w.remove_every(no_internet.kind);
         } else {
           make(w, no_internet);
         }
       }},
      {kBuildUp, [=](World& w, Object&) {
         if (online(w)) {
           make(w, decline);
           w.remove_every(ok.kind);
         } else {
           // The locked button's accept button came first in this frame's
           // timers: it goes before it is ever drawn.
           remove_accept_buttons(w);
           make(w, ok);
         }
       }},
  };
}

// What an accept button's handlers use.
struct AcceptIds {
  Extra extra;
  KindId padlock, opening_padlock;
};

void accept(World& w, const AcceptIds& a) {
  if (a.extra.accept_on == AcceptOn::release) {
    layer(w).rewarded_show();
    w.each(a.padlock, [&w, &a](Object& lock) { w.replace(lock, a.opening_padlock, true); });
    save(w, a.extra.flag, 1);
    close_unlock_offer(w);
    return;
  }
  // A theme: the picker comes back first, then the unlock burst plays over the
  // theme's button, which turns into its unlocked form on its next update.
  close_unlock_offer(w);
  reactivate_theme_picker(w);
  layer(w).rewarded_show();
  save(w, a.extra.flag, 1);
  KindId burst = offer_kinds(w).burst;
  // The theme's locked button stands on the theme picker, which may not be this screen.
  Object* button = w.first(w.find_kind(a.extra.locked_button));
  if (button && burst) w.create(burst, button->x + 10, button->y - 5);
}

Kind accept_kind(World& world, const Extra& e) {
  Kind k = piece_kind(world, kAcceptLook, e.accept);
  offer_kinds(world).accepts.push_back(world.kind_id(e.accept));
  const AcceptIds ids{e, e.padlock.empty() ? KindId{} : world.kind_id(e.padlock), world.kind_id(kOpeningPadlock)};
  if (e.accept_on == AcceptOn::press) {
    k.press = [ids](World& w, Object&) { accept(w, ids); };
    return k;
  }
  // Only a touch that began on the button accepts: a child playing under the
  // offer who slides onto it and lets go has not said yes.
  ui::release_after_press(k, [ids](World& w, Object&) { accept(w, ids); });
  return k;
}

Kind padlock_kind(World& world, const Extra& e, const KindHook& hook) {
  Kind k = ui::element(world, animations(), e.padlock, "asma_kilit");
  k.depth = kPadlockDepth;
  chain(k.create, [](World&, Object& o) { o.look.depth -= 2; });
  chain(k.step, [e](World& w, Object& o) {
    if (unlocked(w, e)) w.remove(o);
  });
  apply(hook, world, k);
  return k;
}

Kind opening_padlock_kind(World& world) {
  Kind k = ui::element(world, animations(), kOpeningPadlock, "asma_kilit");  // grows and fades from 20, gone at 150
  k.depth = kPadlockDepth;
  constexpr int kOpenTimer = 1;
  chain(k.create, [](World& w, Object& o) { w.set_timer(o, kOpenTimer, 60); });
  chain(claim_timer(k, kOpenTimer, "opening padlock's open picture"),
        [open = world.picture("asma_kilit_acik")](World& w, Object& o) { w.set_picture(o, open); });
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

void register_offer(World& world, const Hooks& hooks) {
  for (const Piece& p : kPieces) {
    Kind k = piece_kind(world, p, p.kind);
    if (p.kind == kPanel) ui::timeline(k, build_up(world));
    if (p.kind == "o_kus_elleri")
      chain(k.create, [clip = world.sound_id("cikses")](World& w, Object&) { w.play(clip, 0, false); });
    if (p.kind == kDecline || p.kind == kOk)
      k.press = [](World& w, Object&) {
        close_unlock_offer(w);
        reactivate_theme_picker(w);
      };
    world.define(std::move(k));
  }
  for (const Extra& e : kExtras) {
    world.define(accept_kind(world, e));
    if (!e.padlock.empty()) world.define(padlock_kind(world, e, hooks.padlock));
  }
  world.define(opening_padlock_kind(world));
  world.define(flag_loader_kind(world));
}

void find_offer_screens(World& world) {
  OfferKinds& ids = offer_kinds(world);
  ids.theme_picker.clear();
  for (auto name : kThemePicker)
    if (KindId k = world.find_kind(name)) ids.theme_picker.push_back(k);
  ids.burst = world.find_kind(kUnlockBurst);
}

void lock_if_extra(World& world, Kind& k) {
  for (const Extra& e : kExtras)
    if (e.locked_button == k.name) lock(world, k, e);
}

void lock(World& world, Kind& k, const Extra& extra) {
  const KindId panel = world.kind_id(kPanel), accept = world.kind_id(extra.accept);
  chain(k.press, [extra, panel](World& w, Object& self) {
    if (unlocked(w, extra)) return;
    close_unlock_offer(w);
    w.create(panel, 0, 0);
    w.set_timer(self, kAcceptTimer, kBuildUp);
  });
  chain(claim_timer(k, kAcceptTimer, "unlock offer's accept button"), [panel, accept](World& w, Object&) {
    if (w.count(panel) > 0) w.create(accept, kAcceptSpot.x, kAcceptSpot.y);
  });
  auto& locked = offer_kinds(world).locked;
  KindId id = world.kind_id(k.name);
  if (std::find(locked.begin(), locked.end(), id) == locked.end()) locked.push_back(id);
}

void close_unlock_offer(World& world) {
  const OfferKinds& ids = offer_kinds(world);
  for (KindId k : ids.pieces) world.remove_every(k);
  for (const auto& ptr : world.objects()) {
    Object& o = *ptr;
    // Deactivated ones too: the theme picker puts its other buttons to sleep.
    if (!o.removed && std::find(ids.locked.begin(), ids.locked.end(), o.kind) != ids.locked.end())
      world.set_timer(o, kAcceptTimer, 0);
  }
}

}  // namespace tb::ads
