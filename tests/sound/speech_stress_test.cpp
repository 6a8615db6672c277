// Each spoken prompt stresses the syllables a speaker of its language would:
// espeak-ng, run with the generator's own voice options and input, writes the
// phonemes it speaks, with ' before each word's stressed vowel.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "assets/sound/speech.hpp"
#include "assets/sound/speech_texts.hpp"

namespace tb::sound {
namespace {

// Per word, the stressed syllable counted from 1 (0: the word has no primary stress).
std::vector<int> stressed_syllables(const std::string& phonemes) {
  static const std::string kVowels = "aeiouyAEIOUVWY@0&3";
  std::vector<int> out;
  std::string spaced = phonemes;
  std::replace(spaced.begin(), spaced.end(), '_', ' ');  // a pause, not a word
  std::istringstream words(spaced);
  for (std::string w; words >> w;) {
    int syllable = 0, stressed = 0;
    bool in_vowel = false;
    for (char ch : w) {
      if (ch == '\'') stressed = syllable + 1;
      const bool vowel = kVowels.find(ch) != std::string::npos;
      if (vowel && !in_vowel) ++syllable;
      if (ch != ':') in_vowel = vowel;
    }
    out.push_back(stressed);
  }
  return out;
}

std::vector<int> spoken_stress(const SpokenText& t) {
  return stressed_syllables(run_program(espeak_command(t.voice, t.spoken(), {"-q", "-x"})));
}

TEST(SpeechStress, TheCountOfSyllablesFollowsEspeaksVowels) {
  EXPECT_EQ(stressed_syllables("h@r'eI"), (std::vector<int>{2}));
  EXPECT_EQ(stressed_syllables("h'o@reI"), (std::vector<int>{1}));
  EXPECT_EQ(stressed_syllables("kWpej'I_ buL'UR_ musUn_\n_\n"), (std::vector<int>{3, 2, 0}));
  EXPECT_EQ(stressed_syllables("w,e@r- Iz D@ S'i:p"), (std::vector<int>{0, 0, 0, 1}));
}

TEST(SpeechStress, EveryPromptIsStressedAsItsLanguageStressesIt) {
  // Turkish stresses a word's last syllable, but not the question particle
  // (mu and its endings), and not "aferin", "harika" or "bravo", stressed on their first.
  const std::vector<int> where_tr{2, 1}, find_tr{3, 2, 0}, where_en{0, 0, 0, 1}, find_en{0, 0, 1, 0, 1};
  const std::vector<std::vector<int>> expected{
      where_tr, where_tr, where_tr, where_tr, where_tr, where_tr, {1}, {1, 2},
      find_tr,  find_tr,  find_tr,  find_tr,  find_tr,  find_tr,  {1}, {1, 2},
      where_en, where_en, where_en, where_en, where_en, where_en, {1, 1}, {1, 1},
      find_en,  find_en,  find_en,  find_en,  find_en,  find_en,  {2}, {0, 1, 0},
  };
  ASSERT_EQ(expected.size(), spoken_texts().size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const SpokenText& t = spoken_texts()[i];
    EXPECT_EQ(spoken_stress(t), expected[i]) << "clip " << i << " \"" << t.text << "\" spoken as \"" << t.spoken() << "\"";
  }
}

TEST(SpeechStress, ThePhonemesStandInForTheWordsOfTheText) {
  // A phoneme spelling may fix a word's stress, never change what is said:
  // the text and its spoken input have as many words.
  for (const SpokenText& t : spoken_texts()) {
    auto count = [](std::string_view s) {
      std::istringstream in{std::string(s)};
      int n = 0;
      for (std::string w; in >> w;) ++n;
      return n;
    };
    EXPECT_EQ(count(t.text), count(t.spoken())) << t.text;
  }
}

}  // namespace
}  // namespace tb::sound
