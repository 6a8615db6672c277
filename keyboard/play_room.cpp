// The first form of the play screen: the keyboard and its players.
#include "engine/world.hpp"
#include "keyboard/keyboard.hpp"
#include "keyboard/keys.hpp"
#include "state/app_state.hpp"
#include "ui/listed.hpp"

namespace tb::keyboard {
namespace {

Kind plain_picture(World& world, std::string_view name, double depth) {
  Kind k = ui::element(world, name, name);
  k.depth = depth;
  return k;
}

}  // namespace

void register_play_room(World& world) {
  Kind first_voice = world.new_kind("ilk_ses_gecici");
  first_voice.visible = false;
  first_voice.create = [](World& w, Object&) { app(w).nota = 1; };
  world.define(std::move(first_voice));
  world.define(plain_picture(world, "tus_yatagi", 10));
  world.define(plain_picture(world, "tus_harfleri", -20));

  Room room{"arkaplan", {}};
  room.background = 0xBDE3F7;  // a soft sky behind the keys until the play screen is dressed
  // The theme loader comes before anything that reads `temas` at creation.
  room.objects.push_back({"tema_ac", 0, 0});
  room.objects.push_back({"ilk_ses_gecici", 0, 0});
  room.objects.push_back({"tus_yatagi", kTouchRowLeft - 5, kTouchRowTop - 6});
  for (std::size_t i = 0; i < kTouchKeys.size(); ++i)
    room.objects.push_back({std::string(kTouchKeys[i].kind),
                            kTouchRowLeft + kTouchKeyStep * static_cast<double>(i), kTouchRowTop});
  room.objects.push_back({"tus_harfleri", kTouchRowLeft, kTouchRowTop + 96});
  room.objects.push_back({"o_ses_kontrol", 0, 0});
  room.objects.push_back({"siyah_tuslar", 0, 0});
  room.objects.push_back({"nota_duzen", 10, 440});
  // One key-code player only: two would sound every note twice.
  room.objects.push_back({"cal1", 0, 0});
  room.objects.push_back({"cal_siyah", 0, 0});
  // The menu button: its press takes the banner away, its release opens the main menu.
  room.objects.push_back({"dil_secimi_tr_yap", 44, 44});
  world.define_room(std::move(room));
}

}  // namespace tb::keyboard
