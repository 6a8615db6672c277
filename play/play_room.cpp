// The play screen `arkaplan`: what stands where, in the order it is created.
#include <array>
#include <string>

#include "ads/ads.hpp"
#include "animals/animals.hpp"
#include "engine/world.hpp"
#include "keyboard/keys.hpp"
#include "play/dressing.hpp"
#include "play/effects.hpp"
#include "play/layout.hpp"
#include "play/power_off.hpp"
#include "play/voice_buttons.hpp"
#include "rhythm/controls.hpp"
#include "rhythm/selector.hpp"

namespace tb::play {

void layout::place(Room& room, std::string_view kind, Point at) { room.add(kind, at.x, at.y); }

namespace {

using layout::place;
void place(Room& room, std::string_view kind, double x, double y) { room.add(kind, x, y); }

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
  place(room, kStartButton.kind, layout::kSlot);
  place(room, kSignal, layout::kSlot);
  place(room, kLightStrip, layout::kLightStrip);
  place(room, kTempoLight, layout::kTempoLight);
  place(room, kRhythmHint.kind, layout::kRhythmHint);
  place(room, kScreen.kind, layout::kSlotScreen);
  for (std::size_t i = 0; i < kTempoButtons.size(); ++i)
    place(room, kTempoButtons[i].kind, layout::kTempoColumn.x,
          layout::kTempoColumn.y + layout::kTempoStep * static_cast<double>(i));
  place(room, kIntro.kind, layout::kIntro);
  place(room, kIntroSticks.kind, layout::kIntro.x, layout::kIntro.y + kIntroSticksDy);
  place(room, kRing, layout::kSlot.x + kRingDx, layout::kSlot.y + kRingDy);
  place(room, kParticleBarrier, 400, 0);  // above the top edge, the width of the screen
}

// A grid of selector buttons, each with the padlock of its extra on it when
// the button starts locked.
template <std::size_t N, class Button>
void place_grid(Room& room, const std::array<Button, N>& buttons, layout::Point first) {
  for (std::size_t i = 0; i < N; ++i) {
    const layout::Point at = layout::grid_cell(first, static_cast<int>(i));
    place(room, buttons[i].kind, at);
    for (const ads::Extra& e : ads::kExtras)
      if (e.locked_button == buttons[i].kind && !e.padlock.empty())
        place(room, e.padlock, at.x + layout::kPadlockOffset.x, at.y + layout::kPadlockOffset.y);
  }
}

void place_rhythm_buttons(Room& room) { place_grid(room, rhythm::kRhythmButtons, layout::kRhythmGrid); }

void place_voice_buttons(Room& room) {
  place_grid(room, kVoiceButtons, layout::kVoiceGrid);
  place(room, kInstrumentPicture, layout::kInstrumentPicture);
  place(room, kVoiceHint, layout::kVoiceHint);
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
  place_dressing(room);
  place_rhythm_section(room);
  place_rhythm_buttons(room);
  place_voice_buttons(room);
  place(room, kFirstEntry, 0, 0);
  place_keyboard(room);
  animals::place_pads(room);
  // The menu button: its press takes the banner away, its release opens the main menu.
  place(room, "dil_secimi_tr_yap", layout::kMenuButton);
  place_power_button(room);
  world.define_room(std::move(room));
}

}  // namespace tb::play
