/*
 * Merges the sound names of the keyboard, rhythm, animal and other tables into one list.
 */
#include "assets/sound/playable.hpp"

#include <algorithm>

#include "animals/sound_table.hpp"
#include "assets/sound/other_sounds.hpp"
#include "keyboard/voice_table.hpp"
#include "rhythm/rhythm_table.hpp"

namespace tb::sound {

std::vector<std::string_view> playable_sounds() {
  std::vector<std::string_view> names;
  auto add = [&](std::string_view n) {
    // Empty names are skipped and the first occurrence fixes the position: four owners list
    // sayfasesi, yet it is added once.
    if (!n.empty() && std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
  };
  for (auto n : keyboard::all_samples()) add(n);
  for (auto n : rhythm::all_rhythm_sounds()) add(n);
  for (auto n : animals::all_animal_sounds()) add(n);
  for (const OwnedSound& s : kOtherSounds) add(s.asset);
  return names;
}

}  // namespace tb::sound
