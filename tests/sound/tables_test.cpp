// Lookups of the rhythm table and the pad and guessing-clip tables.
#include <gtest/gtest.h>

#include <set>

#include "animals/sound_table.hpp"
#include "rhythm/rhythm_table.hpp"

namespace tb {
namespace {

using rhythm::Tempo;

// Pins the results of the rhythm, guessing-clip and pad lookups to literal values, so a changed
// table row shows up here. The cases also go just outside the valid numbers, where a lookup
// answers with an empty name, a null row or -1 instead of failing. No test shares state with
// another.
TEST(RhythmTable, TempoLookupsFollowTheRows) {
  const struct {
    double ritim;
    Tempo tempo;
    std::string_view loop;
  } cases[] = {
      {2, Tempo::medium, "davul_orta"},   {2, Tempo::slow, ""},
      {1, Tempo::fast, ""},               {6, Tempo::slow, "bes_yavas"},
      {8, Tempo::slow, "vah_slow"},       {10, Tempo::medium, ""},
      {10, Tempo::slow, "cif_yavas"},     {12, Tempo::medium, "acik_ortas"},
      {15, Tempo::fast, "dokuz_hizli"},   {0, Tempo::medium, ""},
      {16, Tempo::medium, ""},            {-1, Tempo::medium, ""},
      {2.000001, Tempo::medium, "davul_orta"}, {2.5, Tempo::medium, ""},
  };
  // A ritim within rounding error of a row finds it (2.000001 gives row 2), but 2.5 finds none.
  for (const auto& c : cases) EXPECT_EQ(rhythm::tempo_loop(c.ritim, c.tempo), c.loop) << c.ritim;
}

TEST(RhythmTable, IntrosAndWhatFollowsThem) {
  const rhythm::RhythmRow* three = rhythm::rhythm_row(3);
  ASSERT_TRUE(three);
  EXPECT_EQ(three->intro, "dort_intro");
  EXPECT_EQ(three->intro_frames, 550);
  EXPECT_FALSE(three->intro_loops);
  EXPECT_EQ(three->after_intro, "dd_orta");
  for (int looping : {6, 10}) {
    EXPECT_TRUE(rhythm::rhythm_row(looping)->intro_loops) << looping;
    EXPECT_TRUE(rhythm::rhythm_row(looping)->after_intro.empty()) << looping;
  }
  for (int none : {1, 2, 4, 5, 11, 13, 14, 15}) EXPECT_TRUE(rhythm::rhythm_row(none)->intro.empty()) << none;
  EXPECT_FALSE(rhythm::rhythm_row(0));
}

// Each language has two blocks of eight clips: six prompts, then two praises. Praise pick 3 in
// English is 16 + 8 + 7 = 31.
TEST(GuessClips, PromptsAndPraiseComeFromTheLanguagesBlocks) {
  for (int animal = 0; animal < animals::kAnimals; ++animal) {
    EXPECT_EQ(animals::prompt_index(animal, 0, 0), animal);
    EXPECT_EQ(animals::prompt_index(animal, 1, 0), animal + 8);
    EXPECT_EQ(animals::prompt_index(animal, 0, 1), animal + 16);
    EXPECT_EQ(animals::prompt_index(animal, 1, 2), animal + 24);  // any non-zero dil is English
  }
  EXPECT_EQ(animals::praise_index(0, 0), 6);
  EXPECT_EQ(animals::praise_index(1, 0), 14);
  EXPECT_EQ(animals::praise_index(2, 0), 7);
  EXPECT_EQ(animals::praise_index(3, 1), 31);
  EXPECT_EQ(animals::prompt_index(6, 0, 0), -1);
  EXPECT_EQ(animals::praise_index(4, 0), -1);
  EXPECT_EQ(animals::guess_clip(32), "");
  EXPECT_EQ(animals::guess_clip(-1), "");
  std::set<std::string_view> names;
  for (int i = 0; i < animals::kGuessClips; ++i) names.insert(animals::guess_clip(i));
  // The set drops repeats, so 32 entries mean that no two clips share a name.
  EXPECT_EQ(names.size(), 32u);
}

TEST(PadSounds, MonkeyPadHasTwoClipsTheOthersOne) {
  // One equality checks both ways: the second clip must be there for zilgit211 and absent for
  // every other pad.
  for (const animals::PadSound& p : animals::pad_sounds())
    EXPECT_EQ(p.clips[1].empty(), p.pad != "zilgit211") << p.pad;
  EXPECT_EQ(animals::pad_sound("islik")->clips[0], "isliko1");
  EXPECT_EQ(animals::pad_sound("islik")->lit_frames, 140);
  EXPECT_FALSE(animals::pad_sound("nothing"));
}

}  // namespace
}  // namespace tb
