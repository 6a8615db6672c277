// Every screen of the app, composed here once: first the kinds of every
// section (with the hooks through which one section adds to another's kinds
// as they are built), then each room from the sections that stand in it, in
// the order its objects are created.
#include "app/features.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ads.hpp"
#include "ads/animations.hpp"
#include "animals/animals.hpp"
#include "animals/animations.hpp"
#include "engine/world.hpp"
#include "keyboard/animations.hpp"
#include "keyboard/keyboard.hpp"
#include "menus/animations.hpp"
#include "menus/menus.hpp"
#include "play/animations.hpp"
#include "play/dressing.hpp"
#include "play/effects.hpp"
#include "play/layout.hpp"
#include "play/power_off.hpp"
#include "play/voice_buttons.hpp"
#include "rhythm/controls.hpp"
#include "rhythm/selector.hpp"
#include "startup/animations.hpp"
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

using Section = void (*)(Room&);
void theme_loader(Room& room) { room.add(menus::kThemeLoader); }
void rhythm_buttons(Room& room) { rhythm::place_rhythm_buttons(room, padlock_after); }
void voice_buttons(Room& room) { play::place_voice_buttons(room, padlock_after); }
void first_entry(Room& room) { room.add(play::kFirstEntry); }
// Its press takes the banner away, its release opens the main menu.
void menu_button(Room& room) { room.add(menus::kMenuButton, play::layout::kMenuButton); }

// Each screen: its room, its background colour and its sections, in the
// order their objects are created. The order of the screens is the order
// the rooms are registered in.
struct Screen {
  std::string_view room;
  std::uint32_t background;
  std::vector<Section> sections;
};

const std::vector<Screen>& screens() {
  static const std::vector<Screen> all{
      // The play screen, in a soft sky until the theme layers stand behind.
      // Creation order is where a loader goes before its readers: the unlock
      // flag loader before the locked buttons; the theme loader before every
      // look chosen by theme at creation (the balloon launcher reads it too);
      // `s1` and `s14` before the first-entry object, which acts on `s1` and,
      // coming after `s14`, decides the voice and the one glow of every entry;
      // that voice before the keyboard, which readies its notes at creation.
      {rooms::kPlay,
       0xBDE3F7,
       {ads::place_banner, ads::place_flag_loader, theme_loader, ads::place_balloon_launcher, play::place_dressing,
        rhythm::place_rhythm_section, rhythm_buttons, voice_buttons, first_entry, keyboard::place_keyboard,
        animals::place_pads, menu_button, play::place_power_button}},
      {rooms::kLanguage, 0xBDE3F7, {menus::place_language_screen}},
      {rooms::kMainMenu, 0xFFF1D6, {ads::place_interstitial_shower, menus::place_main_menu}},
      {rooms::kTour, 0xFFF4C2, {menus::place_tour_frame, menus::place_tour, menus::place_help_pages}},
      {rooms::kThemes,
       0xFFE3EE,
       {ads::place_rewarded_start, menus::place_theme_picker_frame, menus::place_theme_picker}},
      {rooms::kCredits, 0xDDF1FF, {menus::place_credits_frame, menus::place_credits}},
      {rooms::kSettings, 0x2B2F4A, {menus::place_settings_frame, menus::place_settings}},
      {rooms::kRhythmList, 0xE6F7D8, {menus::place_rhythm_list_frame, menus::place_rhythm_list}},
      {rooms::kExit, 0x2E2A52, {menus::place_exit_screen}},
      // The network is initialised on the splash, before any banner call.
      {rooms::kSplash, 0x231E4A, {ads::place_network_start, place_splash}},
  };
  return all;
}

}  // namespace

void register_features(World& world) {
  register_kinds(world);
  for (const Screen& screen : screens()) {
    Room room{std::string(screen.room), {}, screen.background};
    for (Section place : screen.sections) place(room);
    world.define_room(std::move(room));
  }
}

std::vector<const ui::Animations*> animation_tables() {
  return {&startup::animations(), &menus::animations(), &ads::animations(),
          &keyboard::animations(), &play::animations(), &animals::animations()};
}

}  // namespace tb
