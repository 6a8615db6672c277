// The spoken clips say what the guessing turn plays them for: a prompt asks
// for its own animal in its block's language, and praise names no animal.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "animals/sound_table.hpp"
#include "assets/sound/speech_texts.hpp"

namespace tb::sound {
namespace {

// Looks up the prompt and praise clips of both languages by number and checks the voice and
// wording of the text each number leads to. Each row of kLanguages gives the dil value for the
// lookups, the voice expected back and the stems to search for. A lookup's result serves as a
// subscript into spoken_texts(), so the tests rule out a negative one before the cast to an
// unsigned type.
struct Language {
  double dil;
  std::string_view voice;
  std::array<std::string_view, 6> animals;  // a stem every inflected form contains
};

constexpr Language kLanguages[] = {
    {0, "tr", {"Kedi", "Köpe", "İne", "Civciv", "Koyun", "Maymun"}},
    {1, "en", {"cat", "dog", "cow", "chick", "sheep", "monkey"}},
};

// Compares bytes, so capitals count: a stem must be spelled with the capital its prompt uses.
bool names(std::string_view text, std::string_view stem) { return text.find(stem) != std::string_view::npos; }

TEST(SpeechTexts, EachPromptAsksForItsOwnAnimalInItsLanguage) {
  for (const Language& lang : kLanguages)
    for (int animal = 0; animal < animals::kAnimals; ++animal)
      for (int set = 0; set < 2; ++set) {
        const int index = animals::prompt_index(animal, set, lang.dil);
        ASSERT_GE(index, 0);
        const SpokenText& t = spoken_texts()[static_cast<std::size_t>(index)];
        EXPECT_EQ(t.voice, lang.voice) << t.text;
        // For animal 2 only stem 2 may match, so a prompt naming two animals fails too.
        for (int other = 0; other < animals::kAnimals; ++other)
          EXPECT_EQ(names(t.text, lang.animals[static_cast<std::size_t>(other)]), other == animal)
              << "clip " << index << " \"" << t.text << "\" asked for animal " << animal;
      }
}

TEST(SpeechTexts, PraiseIsInItsLanguageAndNamesNoAnimal) {
  for (const Language& lang : kLanguages)
    for (int pick = 0; pick < 4; ++pick) {
      const int index = animals::praise_index(pick, lang.dil);
      ASSERT_GE(index, 0);
      const SpokenText& t = spoken_texts()[static_cast<std::size_t>(index)];
      EXPECT_EQ(t.voice, lang.voice) << t.text;
      for (std::string_view stem : lang.animals) EXPECT_FALSE(names(t.text, stem)) << t.text;
    }
}

TEST(SpeechTexts, TheTwoWordingsOfAPromptDiffer) {
  std::set<std::string_view> seen;
  // insert() reports false for a text already seen, in either language.
  for (const SpokenText& t : spoken_texts()) EXPECT_TRUE(seen.insert(t.text).second) << t.text;
}

}  // namespace
}  // namespace tb::sound
