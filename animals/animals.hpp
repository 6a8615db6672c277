#pragma once
// The play screen's six percussion pads, the animal figures they bring on,
// the idle elements of the animals' faces on the pads and the guessing turn
// that the start button opens.
#include <array>
#include <string_view>

#include "play/layout.hpp"
#include "ui/themed.hpp"

namespace tb {
class World;
struct Room;
}  // namespace tb

namespace tb::animals {

// ---- pads (their clips, lit time and figure: animals/sound_table.hpp)
// All six pads share their looks; the default shows while no theme is stored.
inline constexpr std::string_view kPadDefault = "davul0";
inline constexpr ui::ThemedLooks kPadRest{"dus_uzun", "yuvv2", "yuvv3", "yuvv4"};
inline constexpr ui::ThemedLooks kPadLit{"dus_uzun_acik", "yuv_ac_2", "yuv_ac_3", "yuv_ac_4"};
inline constexpr int kPadLitTimer = 0;
// `ziller` alone loads the theme before it picks its look.
inline constexpr std::string_view kThemeLoadingPad = "ziller";

// ---- figures
struct Figure {
  std::string_view kind, tr, en;  // the picture for `dil` 0, and for any other value
};
inline constexpr std::array<Figure, 6> kFigures{{
    {"o_kedi", "h_kedi_tr", "h_kedi_ing"},
    {"o_kopek", "h_kopek", "h_kopek_ing"},
    {"o_inek", "h_inek_tr", "h_inek_ing"},
    {"o_civciv", "h_civciv_tr", "h_civciv_ing"},
    {"o_koyun", "h_koyun_tr", "h_koyun_ing"},
    {"o_maymun", "h_maymun_tr", "h_maymun_ing"},
}};
inline constexpr double kFigureSpeed = 0.2;
inline constexpr double kFigureLift = 20;  // in front of the screen elements at its kind's depth

// ---- hidden animals, in the order of the turn's pick (0 cat .. 5 monkey)
struct Hidden {
  std::string_view kind;
  double x, y;           // the hidden-animal point; its pad stands centred on it
  std::string_view pad;  // the pad that carries it
};
inline constexpr std::array<Hidden, 6> kHidden{{
    {"h_kedi", 65, 285, "ziller"},
    {"h_koppek", 153, 285, "islik"},
    {"h_inek", 240, 285, "zilgit"},
    {"h_civciv", 570, 285, "zilgit2"},
    {"h_koyun", 658, 285, "zilgit21"},
    {"h_maymun", 743, 285, "zilgit211"},
}};
// Every hidden animal's touch area, an invisible paw within its pad.
inline constexpr std::string_view kHiddenLook = "gizli_pati";

// ---- the guessing turn
inline constexpr std::string_view kQuestionMark = "o_soru_isaret";
inline constexpr std::string_view kBackdrop = "o_soru_isaret_arkasi";
inline constexpr std::string_view kCancelArea = "o_sil_herseyi";
inline constexpr std::string_view kBanner = "o_dogru_bildin";
inline constexpr std::string_view kPuff = "puf";
inline constexpr std::string_view kAnswerMarker = "o_dogru";
inline constexpr double kQuestionDx = -5, kQuestionDy = -20;  // from the start button
inline constexpr double kBannerX = 405, kBannerY = 255;
inline constexpr double kPuffX = 403, kPuffY = 165;
inline constexpr double kBannerSpeed = 0.2;

// Front to back: hidden animals, the unlock offer (-1000 and in front), the
// banner, the logo, the turn's other pictures, its backdrop, then the rest of
// the play screen.
inline constexpr double kHiddenDepth = -1100;
inline constexpr double kTurnDepth = -100;
// The banner is drawn over the logo (depth -999), still behind the offer.
inline constexpr double kBannerDepth = -999.5;
inline constexpr double kBackdropDepth = -99;

// Removes the question mark, its backdrop and every hidden animal and brings
// the start button back: every pad's hold and the cancel area's hold run it.
void end_turn(World& world);

// Defines the pads, figures, face elements, grass and the turn's kinds and
// the grass's path.
void register_animals(World& world);

// The hook the rhythm section's start button is finished with: its press
// begins a guessing turn, and its creation readies the turn's spoken clips
// in the language of the moment.
void turn_start_button(World& world, Kind& start);

// Adds the six pads with their animals' faces and the sheep's grass to the
// play screen's list.
void place_pads(Room& room);

}  // namespace tb::animals
