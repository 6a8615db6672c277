#pragma once
// Per-element values of the pop-in and the delayed appearance, for the
// folders that build those elements: look the element up by its kind name
// rather than copying the number.
#include <array>
#include <optional>
#include <string_view>

namespace tb::ui {

struct PopInStep {
  std::string_view element;
  double step;
};

inline constexpr std::array kPopInSteps{
    // 0.06: exactly 1 on the 17th update
    PopInStep{"o_sari", 0.06}, PopInStep{"o_sari_sesler", 0.06}, PopInStep{"o_sari_ritimler", 0.06},
    PopInStep{"o_sari_temalar", 0.06}, PopInStep{"o_yapimci_arka", 0.06}, PopInStep{"o_sari_ekle", 0.06},
    PopInStep{"o_ses_ekle", 0.06}, PopInStep{"o_ses_1", 0.06}, PopInStep{"o_ses_2", 0.06},
    PopInStep{"o_ses_3", 0.06}, PopInStep{"o_ses_4", 0.06}, PopInStep{"o_ses_5", 0.06},
    PopInStep{"o_ses_6", 0.06}, PopInStep{"o_dilkus", 0.06}, PopInStep{"o_dilsec", 0.06},
    PopInStep{"o_tot1", 0.06}, PopInStep{"o_tot2", 0.06}, PopInStep{"o_tot3", 0.06},
    PopInStep{"o_yazi1", 0.06}, PopInStep{"o_yazi2", 0.06}, PopInStep{"o_yazi3", 0.06},
    PopInStep{"o_yazi4", 0.06}, PopInStep{"o_yazi5", 0.06}, PopInStep{"o_kus_sola1", 0.06},
    PopInStep{"o_kus_saga", 0.06}, PopInStep{"o_kus_duz", 0.06}, PopInStep{"o_sola_el", 0.06},
    PopInStep{"o_soru_isaret", 0.06}, PopInStep{"o_kus_bantli1", 0.06}, PopInStep{"o_kus_elleri", 0.06},
    PopInStep{"o_no_internet_yazi", 0.06}, PopInStep{"o_pelerin", 0.06}, PopInStep{"o_kafa_bandi", 0.06},
    // 0.09: exactly 1 on the 11th update
    PopInStep{"o_mavi_evet_sakiz", 0.09}, PopInStep{"o_mavi_evet_balon", 0.09},
    PopInStep{"o_mavi_evet_kristal_ses", 0.09}, PopInStep{"o_mavi_evet_piano_ses", 0.09},
    PopInStep{"o_mavi_evet_yanki_ritim", 0.09}, PopInStep{"o_mavi_evet_cikcik_ritim", 0.09},
    PopInStep{"o_mavi_hayir", 0.09}, PopInStep{"o_internet_tamam", 0.09},
    // 0.1: exactly 1 on the 10th update
    PopInStep{"o_pembe_buton_sesler", 0.1}, PopInStep{"o_pembe_buton_sesler1", 0.1},
    PopInStep{"o_pembe_buton_sesler2", 0.1}, PopInStep{"o_pembe_buton_sesler3", 0.1},
    PopInStep{"o_pembe_buton_sesler4", 0.1}, PopInStep{"o_pembe_buton_sesler6", 0.1},
    PopInStep{"o_pembe_buton_sesler8", 0.1}, PopInStep{"o_pembe_buton_rit2", 0.1},
    PopInStep{"o_ses_menu", 0.1}, PopInStep{"o_tema_menu", 0.1}, PopInStep{"o_ritim_menu", 0.1},
    PopInStep{"o_diltr", 0.1}, PopInStep{"o_dileng", 0.1}, PopInStep{"o_tema_seker", 0.1},
    PopInStep{"o_tema_pon", 0.1}, PopInStep{"o_tema_renk", 0.1}, PopInStep{"o_tema_kedi", 0.1},
    PopInStep{"o_tema_renk_k", 0.1}, PopInStep{"o_tema_kedi_k", 0.1}, PopInStep{"o_tema_kus", 0.1},
    PopInStep{"o_tema_tebrik", 0.1}, PopInStep{"o_tema_eller", 0.1}, PopInStep{"o_kalp_yesil", 0.1},
    PopInStep{"o_reklam_yazi", 0.1},
};

// Invisible for their first 15 frames, then opaque.
inline constexpr std::array<std::string_view, 10> kDelayedAppearance{
    "bilgi",          "dore_acik",   "dore_kapali",    "cd_acik",        "cd_kapali",
    "tr_dil_acik",    "tr_dil_kapali", "ing_dil_acik", "ing_dil_kapali", "menu_cikis"};

// The pop-in step of an element, or nothing when it has no pop-in.
constexpr std::optional<double> pop_in_step(std::string_view element) {
  for (const auto& row : kPopInSteps)
    if (row.element == element) return row.step;
  return std::nullopt;
}

constexpr bool appears_late(std::string_view element) {
  for (auto name : kDelayedAppearance)
    if (name == element) return true;
  return false;
}

}  // namespace tb::ui
