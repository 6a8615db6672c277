#pragma once
// The six locked extras and the pieces of the unlock offer, as tables: the
// accept buttons, padlocks and locked buttons are families built from them.
#include <array>
#include <string_view>

#include "state/app_state.hpp"

namespace tb::ads {

enum class AcceptOn { release, press };

struct Extra {
  Field flag;
  std::string_view locked_button;  // the screen's button that opens the offer
  std::string_view accept;         // its accept button
  AcceptOn accept_on;
  std::string_view padlock;  // "" for the themes: their button shows the lock
};

inline constexpr std::array<Extra, 6> kExtras{{
    {Field::kristalac, "s8", "o_mavi_evet_kristal_ses", AcceptOn::release, "o_asma_kristal"},
    {Field::pianoac, "s6", "o_mavi_evet_piano_ses", AcceptOn::release, "o_asma_piano"},
    {Field::yankiac, "r6", "o_mavi_evet_yanki_ritim", AcceptOn::release, "o_asma_yanki"},
    {Field::cikcikac, "r5", "o_mavi_evet_cikcik_ritim", AcceptOn::release, "o_asma_cikcik"},
    {Field::balonac, "o_tema_renk", "o_mavi_evet_balon", AcceptOn::press, ""},
    {Field::sakizac, "o_tema_kedi", "o_mavi_evet_sakiz", AcceptOn::press, ""},
}};

// Front to back, the offer draws in front of every screen element; only the
// keyboard's black-key highlights, whose depth keeps falling, overtake it.
inline constexpr double kNoInternetDepth = -1050;
inline constexpr double kFrontDepth = -1040;  // hearts, texts, buttons, plug, lantern
inline constexpr double kHeadbandDepth = -1030;
inline constexpr double kBodyDepth = -1020;
inline constexpr double kHandsDepth = -1010;  // hands and cape
inline constexpr double kPanelDepth = -1000;
inline constexpr double kPadlockDepth = -30;  // in front of the buttons it marks

// One piece of the offer: its pictures (Turkish, English; one picture when the
// English is ""), depth and animation speed (0: its picture's own pace, 1).
struct Piece {
  std::string_view kind, tr, en;
  double depth, speed;
};

inline constexpr std::string_view kPanel = "o_kus_bantli";
inline constexpr std::string_view kDecline = "o_mavi_hayir";
inline constexpr std::string_view kOk = "o_internet_tamam";
inline constexpr std::string_view kOpeningPadlock = "o_asma_haraket";

// Every piece but the six accept buttons, which are built from kExtras.
inline constexpr std::array<Piece, 13> kPieces{{
    {kPanel, "o_kus_bantli", "", kPanelDepth, 0.03},
    {"o_kus_bantli1", "o_kus_bantli1", "", kBodyDepth, 0.03},
    {"o_pelerin", "o_pelerin", "", kHandsDepth, 2},
    {"o_kafa_bandi", "o_kafa_bandi", "", kHeadbandDepth, 1},
    {"o_kus_elleri", "o_kus_elleri", "", kHandsDepth, 0.03},
    {"o_kalp_yesil", "o_kalp_yesil", "", kFrontDepth, 0.3},
    {"o_kalp_kirmizi", "o_kalp_kirmizi", "", kFrontDepth, 0},
    {"o_fis", "o_fis", "", kFrontDepth, 0},
    {"o_fener", "o_fener", "", kFrontDepth, 0},
    {"o_reklam_yazi", "trw", "trw2", kFrontDepth, 0.03},
    {"o_no_internet_yazi", "noint_tr", "noint_ing", kNoInternetDepth, 0.03},
    {kDecline, "mavi_hayir", "mavi_no", kFrontDepth, 0.03},
    {kOk, "tamam_tr", "tamam_ing", kFrontDepth, 0.03},
}};
inline constexpr Piece kAcceptLook{"", "mavi_evet", "mavi_yes", kFrontDepth, 0.03};

// Where the build-up places each piece.
struct Spot {
  double x, y;
};
inline constexpr Spot kAcceptSpot{340, 370}, kDeclineSpot{470, 370}, kOkSpot{405, 380};

// The theme picker's objects that decline, OK and a theme accept reactivate
// (they are deactivated while its offer is open; elsewhere there are none).
inline constexpr std::array<std::string_view, 7> kThemePicker{
    "o_sec", "o_tema_seker", "o_tema_pon", "o_tema_renk", "o_tema_kedi", "o_tema_renk_k", "o_tema_kedi_k"};
inline constexpr std::string_view kUnlockBurst = "o_ac_resimi";

}  // namespace tb::ads
