#pragma once
#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace tb::animals {

// A pad's clip; the monkey pad has two and picks one at random.
struct PadSound {
  std::string_view pad;
  std::array<std::string_view, 2> clips;  // second empty for a single clip
  int lit_frames;
  std::string_view figure;
};

std::span<const PadSound> pad_sounds();
const PadSound* pad_sound(std::string_view pad);

// The 32 spoken clips of the guessing turn: four blocks of eight (Turkish A,
// Turkish B, English A, English B), each the prompts for cat, dog, cow, chick,
// sheep and monkey, then two praise clips.
inline constexpr int kGuessClips = 32;
inline constexpr int kAnimals = 6;

// The clip's asset name; "" outside 0 to 31.
std::string_view guess_clip(int index);
// Clip number of the prompt for `animal` (0 cat .. 5 monkey) in set 0 (A) or
// 1 (B); `dil` 0 is Turkish, any other value English. -1 when out of range.
int prompt_index(int animal, int set, double dil);
// Clip number of praise clip `pick` (0 to 3) of the language, or -1.
int praise_index(int pick, double dil);

// Every asset of the pads and the guessing turn, each once.
std::vector<std::string_view> all_animal_sounds();

}  // namespace tb::animals
