// The play screen `arkaplan`: what stands where, in the order it is created.
#include <string>

#include "engine/world.hpp"
#include "keyboard/keys.hpp"
#include "play/dressing.hpp"
#include "rhythm/controls.hpp"

namespace tb::play {
namespace {

// The rhythm section fills the upper right corner, clear of the banner's
// middle and above the keyboard: the slot at the far right, the tempo
// buttons slow to fast under the intro button, the lights above and beside them.
constexpr double kTempoLeft = 556, kTempoStep = 58, kTempoY = 150;
constexpr double kSlotX = 748, kSlotY = 128;

void place(Room& room, std::string_view kind, double x, double y) {
  room.objects.push_back({std::string(kind), x, y});
}

void place_keyboard(Room& room) {
  using namespace keyboard;
  place(room, "ilk_ses_gecici", 0, 0);
  place(room, "tus_yatagi", kTouchRowLeft - 5, kTouchRowTop - 6);
  for (std::size_t i = 0; i < kTouchKeys.size(); ++i)
    place(room, kTouchKeys[i].kind, kTouchRowLeft + kTouchKeyStep * static_cast<double>(i), kTouchRowTop);
  place(room, "tus_harfleri", kTouchRowLeft, kTouchRowTop + 96);
  place(room, "o_ses_kontrol", 0, 0);
  place(room, "siyah_tuslar", 0, 0);
  place(room, "nota_duzen", 10, 440);
  // One key-code player only: two would sound every note twice.
  place(room, "cal1", 0, 0);
  place(room, "cal_siyah", 0, 0);
}

void place_rhythm_section(Room& room) {
  using namespace rhythm;
  place(room, kSignal, kSlotX, kSlotY);
  place(room, kLightStrip, kTempoLeft + kTempoStep, 63);  // under the banner
  place(room, kTempoLight, 508, 140);
  place(room, kRhythmHint.kind, 420, 128);
  place(room, kScreen.kind, kSlotX, 64);
  for (std::size_t i = 0; i < kTempoButtons.size(); ++i)
    place(room, kTempoButtons[i].kind, kTempoLeft + kTempoStep * static_cast<double>(i), kTempoY);
  place(room, kIntro.kind, kTempoLeft + kTempoStep, 98);
  place(room, kStartButton.kind, kSlotX, kSlotY);
}

}  // namespace

void register_play_room(World& world) {
  Room room{"arkaplan", {}};
  room.background = 0xBDE3F7;  // a soft sky until the theme layers stand behind
  // The theme loader comes before anything that reads `temas` at creation.
  place(room, "tema_ac", 0, 0);
  place_keyboard(room);
  place_rhythm_section(room);
  // The menu button: its press takes the banner away, its release opens the main menu.
  place(room, "dil_secimi_tr_yap", 44, 44);
  world.define_room(std::move(room));
}

}  // namespace tb::play
