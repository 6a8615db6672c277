// The play screen `arkaplan`: what stands where, in the order it is created.
#include <string>

#include "ads/ads.hpp"
#include "animals/animals.hpp"
#include "engine/world.hpp"
#include "keyboard/keys.hpp"
#include "play/dressing.hpp"
#include "play/effects.hpp"
#include "play/voice_buttons.hpp"
#include "rhythm/controls.hpp"
#include "rhythm/selector.hpp"

namespace tb::play {
namespace {

// Above the keys, the screen holds, left to right: the voice buttons (four
// columns, their first row beside the banner strip), the rhythm buttons (five
// columns under the strip's height), then the rhythm section. Buttons are 44
// by 44 on a 46-wide, 44-high grid.
constexpr double kCell = 46, kRowStep = 44;
constexpr double kVoiceLeft = 27, kVoiceTopRow = 24, kVoiceColumns = 4;
constexpr double kRhythmLeft = 219, kRhythmColumns = 5;
constexpr double kGridTop = 74;  // the first row clear of the banner strip, at 800 x 480
// The rhythm section fills the upper right: the slot at the far right with the
// rhythm ring round it, the intro button beside it, the tempo buttons slow to
// fast under the intro button, the light strip beside the banner strip.
constexpr double kSlotX = 756, kSlotY = 120;
// The menu button takes the top right corner, beside the banner strip.
constexpr double kMenuX = 761, kMenuY = 39;
constexpr double kTempoLeft = 566, kTempoStep = 56, kTempoY = 156;
// Where a padlock sits on the button it marks: its lower right corner, so the
// button still shows what it selects.
constexpr double kLockDx = 12, kLockDy = 5;

void place(Room& room, std::string_view kind, double x, double y) {
  room.objects.push_back({std::string(kind), x, y});
}

void place_keyboard(Room& room) {
  using namespace keyboard;
  place(room, "tus_yatagi", kTouchKeyLeft - 5, kBlackTop - 3);
  for (std::size_t i = 0; i < kTouchKeys.size(); ++i) place(room, kTouchKeys[i].kind, touch_key_left(i), kWhiteImageTop);
  place(room, "tus_harfleri", kTouchKeyLeft, kLettersTop);
  place(room, "o_ses_kontrol", 0, 0);
  place(room, "siyah_tuslar", 0, 0);
  place(room, "nota_duzen", kTouchKeyLeft, kNoteNamesTop);
  // One key-code player only: two would sound every note twice.
  place(room, "cal1", 0, 0);
  place(room, "cal_siyah", 0, 0);
}

void place_rhythm_section(Room& room) {
  using namespace rhythm;
  place(room, kStartButton.kind, kSlotX, kSlotY);
  place(room, kSignal, kSlotX, kSlotY);
  place(room, kLightStrip, 650, 25);
  place(room, kTempoLight, 510, 150);
  place(room, kRhythmHint.kind, 478, 86);
  place(room, kScreen.kind, kSlotX, 170);
  for (std::size_t i = 0; i < kTempoButtons.size(); ++i)
    place(room, kTempoButtons[i].kind, kTempoLeft + kTempoStep * static_cast<double>(i), kTempoY);
  place(room, kIntro.kind, 634, 80);
  place(room, kRing, kSlotX + kRingDx, kSlotY + kRingDy);
  place(room, kParticleBarrier, 400, 0);  // above the top edge, the width of the screen
}

// The padlock of an extra on its button, when the button starts locked.
void place_padlock(Room& room, std::string_view button, double x, double y) {
  for (const ads::Extra& e : ads::kExtras)
    if (e.locked_button == button && !e.padlock.empty()) place(room, e.padlock, x + kLockDx, y + kLockDy);
}

void place_rhythm_buttons(Room& room) {
  for (std::size_t i = 0; i < rhythm::kRhythmButtons.size(); ++i) {
    const double column = static_cast<double>(i % static_cast<std::size_t>(kRhythmColumns));
    const double row = static_cast<double>(i / static_cast<std::size_t>(kRhythmColumns));
    const double x = kRhythmLeft + kCell * column, y = kGridTop + kRowStep * row;
    place(room, rhythm::kRhythmButtons[i].kind, x, y);
    place_padlock(room, rhythm::kRhythmButtons[i].kind, x, y);
  }
}

// The voice buttons' first row stands beside the banner strip, the others in
// the grid's rows; the instrument picture takes the last row's free cells.
void place_voice_buttons(Room& room) {
  const auto columns = static_cast<std::size_t>(kVoiceColumns);
  for (std::size_t i = 0; i < kVoiceButtons.size(); ++i) {
    const double column = static_cast<double>(i % columns);
    const std::size_t row = i / columns;
    const double x = kVoiceLeft + kCell * column;
    const double y = row == 0 ? kVoiceTopRow : kGridTop + kRowStep * static_cast<double>(row - 1);
    place(room, kVoiceButtons[i].kind, x, y);
    place_padlock(room, kVoiceButtons[i].kind, x, y);
  }
  place(room, kInstrumentPicture, kVoiceLeft + kCell * 2.5, kGridTop + kRowStep * 2);
  place(room, kVoiceHint, 214, 25);
}

}  // namespace

void register_play_room(World& world) {
  Room room{"arkaplan", {}};
  room.background = 0xBDE3F7;  // a soft sky until the theme layers stand behind
  // Creation order is where a loader goes before its readers: the unlock flag
  // loader `saveleri_ac` before the locked buttons; the theme loader `tema_ac`
  // before every look chosen by theme at creation; `s1` and `s14` before
  // `ilk_acilis_ses_sec`, which acts on `s1` and, coming after `s14`, decides
  // the voice and the one glow of every entry; that voice before the
  // keyboard, which readies its notes at creation.
  place(room, ads::kFlagLoader, 0, 0);
  place(room, "tema_ac", 0, 0);
  place_rhythm_section(room);
  place_rhythm_buttons(room);
  place_voice_buttons(room);
  place(room, kFirstEntry, 0, 0);
  place_keyboard(room);
  animals::place_pads(room);
  // The menu button: its press takes the banner away, its release opens the main menu.
  place(room, "dil_secimi_tr_yap", kMenuX, kMenuY);
  world.define_room(std::move(room));
}

}  // namespace tb::play
