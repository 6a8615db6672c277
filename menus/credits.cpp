// The credits screen `menu_yapimci`: a board, the makers' scene whose pieces
// drop into place one after another along `asagi_git`, and a button that
// opens the maker's page, behind a grown-up's gate.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/number.hpp"
#include "engine/world.hpp"
#include "menus/animations.hpp"
#include "menus/menus.hpp"
#include "menus/pieces.hpp"
#include "state/app_state.hpp"
#include "state/deployment.hpp"
#include "ui/listed.hpp"
#include "ui/looks.hpp"
#include "ui/touch.hpp"

namespace tb::menus {
namespace {

constexpr double kBoardDepth = 60, kItemDepth = 40, kFrontItemDepth = 30, kGateDepth = -900,
                 kGateFrontDepth = -910;

// Every item drops this far, so it stands above the screen until its move starts.
constexpr double kDrop = 400;

struct CreditsItem {
  std::string_view kind, tr, en;  // en "" for a picture in both languages
  double x, y;                    // where it comes to rest
  double depth = kItemDepth;
};

inline constexpr std::string_view kSocialButton = "o_facebook";

// Clear of the maker's logo, which the screen map drops in at the top centre.
inline constexpr std::array kItems{
    CreditsItem{"o_masa", "o_masa", "", 200, 352},
    CreditsItem{"o_kus", "o_kus", "", 640, 208, kFrontItemDepth},
    CreditsItem{"o_plan", "o_plan", "", 180, 262, kFrontItemDepth},
    CreditsItem{"o_buyuk_tas", "o_buyuk_tas", "", 640, 330},
    CreditsItem{"o_metre", "o_metre", "", 420, 416, kFrontItemDepth},
    CreditsItem{kSocialButton, "o_facebook", "", 708, 412, kFrontItemDepth},
    CreditsItem{"o_yazi", "yazi_tr", "yazi_ing", 420, 240, kFrontItemDepth},
    CreditsItem{"o_tas_kucuk", "o_tas_kucuk", "", 590, 420},
};

// The grown-up's gate: a panel asking for a three-second hold on its button
// (a ring fills while it is held), and a button that closes it.
inline constexpr std::string_view kGate = "o_ebeveyn_kapisi", kGateHold = "o_ebeveyn_tus",
                                  kGateClose = "o_ebeveyn_kapat";
constexpr double kGateHoldFrames = 180;
constexpr double kGateHoldX = 400, kGateHoldY = 300, kGateCloseX = 604, kGateCloseY = 128;

void open_social_page(World& w) { w.open_url(deployment(w).social_page); }

Kind board(World& world) {
  Kind k = ui::element(world, animations(), "o_yapimci_arka", "o_yapimci_arka", kBoardDepth);
  chain(k.create, [](World& w, Object&) { reload(w, Field::dil); });
  return k;
}

Kind item(World& world, const CreditsItem& c) {
  Kind k = ui::element(world, animations(), c.kind, c.tr, c.depth);
  if (!c.en.empty()) ui::language_picture(world, k, c.tr, c.en);
  return k;
}

// Opens the page on a release over the button after a press on it, once per
// touch; with the gate on, the release shows the gate instead.
void social_button(World& world, Kind& k) {
  ui::release_after_press(k, [gate = world.kind_id(kGate)](World& w, Object&) {
    if (w.count(gate) > 0) return;
    if (deployment(w).parental_gate)
      w.create(gate, 0, 0);
    else
      open_social_page(w);
  });
}

struct GateIds {
  KindId gate, hold, close;
};
GateIds gate_ids(World& world) {
  return {world.kind_id(kGate), world.kind_id(kGateHold), world.kind_id(kGateClose)};
}
void close_gate(World& w, const GateIds& g) {
  for (KindId k : {g.gate, g.hold, g.close}) w.remove_every(k);
}

Kind gate(World& world) {
  Kind k = ui::element(world, animations(), kGate, "ebeveyn_kapisi_tr", kGateDepth);
  ui::language_picture(world, k, "ebeveyn_kapisi_tr", "ebeveyn_kapisi_ing");
  chain(k.create, [g = gate_ids(world)](World& w, Object&) {
    w.create(g.hold, kGateHoldX, kGateHoldY);
    w.create(g.close, kGateCloseX, kGateCloseY);
  });
  return k;
}

// Its ring fills over three seconds of holding, frame by frame, and empties
// when the hold stops. The release that ends a full hold opens the page and
// closes the gate: a browser lets a page open another only inside the
// handler of the person's own touch, and the release is one, the frame in
// which the ring filled is not.
Kind gate_hold(World& world) {
  Kind k = ui::element(world, animations(), kGateHold, kGateHold, kGateFrontDepth);
  const FieldId held = field_id("credits.gate_held"), last = field_id("credits.gate_last");
  chain(k.create, [](World&, Object& o) { o.look.image_speed = 0; });
  k.hold = [held, last](World& w, Object& self) {
    if (same(self.fields.get(last), static_cast<double>(w.frame()))) return;  // two fingers count once
    self.fields[last] = static_cast<double>(w.frame());
    self.fields[held] = std::min(self.fields.get(held) + 1, kGateHoldFrames);
  };
  k.release = [held, g = gate_ids(world)](World& w, Object& self) {
    if (!at_least(self.fields.get(held), kGateHoldFrames)) return;
    close_gate(w, g);
    open_social_page(w);
  };
  chain(k.step, [held, last](World& w, Object& self) {
    if (!same(self.fields.get(last), static_cast<double>(w.frame()))) self.fields[held] = 0;
    const double frames = self.look.sprite ? self.look.sprite->frames : 1;
    self.look.image_index = std::min(frames - 1, std::floor(self.fields.get(held) / kGateHoldFrames * frames));
  });
  return k;
}

Kind gate_close(World& world) {
  Kind k = ui::element(world, animations(), kGateClose, kGateClose, kGateFrontDepth);
  k.release = [g = gate_ids(world)](World& w, Object&) { close_gate(w, g); };
  return k;
}

}  // namespace

void register_credits(World& world) {
  // Straight down, a small bounce, at rest.
  world.paths().add({"asagi_git", {{0, 0}, {0, kDrop + 18}, {0, kDrop - 8}, {0, kDrop}}});
  world.define(board(world));
  for (const CreditsItem& c : kItems) {
    Kind k = item(world, c);
    if (c.kind == kSocialButton) social_button(world, k);
    world.define(std::move(k));
  }
  world.define(gate(world));
  world.define(gate_hold(world));
  world.define(gate_close(world));
}

void place_credits(Room& room) {
  room.add("o_yapimci_arka", {400, 262});
  for (const CreditsItem& c : kItems) room.add(c.kind, c.x, c.y - kDrop);
}

}  // namespace tb::menus
