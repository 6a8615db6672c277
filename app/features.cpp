// Every screen of the app, composed here once: first the kinds of every
// section (with the hooks through which one section adds to another's kinds
// as they are built), then each room from the sections that stand in it, in
// the order its objects are created.
#include "app/features.hpp"

#include "ads/ads.hpp"
#include "animals/animals.hpp"
#include "engine/world.hpp"
#include "keyboard/keyboard.hpp"
#include "menus/menus.hpp"
#include "play/dressing.hpp"
#include "play/effects.hpp"
#include "play/layout.hpp"
#include "play/power_off.hpp"
#include "play/voice_buttons.hpp"
#include "rhythm/controls.hpp"
#include "rhythm/selector.hpp"
#include "startup/startup.hpp"
#include "ui/rooms.hpp"

namespace tb {
namespace {

// A locked selector button carries its padlock at its corner.
void padlock_after(Room& room, std::string_view button, Point at) {
  ads::place_padlock(room, button, {at.x + play::layout::kPadlockOffset.x, at.y + play::layout::kPadlockOffset.y});
}

void register_kinds(World& world) {
  ads::register_ads(world, {.padlock = play::small_padlock});
  register_keyboard(world);
  rhythm::register_controls(world, animals::turn_start_button);
  rhythm::register_rhythm_buttons(world, ads::lock_if_extra);
  animals::register_animals(world);
  play::register_dressing(world);
  play::register_effects(world);
  play::register_voice_buttons(world, ads::lock_if_extra);
  play::register_power_off(world);
  register_menus(world, ads::lock_if_extra);
  register_startup(world);
  ads::find_offer_screens(world);
}

// The play screen. Creation order is where a loader goes before its readers:
// the unlock flag loader before the locked buttons; the theme loader before
// every look chosen by theme at creation (the balloon launcher reads it too);
// `s1` and `s14` before the first-entry object, which acts on `s1` and, coming
// after `s14`, decides the voice and the one glow of every entry; that voice
// before the keyboard, which readies its notes at creation.
Room play_screen() {
  Room room{std::string(rooms::kPlay), {}, 0xBDE3F7};  // a soft sky until the theme layers stand behind
  ads::place_banner(room);
  ads::place_flag_loader(room);
  room.add(menus::kThemeLoader);
  ads::place_balloon_launcher(room);
  play::place_dressing(room);
  rhythm::place_rhythm_section(room);
  rhythm::place_rhythm_buttons(room, padlock_after);
  play::place_voice_buttons(room, padlock_after);
  room.add(play::kFirstEntry);
  keyboard::place_keyboard(room);
  animals::place_pads(room);
  // The menu button: its press takes the banner away, its release opens the main menu.
  room.add(menus::kMenuButton, play::layout::kMenuButton);
  play::place_power_button(room);
  return room;
}

Room language_screen() {
  Room room{std::string(rooms::kLanguage), {}, 0xBDE3F7};
  menus::place_language_screen(room);
  return room;
}

Room main_menu() {
  Room room{std::string(rooms::kMainMenu), {}, 0xFFF1D6};
  ads::place_interstitial_shower(room);
  menus::place_main_menu(room);
  return room;
}

Room tour() {
  Room room{std::string(rooms::kTour), {}, 0xFFF4C2};
  menus::place_tour_frame(room);
  menus::place_tour(room);
  menus::place_help_pages(room);
  return room;
}

Room theme_picker() {
  Room room{std::string(rooms::kThemes), {}, 0xFFE3EE};
  ads::place_rewarded_start(room);
  menus::place_theme_picker_frame(room);
  menus::place_theme_picker(room);
  return room;
}

Room credits() {
  Room room{std::string(rooms::kCredits), {}, 0xDDF1FF};
  menus::place_credits_frame(room);
  menus::place_credits(room);
  return room;
}

Room settings() {
  Room room{std::string(rooms::kSettings), {}, 0x2B2F4A};
  menus::place_settings_frame(room);
  menus::place_settings(room);
  return room;
}

Room rhythm_list() {
  Room room{std::string(rooms::kRhythmList), {}, 0xE6F7D8};
  menus::place_rhythm_list_frame(room);
  menus::place_rhythm_list(room);
  return room;
}

Room exit_screen() {
  Room room{std::string(rooms::kExit), {}, 0x2E2A52};
  menus::place_exit_screen(room);
  return room;
}

// The network is initialised on the splash, before any banner call.
Room splash() {
  Room room{std::string(rooms::kSplash), {}, 0x231E4A};
  ads::place_network_start(room);
  place_splash(room);
  return room;
}

}  // namespace

void register_features(World& world) {
  register_kinds(world);
  for (Room (*screen)() : {play_screen, language_screen, main_menu, tour, theme_picker, credits, settings, rhythm_list,
                           exit_screen, splash})
    world.define_room(screen());
}

}  // namespace tb
