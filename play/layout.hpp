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
namespace tb::play::layout {

struct Point {
  double x, y;
};
struct Rect {
  double left, top, right, bottom;
};

// Kept clear of every control: the banner advertisement's strip.
inline constexpr Rect kBannerStrip{240, 0, 560, 50};
// The centre column under the banner holds no control: the logo, an animal
// figure and the guessing turn's cancel area live there.
inline constexpr Rect kCentreColumn{290, 50, 530, 245};
inline constexpr Point kLogo{405, 80};  // a 58-high logo, below the banner strip
inline constexpr Point kFigureSpot{400, 165};
// The guessing turn's cancel area is created at this point and reaches left
// and down from it, inside the centre column, over no control.
inline constexpr Point kCancelArea{525, 65};

// A grid cell for a 44 x 44 button, 46 apart across and down.
inline constexpr double kCell = 46;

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
inline constexpr Point kRhythmHint{505, 120};
inline constexpr Point kLightStrip{611, 25};
inline constexpr Point kTempoLight{232, 200};
// Tempo buttons slow, medium, fast, down the right edge under the menu button.
inline constexpr Point kTempoColumn{761, 104};
inline constexpr double kTempoStep = 54;

// The centre of the pad band: intro, start/stop slot and the slot's display.
inline constexpr Point kIntro{320, 289};
inline constexpr Point kSlot{405, 289};
inline constexpr Point kSlotScreen{490, 289};  // `ekran_stops`

// 48 x 48, so it clears the rhythm grid below it.
inline constexpr Point kPowerButton{690, 26};
inline constexpr Point kMenuButton{761, 39};

// The six pads, each centred on its hidden animal's point; at most 80 wide
// and 80 high, so neighbours never overlap and all stay above the keys.
inline constexpr double kPadTop = 245, kPadBottom = 325, kPadMaxWidth = 80;

// The band above the top edge that sends the moving layer back down: its
// lower edge, which the layer reaches once it has risen out of sight.
inline constexpr Point kLayerBarrier{400, -10};

// The keyboard's top edge (the black keys' regions start here).
inline constexpr double kKeyboardTop = 333;

}  // namespace tb::play::layout
