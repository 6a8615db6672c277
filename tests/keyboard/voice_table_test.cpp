// The voice table as data: the irregular names, the crosswise sets, the
// mended octave and the stop groups.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "keyboard/voice_table.hpp"

namespace {

using namespace tb::keyboard;
// Several tests walk all three paths. The stop-group test asks by kTouch alone, which is enough
// because the voices with a full group give the same name on each path.
constexpr NotePath kTouch = NotePath::touch_key, kLetter = NotePath::letter_key, kCode = NotePath::key_code;
constexpr NotePath kPaths[] = {kTouch, kLetter, kCode};

// One expected lookup: the sample must equal the name character for character, odd spellings
// included.
struct NaturalCase {
  int voice;
  Note note;
  NotePath path;
  const char* sample;
};

// The rows are picked cases, weighted to names that follow no pattern. Voice 9 spells its stem
// several ways, as in kelmankalindo, kelamkalinsol and kemankalinsi, so tidying one of them in the
// table fails here.
TEST(VoiceTable, NaturalSamplesByVoiceNoteAndPath) {
  const NaturalCase cases[] = {
      {1, Note::do_, kCode, "kavakk_do"},         {1, Note::high_la, kTouch, "kavaki_la"},
      {2, Note::si, kLetter, "mey_si"},           {4, Note::high_sol, kCode, "neyi_sol"},
      {6, Note::high_la, kCode, "sazi_la"},       {8, Note::la, kTouch, "kem_la"},
      // the violin's irregular names
      {9, Note::do_, kCode, "kelmankalindo"},     {9, Note::re, kTouch, "kelmankalinre"},
      {9, Note::sol, kLetter, "kelamkalinsol"},   {9, Note::si, kCode, "kemankalinsi"},
      {9, Note::high_la, kCode, "kemanincela"},
      // the oud's low Mi breaks its pattern
      {10, Note::mi, kTouch, "ud_mi"},            {10, Note::fa, kCode, "udk_fa"},
      {11, Note::high_mi, kCode, "akei_mi"},      {12, Note::high_do, kLetter, "maci_do"},
      // voice 5 sounds its high samples on every path
      {5, Note::high_do, kCode, "ei_do"},         {5, Note::high_mi, kCode, "ei_mi"},
      {5, Note::high_mi, kTouch, "ei_mi"},        {5, Note::high_mi, kLetter, "ei_mi"},
      {5, Note::high_re, kCode, "ei_re"},         {5, Note::high_la, kCode, "ei_la"},
      {5, Note::mi, kCode, "e_mi"},
      // voices 13 and 14 take their two sets crosswise
      {13, Note::do_, kTouch, "elz_do"},          {13, Note::do_, kLetter, "elz_do"},
      {13, Note::do_, kCode, "pi_do"},            {13, Note::high_sol, kCode, "pi_ince_sol"},
      {14, Note::do_, kTouch, "pi_do"},           {14, Note::high_re, kLetter, "pi_ince_re"},
      {14, Note::do_, kCode, "elz_do"},           {14, Note::high_fa, kCode, "elzi_fa"},
      // neither set has a high La: the kanun's stands in on every path
      {13, Note::high_la, kCode, "kanuni_la"},    {14, Note::high_la, kCode, "kanuni_la"},
      {13, Note::high_la, kTouch, "kanuni_la"},   {14, Note::high_la, kLetter, "kanuni_la"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(natural_sample(c.voice, c.note, c.path), c.sample)
        << "voice " << c.voice << " note " << static_cast<int>(c.note) << " path " << static_cast<int>(c.path);
}

TEST(VoiceTable, NoVoiceSoundsNothingAndEveryVoiceSoundsEveryNote) {
  // 0 and 15 sit just outside the voices 1 to 14. A voice out of range gives an empty name on each
  // path.
  for (int voice : {0, -1, 15, 100})
    for (NotePath path : kPaths) EXPECT_EQ(natural_sample(voice, Note::do_, path), "") << voice;
  for (int voice = 1; voice <= kVoiceCount; ++voice)
    for (int n = 0; n < kNoteCount; ++n) {
      // Gathers the names the three paths give for one note, so its size tells how many different
      // samples that note has.
      std::set<std::string> distinct;
      for (NotePath path : kPaths) {
        auto sample = natural_sample(voice, static_cast<Note>(n), path);
        EXPECT_FALSE(sample.empty()) << voice << ' ' << n;
        distinct.insert(std::string(sample));
      }
      // Only the two crosswise voices differ between paths (and agree on high La).
      const bool crosswise = (voice == 13 || voice == 14) && n != static_cast<int>(Note::high_la);
      // Voice 13 on do_ gives elz_do by touch and letter but pi_do by code, so two names. Its high
      // La gives kanuni_la three times, so one.
      EXPECT_EQ(distinct.size(), crosswise ? 2u : 1u) << voice << ' ' << n;
    }
}

// Two notes sharing a sample would shrink the set below thirteen, so the size check also rules out
// a duplicate within a voice.
TEST(VoiceTable, ThirteenDistinctNotesInEveryVoiceOnEveryPath) {
  for (int voice = 1; voice <= kVoiceCount; ++voice)
    for (NotePath path : kPaths) {
      // The set keeps views and not copies, so the names must outlive the call that returned them.
      std::set<std::string_view> notes;
      for (int n = 0; n < kNoteCount; ++n) notes.insert(natural_sample(voice, static_cast<Note>(n), path));
      // Voices 13/14 borrow the kanun's high La, still a thirteenth distinct sample.
      EXPECT_EQ(notes.size(), 13u) << "voice " << voice;
    }
}

TEST(VoiceTable, SharpsOnlyInTheSixVoicesThatHaveThem) {
  EXPECT_EQ(sharp_sample(4, Sharp::do_), "do_diyez");
  EXPECT_EQ(sharp_sample(8, Sharp::do_), "dod");
  EXPECT_EQ(sharp_sample(6, Sharp::high_sol), "pisold");
  EXPECT_EQ(sharp_sample(1, Sharp::high_do), "cido_diyez");
  EXPECT_EQ(sharp_sample(2, Sharp::re), "vre_diyez");
  EXPECT_EQ(sharp_sample(3, Sharp::high_re), "gi_re_diyez");
  for (int voice : {1, 2, 3, 4, 6, 8}) {
    std::set<std::string_view> names;
    for (int s = 0; s < kSharpCount; ++s) names.insert(sharp_sample(voice, static_cast<Sharp>(s)));
    // The size alone is not enough: a single missing sharp would add the empty name and could
    // still leave nine different entries. The next check closes that gap.
    EXPECT_EQ(names.size(), 9u) << voice;
    EXPECT_FALSE(names.count("")) << voice;
  }
  // The voices without sharps, with 0 and 15 as the values just out of range. They answer with an
  // empty name.
  for (int voice : {0, 5, 7, 9, 10, 11, 12, 13, 14, 15})
    for (int s = 0; s < kSharpCount; ++s) EXPECT_EQ(sharp_sample(voice, static_cast<Sharp>(s)), "") << voice;
}

TEST(VoiceTable, StopGroups) {
  for (int voice : {1, 2, 3, 4, 9}) {
    // Kept in a local so that begin and end come from the same group.
    auto group = stop_group(voice);
    std::set<std::string_view> members(group.begin(), group.end());
    ASSERT_EQ(members.size(), 13u) << voice;
    // Thirteen different members, with each natural note found among them, means the group is
    // exactly the voice's notes and nothing else.
    for (int n = 0; n < kNoteCount; ++n)
      EXPECT_TRUE(members.count(natural_sample(voice, static_cast<Note>(n), kTouch))) << voice << ' ' << n;
  }
  // Voice 11 is the exception: its group has twelve members and leaves out akei_la, so it can't go
  // through the loop above.
  auto ake = stop_group(11);
  std::set<std::string_view> members(ake.begin(), ake.end());
  EXPECT_EQ(members.size(), 12u);
  EXPECT_FALSE(members.count("akei_la"));
  EXPECT_TRUE(members.count("akei_mi"));
  for (int voice : {0, 5, 6, 7, 8, 10, 12, 13, 14, 15}) EXPECT_TRUE(stop_group(voice).empty()) << voice;
  // No group holds a sharp.
  for (int voice = 1; voice <= kVoiceCount; ++voice)
    for (auto sample : stop_group(voice))
      for (int s = 0; s < kSharpCount; ++s)
        for (int v = 1; v <= kVoiceCount; ++v) EXPECT_NE(sample, sharp_sample(v, static_cast<Sharp>(s)));
}

// Checks the list against the lookups in both directions. A name that a lookup gives but the list
// lacks fails, and so does a listed name that no lookup reaches.
TEST(VoiceTable, AllSamplesListsEveryNameOnce) {
  auto all = all_samples();
  std::set<std::string_view> names(all.begin(), all.end());
  EXPECT_EQ(names.size(), all.size());
  EXPECT_FALSE(names.count(""));
  std::set<std::string_view> named;
  for (int voice = 1; voice <= kVoiceCount; ++voice) {
    // All paths are walked so that voices 13 and 14 bring in both of their sets.
    for (int n = 0; n < kNoteCount; ++n)
      for (NotePath path : kPaths) named.insert(natural_sample(voice, static_cast<Note>(n), path));
    // Voices without sharps answer with an empty name, which the list must not hold, so it is
    // skipped here.
    for (int s = 0; s < kSharpCount; ++s)
      if (auto sharp = sharp_sample(voice, static_cast<Sharp>(s)); !sharp.empty()) named.insert(sharp);
  }
  // The total below comes to 156 + 24 + 54 = 234. The two crosswise sets count twelve each because
  // their high La is the kanun's, already counted among the 156.
  EXPECT_EQ(names, named);
  // 12 voices of 13 notes, two 12-note sets, 54 sharps.
  EXPECT_EQ(all.size(), 12u * 13 + 2 * 12 + 54);
}

}  // namespace
