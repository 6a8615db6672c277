/*
 * Keeps the clip names of the pads and the guessing turn, and turns a choice of animal, set,
 * praise and language into a clip number. A number is a position in kGuessClipNames, summed from
 * language block, set and place in the set, so the array's order and the arithmetic must change
 * together. Bad input gives -1, null or an empty name.
 */
#include "animals/sound_table.hpp"

#include <algorithm>

#include "engine/number.hpp"

namespace tb::animals {
namespace {

constexpr std::array<PadSound, 6> kPads{{
    {"ziller", {"zillers", ""}, 100, "o_kedi"},
    {"islik", {"isliko1", ""}, 140, "o_kopek"},
    {"zilgit", {"zilgit1", ""}, 80, "o_inek"},
    {"zilgit2", {"civcivses", ""}, 80, "o_civciv"},
    {"zilgit21", {"koyun_mee", ""}, 80, "o_koyun"},
    {"zilgit211", {"maymunses", "maymunses1"}, 80, "o_maymun"},
}};

constexpr std::array<std::string_view, kGuessClips> kGuessClipNames{
    "tahmin_tr_a_kedi",   "tahmin_tr_a_kopek",  "tahmin_tr_a_inek",   "tahmin_tr_a_civciv",
    "tahmin_tr_a_koyun",  "tahmin_tr_a_maymun", "tahmin_tr_a_aferin", "tahmin_tr_a_cok_guzel",
    "tahmin_tr_b_kedi",   "tahmin_tr_b_kopek",  "tahmin_tr_b_inek",   "tahmin_tr_b_civciv",
    "tahmin_tr_b_koyun",  "tahmin_tr_b_maymun", "tahmin_tr_b_harika", "tahmin_tr_b_bravo",
    "tahmin_en_a_cat",    "tahmin_en_a_dog",    "tahmin_en_a_cow",    "tahmin_en_a_chick",
    "tahmin_en_a_sheep",  "tahmin_en_a_monkey", "tahmin_en_a_well_done", "tahmin_en_a_great",
    "tahmin_en_b_cat",    "tahmin_en_b_dog",    "tahmin_en_b_cow",    "tahmin_en_b_chick",
    "tahmin_en_b_sheep",  "tahmin_en_b_monkey", "tahmin_en_b_hooray", "tahmin_en_b_found_it",
};

int language_block(double dil) { return same(dil, 0) ? 0 : 16; }

}  // namespace

std::span<const PadSound> pad_sounds() { return kPads; }

// The result points into kPads, which lasts as long as the program; an unknown pad name gives
// null.
const PadSound* pad_sound(std::string_view pad) {
  for (const PadSound& p : kPads)
    if (p.pad == pad) return &p;
  return nullptr;
}

std::string_view guess_clip(int index) {
  return index >= 0 && index < kGuessClips ? kGuessClipNames[static_cast<std::size_t>(index)]
                                           : std::string_view{};
}

int prompt_index(int animal, int set, double dil) {
  if (animal < 0 || animal >= kAnimals || set < 0 || set > 1) return -1;
  // Cow (2) in set B (1) with dil 1 gives 16 + 8 + 2 = 26, tahmin_en_b_cow.
  return language_block(dil) + 8 * set + animal;
}

int praise_index(int pick, double dil) {
  // Order of the four praise clips: 6, 14, 7, 15 within the language.
  static constexpr int kOffsets[4] = {6, 14, 7, 15};
  if (pick < 0 || pick > 3) return -1;
  // Pick 1 with dil 0 gives 0 + 14, tahmin_tr_b_harika.
  return language_block(dil) + kOffsets[pick];
}

// Pad clips are checked for repeats, but the guess names are appended as they are and must stay
// unique among themselves; the tables give 7 + 32 = 39 names.
std::vector<std::string_view> all_animal_sounds() {
  std::vector<std::string_view> out;
  for (const PadSound& p : kPads)
    for (std::string_view c : p.clips)
      if (!c.empty() && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  out.insert(out.end(), kGuessClipNames.begin(), kGuessClipNames.end());
  return out;
}

}  // namespace tb::animals
