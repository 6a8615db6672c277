#pragma once
// The fourteen voice buttons `s1` to `s14`, one family built from its table,
// and the first-entry object `ilk_acilis_ses_sec` that selects voice 1.
#include <array>
#include <optional>
#include <string_view>

#include "engine/kind.hpp"
#include "play/layout.hpp"
#include "state/app_state.hpp"
#include "ui/selector.hpp"

namespace tb {
class World;
}

namespace tb::play {

using Family = ui::SelectorFamily;

struct VoiceButton {
  std::string_view kind;
  int number;  // what the press sets `nota` to
  Family family;
  std::string_view instrument;  // the look a plain press gives `ekran`
  bool burst;
  std::optional<Field> lock;  // the unlock flag that must be 1, if it starts locked
  std::string_view icon;      // the instrument the bank renders this voice with
};

inline constexpr std::array<VoiceButton, 14> kVoiceButtons{{
    {"s1", 1, Family::themed, "", true, {}, "simge_kaval"},
    {"s2", 2, Family::themed, "", true, {}, "simge_mey"},
    {"s3", 3, Family::themed, "", true, {}, "simge_zurna"},
    {"s4", 4, Family::themed, "", true, {}, "simge_ney"},
    {"s5", 5, Family::themed, "", true, {}, "simge_arp"},
    {"s6", 6, Family::themed, "", true, Field::pianoac, "simge_piyano"},
    {"s7", 7, Family::themed, "", true, {}, "simge_kanun"},
    {"s8", 8, Family::themed, "", true, Field::kristalac, "simge_kristal"},
    {"s9", 9, Family::plain, "kemano", true, {}, "simge_keman"},
    {"s10", 10, Family::plain, "udo", true, {}, "simge_ud"},
    {"s11", 11, Family::plain, "akedeo", true, {}, "simge_akordeon"},
    {"s12", 12, Family::plain, "macuno", true, {}, "simge_marimba"},
    {"s13", 13, Family::plain, "ele_saz", false, {}, "simge_elektro_saz"},
    {"s14", 14, Family::plain, "ele_saz", false, {}, "simge_gitar"},
}};

inline constexpr ui::SelectorLookNames kVoiceLooks{
    {"duss", "dv2", "dv3", "dv4"}, {"aacikdus", "dusst2_acik", "dusst3_acik", "dusst4_acik"}, "duss", "aacikdus"};

inline constexpr std::string_view kFirstEntry = "ilk_acilis_ses_sec";
inline constexpr std::string_view kVoiceHint = "o_ses_tanit";
inline constexpr std::string_view kInstrumentPicture = "ekran";
inline constexpr std::string_view kVoiceParticle = "mavi_top1";

// Defines s1 to s14, the first-entry object, the voice hint and `ekran`;
// `finish_button` is the hook each button is finished with (the locked ones'
// offer).
void register_voice_buttons(World& world, const KindHook& finish_button = {});
// The grid of voice buttons, the instrument picture and the voice hint;
// `after_button` is called after each button is placed (a padlock on a
// locked one).
void place_voice_buttons(Room& room, const layout::AfterButton& after_button = {});

}  // namespace tb::play
