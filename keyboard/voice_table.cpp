/*
 * Maps a voice and a note to the name of a recorded sample, and lists the samples of a voice or of
 * the whole table. The single lookups read constant rows and answer an empty name where there is
 * no entry. The lists are built by running those same lookups over every note, path and sharp, so
 * a change to a row reaches them without further edits. The names are views of string literals and
 * stay valid for the whole run.
 */
#include "keyboard/voice_table.hpp"

#include <algorithm>
#include <array>

namespace tb::keyboard {
namespace {

using Row = std::array<std::string_view, kNoteCount>;

// The two crosswise sets of voices 13 and 14 have no high La of their own;
// the kanun's high La stands in for it.
constexpr Row kPiSet{"pi_do", "pi_re", "pi_mi", "pi_fa", "pi_sol", "pi_la", "pi_si",
                     "pi_ince_do", "pi_ince_re", "pi_ince_mi", "pi_ince_fa", "pi_ince_sol", "kanuni_la"};
// Ends in the same kanuni_la as kPiSet, so voices 13 and 14 each have 25 distinct naturals, not
// 26.
constexpr Row kElzSet{"elz_do", "elz_re", "elz_mi", "elz_fa", "elz_sol", "elz_la", "elz_si",
                      "elzi_do", "elzi_re", "elzi_mi", "elzi_fa", "elzi_sol", "kanuni_la"};

// Voices 1..12; voice 13 and 14 pick a set by path.
constexpr std::array<Row, 12> kNaturals{{
    {"kavakk_do", "kavakk_re", "kavakk_mi", "kavakk_fa", "kavakk_sol", "kavakk_la", "kavakk_si",
     "kavaki_do", "kavaki_re", "kavaki_mi", "kavaki_fa", "kavaki_sol", "kavaki_la"},
    {"mey_do", "mey_re", "mey_mi", "mey_fa", "mey_sol", "mey_la", "mey_si",
     "meyi_do", "meyi_re", "meyi_mi", "meyi_fa", "meyi_sol", "meyi_la"},
    {"z_do", "z_re", "z_mi", "z_fa", "z_sol", "z_la", "z_si",
     "zi_do", "zi_re", "zi_mi", "zi_fa", "zi_sol", "zi_la"},
    {"ney_do", "ney_re", "ney_mi", "ney_fa", "ney_sol", "ney_la", "ney_si",
     "neyi_do", "neyi_re", "neyi_mi", "neyi_fa", "neyi_sol", "neyi_la"},
    // Every path sounds the high samples: sounding e_re..e_la for the high keys
    // would play those notes an octave below the key pressed.
    {"e_do", "e_re", "e_mi", "e_fa", "e_sol", "e_la", "e_si",
     "ei_do", "ei_re", "ei_mi", "ei_fa", "ei_sol", "ei_la"},
    {"sazk_do", "sazk_re", "sazk_mi", "sazk_fa", "sazk_sol", "sazk_la", "sazk_si",
     "sazi_do", "sazi_re", "sazi_mi", "sazi_fa", "sazi_sol", "sazi_la"},
    {"kanunk_do", "kanunk_re", "kanunk_mi", "kanunk_fa", "kanunk_sol", "kanunk_la", "kanunk_si",
     "kanuni_do", "kanuni_re", "kanuni_mi", "kanuni_fa", "kanuni_sol", "kanuni_la"},
    {"kem_do", "kem_re", "kem_mi", "kem_fa", "kem_sol", "kem_la", "kem_si",
     "kemi_do", "kemi_re", "kemi_mi", "kemi_fa", "kemi_sol", "kemi_la"},
    // The violin's recordings carry their own irregular names.
    {"kelmankalindo", "kelmankalinre", "kemankalinmi", "kemankalinfa", "kelamkalinsol", "kemankalinla",
     "kemankalinsi", "kemanincedo", "kemanincere", "kemanincemi", "kemanincefa", "kemanincesol",
     "kemanincela"},
    {"udk_do", "udk_re", "ud_mi", "udk_fa", "udk_sol", "udk_la", "udk_si",
     "udi_do", "udi_re", "udi_mi", "udi_fa", "udi_sol", "udi_la"},
    {"ake_do", "ake_re", "ake_mi", "ake_fa", "ake_sol", "ake_la", "ake_si",
     "akei_do", "akei_re", "akei_mi", "akei_fa", "akei_sol", "akei_la"},
    {"mac_do", "mac_re", "mac_mi", "mac_fa", "mac_sol", "mac_la", "mac_si",
     "maci_do", "maci_re", "maci_mi", "maci_fa", "maci_sol", "maci_la"},
}};

using SharpRow = std::array<std::string_view, kSharpCount>;
struct SharpVoice {
  int voice;
  SharpRow samples;
};
// Voices without sharps have no row, so a row is found by its voice number and not by position:
// voice 6 is the fifth row.
constexpr std::array<SharpVoice, 6> kSharps{{
    {1, {"c_do_diyez", "c_re_diyez", "c_fa_diyez", "c_sol_diyez", "c_la_diyez",
         "cido_diyez", "cire_diyez", "cifa_diyez", "cisol_diyez"}},
    {2, {"vdo_diyez", "vre_diyez", "vfa_diyez", "vsol_diyez", "vla_diyez",
         "vi_do_diyez", "vi_re_diyez", "vi_fa_diyez", "vi_sol_diyez"}},
    {3, {"gdo_diyez", "gre_diyez", "gfa_diyez", "gsol_diyez", "gla_diyez",
         "gido_diyez", "gi_re_diyez", "gi_fa_diyez", "gi_sol_diyez"}},
    {4, {"do_diyez", "re_diyez", "fa_diyez", "sol_diyez", "la_diyez",
         "i_do_diyez", "i_re_diyez", "i_fa_diyez", "i_sol_diyez"}},
    {6, {"pdod", "pred", "pfad", "psold", "plad", "pidod", "pired", "pifad", "pisold"}},
    {8, {"dod", "red", "fad", "sold", "lad", "idod", "ired", "ifad", "isold"}},
}};

// Voice 11's group leaves out its high La, so a ringing akei_la survives.
constexpr std::array<std::string_view, 12> kAkeGroup{
    "ake_do", "ake_re", "ake_mi", "ake_fa", "ake_sol", "ake_la", "ake_si",
    "akei_do", "akei_re", "akei_fa", "akei_sol", "akei_mi"};

// Stricter than an index check: voice 0, no voice selected, fails here and so gets no natural
// sample.
bool valid_voice(int voice) { return voice >= 1 && voice <= kVoiceCount; }

}  // namespace

std::string_view natural_sample(int voice, Note note, NotePath path) {
  if (!valid_voice(voice)) return {};
  const auto index = static_cast<std::size_t>(note);
  // The cast turns a negative value into a huge index, so this one test covers both ends.
  if (index >= static_cast<std::size_t>(kNoteCount)) return {};
  if (voice == 13 || voice == 14) {
    // The touch keys and their letters sound one set, the key codes the other.
    const bool by_key_code = path == NotePath::key_code;
    // True when both sides agree. Voice 13 by key code gives true == true, the pi set; by touch it
    // gives true == false, the elz set. Voice 14 by touch gives false == false, the pi set, so the
    // two voices mirror each other.
    const bool pi = (voice == 13) == by_key_code;
    return pi ? kPiSet[index] : kElzSet[index];
  }
  // Rows count from 0, so voice 12 reads row 11, the last; 13 and 14 must have returned above.
  return kNaturals[static_cast<std::size_t>(voice - 1)][index];
}

std::string_view sharp_sample(int voice, Sharp sharp) {
  const auto index = static_cast<std::size_t>(sharp);
  if (index >= static_cast<std::size_t>(kSharpCount)) return {};
  for (const SharpVoice& row : kSharps)
    if (row.voice == voice) return row.samples[index];
  // Also the answer for a voice outside 1..14, since no row carries such a number.
  return {};
}

std::span<const std::string_view> stop_group(int voice) {
  switch (voice) {
    case 1: case 2: case 3: case 4: case 9:
      // The whole row of 13 naturals; the voice's sharps are not part of its group.
      return kNaturals[static_cast<std::size_t>(voice - 1)];
    case 11:
      return kAkeGroup;
    default:
      return {};
  }
}

namespace {

// Adds each sample the voice can sound that `names` lacks, in table order.
void add_voice_samples(int voice, std::vector<std::string_view>& names) {
  auto add = [&names](std::string_view name) {
    // The search covers the whole list, so a name already added by an earlier voice is skipped
    // too.
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  };
  // In voices 1..12 the three paths give one name, added once. Voice 13 gives elz_do, then pi_do,
  // before moving on to Re.
  for (int n = 0; n < kNoteCount; ++n)
    for (NotePath path : {NotePath::touch_key, NotePath::letter_key, NotePath::key_code})
      add(natural_sample(voice, static_cast<Note>(n), path));
  for (int s = 0; s < kSharpCount; ++s) add(sharp_sample(voice, static_cast<Sharp>(s)));
}

}  // namespace

std::vector<std::string_view> voice_samples(int voice) {
  std::vector<std::string_view> names;
  add_voice_samples(voice, names);
  return names;
}

std::vector<std::string_view> all_samples() {
  std::vector<std::string_view> names;
  // One shared list drops repeats across voices: kanuni_la enters with voice 7 and is not added
  // again for 13 or 14.
  for (int voice = 1; voice <= kVoiceCount; ++voice) add_voice_samples(voice, names);
  return names;
}

}  // namespace tb::keyboard
