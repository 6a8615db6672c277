#pragma once
// What each spoken clip of the guessing turn says, by clip number.
#include <array>
#include <string_view>

namespace tb::sound {

struct SpokenText {
  std::string_view voice;  // espeak-ng voice
  std::string_view text;
};

const std::array<SpokenText, 32>& spoken_texts();

}  // namespace tb::sound
