#pragma once
// Where everything on the play screen stands, at 800 x 480. One place, so the
// sections that put objects on the screen agree on who owns which ground:
//
//   y   0..50   voice buttons | banner strip (no control) | power, menu
//   y  50..245  voice grid    | logo, figure spot, cancel | rhythm grid, tempo
//   y 245..333  three pads    | intro, slot, its display  | three pads
//   y 333..480  the keyboard (surface regions, touch keys on its white keys)
//
// Positions are the centres of what they place unless a comment says otherwise.
#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

#include "engine/geometry.hpp"
#include "engine/world.hpp"

namespace tb::play::layout {

using Point = tb::Point;
using Rect = tb::Rect;  // left, top, right, bottom

// Kept clear of every control: the banner advertisement's strip.
inline constexpr Rect kBannerStrip{240, 0, 560, 50};
// The centre column under the banner holds no control: the logo, an animal
// figure and the guessing turn's cancel area live there.
inline constexpr Rect kCentreColumn{290, 50, 530, 245};
inline constexpr Point kLogo{405, 70};  // a 40-high logo, from the banner strip down to a figure's top (y 90)
inline constexpr Point kFigureSpot{400, 165};
// The guessing turn's cancel area is created at this point and reaches left
// and down from it, inside the centre column, over no control.
inline constexpr Point kCancelArea{525, 65};

// A grid cell for a 44 x 44 button, 46 apart across and down; both grids have
// four columns.
inline constexpr double kCell = 46;
inline constexpr int kGridColumns = 4;
// The centre of the grid's i-th button (0 first), row by row from `first`.
inline constexpr Point grid_cell(Point first, int i) {
  return {first.x + kCell * static_cast<double>(i % kGridColumns),
          first.y + kCell * static_cast<double>(i / kGridColumns)};
}
// A padlock sits on its button's lower right, so the button still shows what
// it selects.
inline constexpr Point kPadlockOffset{12, 5};

// The hook a grid calls after placing each button: the button's kind and
// where it stands.
using AfterButton = std::function<void(Room&, std::string_view button, Point at)>;

// A grid of buttons from `first`, in table order, each followed by what
// `after_button` adds for it.
template <std::size_t N, class Button>
void place_grid(Room& room, const std::array<Button, N>& buttons, Point first, const AfterButton& after_button) {
  for (std::size_t i = 0; i < N; ++i) {
    const Point at = grid_cell(first, static_cast<int>(i));
    room.add(buttons[i].kind, at);
    if (after_button) after_button(room, buttons[i].kind, at);
  }
}

// Voice buttons: four columns, so the power-off wave (1, 5, 9 / 2, 6, 10 / ...)
// sweeps the grid column by column; `s13`, `s14` and the instrument picture
// take the fourth row.
inline constexpr Point kVoiceGrid{26, 24};  // s1
inline constexpr Point kInstrumentPicture{141, 162};
inline constexpr Point kVoiceHint{214, 25};
inline constexpr Point kPictureToggle{232, 116};
inline constexpr Point kVoiceScreen{95, 214};  // `ekrani`, under the voice grid

// Rhythm buttons: four columns for the same reason; r13 to r15 in the fourth row.
inline constexpr Point kRhythmGrid{552, 74};  // r1
inline constexpr Point kRhythmScreen{690, 212};  // `ekran_rim`, the fourth row's free cell
// Left of the grid with its arrow pointing at it, clear of r1 and under the
// logo's lower edge (y 90).
inline constexpr Point kRhythmHint{478, 150};
inline constexpr Point kLightStrip{611, 25};  // 96 wide, between the banner strip and the power button
inline constexpr Point kTempoLight{232, 200};
// Tempo buttons slow, medium, fast (52 x 52), down the right edge under the menu button.
inline constexpr Point kTempoColumn{761, 104};
inline constexpr double kTempoStep = 54;

// The centre of the pad band: intro (at most 76 wide), start/stop slot (84)
// and the slot's display (84), side by side between the third and fourth pads.
inline constexpr Point kIntro{320, 289};
inline constexpr Point kSlot{403, 289};
inline constexpr Point kSlotScreen{488, 289};  // `ekran_stops`

// 48 x 48, so it clears the rhythm grid below it.
inline constexpr Point kPowerButton{690, 26};
inline constexpr Point kMenuButton{761, 39};

// The six pads, each centred on its hidden animal's point; at most 80 wide
// and 80 high, so neighbours never overlap and all stay above the keys.
inline constexpr double kPadTop = 245;

// The band above the top edge that sends the moving layer back down: its
// lower edge, which the layer reaches once it has risen out of sight.
inline constexpr Point kLayerBarrier{400, -10};

// The keyboard's top edge (the black keys' regions start here).
inline constexpr double kKeyboardTop = 333;

// The band the pads own: no other control stands in it but in its centre gap
// (between the third and fourth pads), which holds the intro and the slot.
inline constexpr Rect kPadBand{0, kPadTop, 800, kKeyboardTop};
inline constexpr Rect kPadBandGap{280, kPadTop, 530, kKeyboardTop};

}  // namespace tb::play::layout
