// The power-off button: its press arms the whole sequence at once, so a
// second press starts it over from that frame.
#include "play/power_off.hpp"

#include <vector>

#include "ads/layer.hpp"
#include "engine/world.hpp"
#include "play/animations.hpp"
#include "play/layout.hpp"
#include "ui/listed.hpp"
#include "ui/rooms.hpp"
#include "ui/selector.hpp"

namespace tb::play {
namespace {

// Set by a press on the button and spent by the first hold of that touch,
// so a long hold, or a touch that went down elsewhere and slid onto the
// button, asks the network for the interstitial once per press at most.
const FieldId kMayAsk = field_id("play.power_may_ask");

struct Step {
  std::vector<KindId> dark, hidden;
};

}  // namespace

void register_power_off(World& world) {
  world.registering("power-off");
  Kind k = ui::element(world, animations(), kPowerButton, kPowerButton);
  k.depth = 6;  // with the other controls of the dressing, behind the padlocks
  std::vector<Step> steps;
  for (const PowerStep& s : kPowerSteps) {
    Step& step = steps.emplace_back();
    for (std::string_view b : s.dark)
      if (!b.empty()) step.dark.push_back(world.kind_id(b));
    for (std::string_view p : s.hidden)
      if (!p.empty()) step.hidden.push_back(world.kind_id(p));
  }
  chain(k.press, [](World& w, Object& o) {
    for (std::size_t t = 0; t < kPowerSteps.size(); ++t) w.set_timer(o, static_cast<int>(t), kPowerSteps[t].frame);
    w.stop_all();
    o.fields[kMayAsk] = 1;
  });
  chain(k.hold, [](World& w, Object& o) {
    if (o.fields.get(kMayAsk) == 0) return;
    o.fields[kMayAsk] = 0;
    ads::layer(w).show_interstitial_if_ready();
  });
  const Picture dark = world.picture(ui::kDarkLook);
  const RoomId exit = world.room_id(rooms::kExit);
  for (std::size_t t = 0; t < kPowerSteps.size(); ++t)
    claim_timer(k, static_cast<int>(t), "power-off") = [t, step = steps[t], dark, exit](World& w, Object&) {
      const PowerStep& s = kPowerSteps[t];
      if (s.interstitial) ads::layer(w).show_interstitial_if_ready();
      for (KindId b : step.dark) w.each(b, [&](Object& o) { w.set_picture(o, dark); });
      for (KindId p : step.hidden) w.each(p, [](Object& o) { o.look.alpha = 0; });
      if (s.leave) w.goto_room(exit);
    };
  world.define(std::move(k));
}

void place_power_button(Room& room) {
  room.add(kPowerButton, layout::kPowerButton);
}

}  // namespace tb::play
