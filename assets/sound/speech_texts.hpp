#pragma once
// What each spoken clip of the guessing turn says, by clip number.
#include <array>
#include <string_view>

namespace tb::sound {

struct SpokenText {
  std::string_view voice;  // espeak-ng language, spoken in espeak_voice(voice)
  std::string_view text;   // what it says
  // What espeak-ng is given: the text, with a word in [[phonemes]] where the
  // text alone comes out stressed wrong, or with the end that gives the
  // sentence its tune ("" when the text will do).
  std::string_view input = "";
  std::string_view spoken() const { return input.empty() ? text : input; }
};

const std::array<SpokenText, 32>& spoken_texts();

}  // namespace tb::sound
