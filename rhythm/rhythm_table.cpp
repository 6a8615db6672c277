/*
 * Holds the fixed table of rhythms, pairing each number with its sound names and intro length, and
 * answers lookups on it. rhythm_row does the searching, and tempo_loop builds on it. The rows are
 * constants that last for the whole program, so returned pointers stay valid and a caller may turn
 * one into an index by subtracting the start of the span.
 */
#include "rhythm/rhythm_table.hpp"

#include <algorithm>
#include <array>

#include "engine/number.hpp"

namespace tb::rhythm {
namespace {

// Rhythms 7, 9 and 12 have no medium loop of their own; the medium button
// plays their loop after intro, the loop a child has already heard at that tempo.
constexpr std::array<RhythmRow, 15> kRows{{
    {1, "ikid_orta", "", "", "", 0, false, ""},
    {2, "davul_orta", "", "", "", 0, false, ""},
    {3, "dd_orta", "", "", "dort_intro", 550, false, "dd_orta"},
    {4, "halay_orta", "", "", "", 0, false, ""},
    {5, "oryantal_orta", "", "", "", 0, false, ""},
    {6, "bes_orta", "bes_yavas", "bes_hizli", "uzun_hava", 370, true, ""},
    {7, "slow_orta", "", "", "slow_intro", 225, false, "slow_orta"},
    {8, "wah_orta", "vah_slow", "wah_hizli", "vahte_itro", 370, false, "wah_orta"},
    {9, "ankara_orta", "", "", "ank_intro", 415, false, "ankara_orta"},
    {10, "", "cif_yavas", "cif_hizli", "ci_intro", 415, true, ""},
    {11, "", "kk_yavas", "kk_hizli", "", 0, false, ""},
    {12, "acik_ortas", "acik_yavas", "acik_hizli", "acikli_intro", 470, false, "acik_ortas"},
    {13, "", "bes_sekiz_yavas", "bes_sekiz_hizli", "", 0, false, ""},
    {14, "", "alti_sekiz_yavas", "alti_sekiz_hizli", "", 0, false, ""},
    {15, "", "dokuz_yavas", "dokuz_hizli", "", 0, false, ""},
}};

}  // namespace

std::span<const RhythmRow> rhythm_rows() { return kRows; }

const RhythmRow* rhythm_row(double ritim) {
  for (const RhythmRow& row : kRows)
    if (same(ritim, row.number)) return &row;
  return nullptr;
}

// An unknown rhythm and a known one without that tempo look alike to the caller: rhythm 2 at slow
// gives "" just as an unmatched number does.
std::string_view tempo_loop(double ritim, Tempo t) {
  const RhythmRow* row = rhythm_row(ritim);
  return row ? row->loop(t) : std::string_view{};
}

// Names come out in order of first appearance. Row 3 has dd_orta both as medium and after intro,
// and the search of the output keeps the second from being added.
std::vector<std::string_view> all_rhythm_sounds() {
  std::vector<std::string_view> out;
  for (const RhythmRow& row : kRows)
    for (std::string_view name : {row.medium, row.slow, row.fast, row.intro, row.after_intro})
      if (!name.empty() && std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
  return out;
}

}  // namespace tb::rhythm
