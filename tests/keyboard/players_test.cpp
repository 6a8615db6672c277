// The key-code players `cal` / `cal1` and the sharp player `cal_siyah`.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include "keyboard/keys.hpp"
#include "keyboard_fixture.hpp"

namespace {

using tb::test::PlayScreen;
using tb::test::Samples;
namespace kb = tb::keyboard;

// Presses each group of codes in one frame, releasing them the next.
void press(PlayScreen& s, std::initializer_list<int> codes) {
  // The codes all go down before the one step, so the players meet them in the same frame. By the
  // return they are up again, so whatever still rings is not a held key, and pressing the same
  // code again counts as a new press.
  for (int c : codes) s.world.input().key_down(c);
  s.frames();
  for (int c : codes) s.world.input().key_up(c);
  s.frames();
}

// One row plays `first`, then `second`, in a fresh room. For {"arkaplan_cal", 2, 96, 37, "mey_do",
// true}, voice 2 sounds mey_do for code 96, and it must still be playing after code 37; the same
// codes in arkaplan expect it cut.
struct StopCase {
  const char* room;
  int voice;
  int first, second;
  const char* first_sample;
  bool first_rings_on;  // after the second note
};
// GoogleTest prints the parameter through this operator, so a failing row shows its room, voice
// and codes instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const StopCase& c) {
  return out << c.room << " voice " << c.voice << " codes " << c.first << ", " << c.second;
}

class Stops : public ::testing::TestWithParam<StopCase> {};

TEST_P(Stops, SecondNoteCutsTheFirstOrNot) {
  const auto& c = GetParam();
  PlayScreen s;
  s.enter(c.room);
  s.voice(c.voice);
  press(s, {c.first});
  // Fatal on purpose: if the first note never sounded, the rows that expect it cut would pass for
  // the wrong reason.
  ASSERT_TRUE(s.world.playing(c.first_sample));
  press(s, {c.second});
  EXPECT_EQ(s.world.playing(c.first_sample), c.first_rings_on);
  EXPECT_EQ(s.played().size(), 2u) << "one note per code";
}

// voice x player -> whether a note is cut by the next one
INSTANTIATE_TEST_SUITE_P(
    Players, Stops,
    ::testing::Values(
        StopCase{"arkaplan_cal", 1, 96, 98, "kavakk_do", true}, StopCase{"arkaplan", 1, 96, 98, "kavakk_do", false},
        StopCase{"arkaplan_cal", 2, 96, 37, "mey_do", true}, StopCase{"arkaplan_cal", 2, 96, 38, "mey_do", false},
        StopCase{"arkaplan_cal", 2, 37, 38, "mey_re", true}, StopCase{"arkaplan", 2, 96, 37, "mey_do", false},
        StopCase{"arkaplan_cal", 3, 97, 99, "z_la", true}, StopCase{"arkaplan", 3, 97, 99, "z_la", false},
        StopCase{"arkaplan_cal", 4, 37, 104, "ney_re", true}, StopCase{"arkaplan", 4, 37, 104, "ney_re", false},
        StopCase{"arkaplan_cal", 9, 96, 37, "kelmankalindo", false},
        StopCase{"arkaplan", 9, 104, 96, "kemanincela", false},
        StopCase{"arkaplan_cal", 11, 96, 38, "ake_do", false}, StopCase{"arkaplan", 11, 103, 96, "akei_sol", false},
        StopCase{"arkaplan_cal", 11, 104, 96, "akei_la", true}, StopCase{"arkaplan", 11, 104, 96, "akei_la", true},
        StopCase{"arkaplan", 5, 96, 37, "e_do", true}, StopCase{"arkaplan", 6, 96, 37, "sazk_do", true},
        StopCase{"arkaplan", 7, 96, 37, "kanunk_do", true}, StopCase{"arkaplan", 8, 96, 37, "kem_do", true},
        StopCase{"arkaplan", 10, 96, 37, "udk_do", true}, StopCase{"arkaplan", 12, 96, 37, "mac_do", true},
        StopCase{"arkaplan", 13, 96, 37, "pi_do", true}, StopCase{"arkaplan", 14, 96, 37, "elz_do", true},
        StopCase{"arkaplan_cal", 14, 96, 37, "elz_do", true}, StopCase{"arkaplan_cal", 5, 99, 100, "ei_do", true},
        StopCase{"arkaplan_cal", 6, 96, 37, "sazk_do", true}, StopCase{"arkaplan_cal", 7, 96, 37, "kanunk_do", true},
        StopCase{"arkaplan_cal", 8, 96, 37, "kem_do", true}, StopCase{"arkaplan_cal", 10, 96, 37, "udk_do", true},
        StopCase{"arkaplan_cal", 12, 96, 37, "mac_do", true}, StopCase{"arkaplan_cal", 13, 96, 37, "pi_do", true}));

// Three notes are needed to tell "stops the previous note" from "stops low Do". Code 37 leaves
// mey_do ringing, and forget() drops the lines so far, so the stops read at the end belong to code
// 38 alone: mey_do goes, while mey_re, the note just before, rings on.
TEST(Players, VoiceTwoOnCalStopsOnlyLowDoBeforeLaterNotes) {
  PlayScreen s;
  s.enter("arkaplan_cal");
  s.voice(2);
  press(s, {96});
  press(s, {37});
  s.forget();
  press(s, {38});
  EXPECT_EQ(s.stopped(), Samples{"mey_do"});
  EXPECT_TRUE(s.world.playing("mey_re"));
  EXPECT_EQ(s.played(), Samples{"mey_mi"});
}

TEST(Players, VoiceNineStopsItsWholeGroupFirst) {
  for (const char* room : {"arkaplan", "arkaplan_cal"}) {
    PlayScreen s;
    s.enter(room);
    s.voice(9);
    // Every violin note ringing at once, and one of another voice.
    for (const auto& key : kb::kTouchKeys) s.world.sound().play(kb::natural_sample(9, key.note, kb::NotePath::touch_key), 1, false);
    s.world.sound().play("kanuni_la", 1, false);
    // The notes above were started directly on the sound system, not through a player, so this
    // press is the only thing that can stop them. The 13 stops are the voice's own samples; back()
    // then picks the last note played, whatever was traced before it.
    press(s, {100});
    EXPECT_EQ(s.stopped().size(), 13u) << room;
    EXPECT_EQ(s.played().back(), "kemanincere");
    EXPECT_TRUE(s.world.playing("kanuni_la")) << "another voice's note rings on";
  }
}

struct CodeCase {
  int voice, code;
  const char* sample;
};

// Each row gets a new screen, so played() holds that single press and nothing left from another
// row. Low and high notes have separate samples: for voice 5, code 38 gives e_mi and code 101
// gives ei_mi. Voices 13 and 14 expect kanuni_la for code 104, the sample voice 7 also sounds
// there.
TEST(Players, KeyCodeColumnSamples) {
  const CodeCase cases[] = {
      {5, 101, "ei_mi"},        {5, 38, "e_mi"},   {5, 99, "ei_do"},    {5, 100, "ei_re"},
      {5, 102, "ei_fa"},        {5, 103, "ei_sol"},      {5, 104, "ei_la"},        {9, 104, "kemanincela"}, {14, 104, "kanuni_la"}, {13, 104, "kanuni_la"},
      {13, 96, "pi_do"},        {14, 96, "elz_do"},      {13, 103, "pi_ince_sol"}, {10, 38, "ud_mi"},
      {1, 40, "kavakk_fa"},     {1, 39, "kavakk_sol"},   {12, 102, "maci_fa"},
  };
  for (const char* room : {"arkaplan", "arkaplan_cal"})
    for (const auto& c : cases) {
      PlayScreen s;
      s.enter(room);
      s.voice(c.voice);
      press(s, {c.code});
      EXPECT_EQ(s.played(), Samples{c.sample}) << room << " voice " << c.voice << " code " << c.code;
    }
}

// Being played and still ringing are checked apart. Both rooms start kavakk_do and then kavakk_si,
// but in arkaplan the second cuts the first within the same frame, so only kavakk_si is left; with
// `cal` both ring. No voice is set, so the starting voice is heard.
TEST(Players, TwoCodesInOneFrame) {
  struct Case {
    const char* room;
    Samples ringing;
  } cases[] = {{"arkaplan", {"kavakk_si"}}, {"arkaplan_cal", {"kavakk_do", "kavakk_si"}}};
  for (const auto& c : cases) {
    PlayScreen s;
    s.enter(c.room);
    s.world.input().key_down(96);
    s.world.input().key_down(98);
    s.frames();
    EXPECT_EQ(s.played(), (Samples{"kavakk_do", "kavakk_si"})) << c.room;
    Samples ringing;
    for (const char* sample : {"kavakk_do", "kavakk_si"})
      if (s.world.playing(sample)) ringing.push_back(sample);
    EXPECT_EQ(ringing, c.ringing) << c.room;
  }
}

TEST(Players, CodesOfOneFrameSoundInTheirFixedOrder) {
  PlayScreen s;
  s.enter();
  s.voice(7);
  // Pressed out of order on purpose. The notes come out as 96, 40, 101, 104, from low Do up to
  // high La, which is neither the order of pressing nor that of the code numbers, since 40 would
  // then come first.
  for (int code : {104, 101, 40, 96}) s.world.input().key_down(code);
  s.frames();
  EXPECT_EQ(s.played(), (Samples{"kanunk_do", "kanunk_fa", "kanuni_mi", "kanuni_la"}));
}

// Covers three ways in at once: a natural's code, a touched region and a sharp's code, all left
// down for 30 frames. A player that reacted to "is down" instead of "went down" would add a play
// line on every frame.
TEST(Players, HoldingAKeyOrRegionSoundsOnce) {
  PlayScreen s;
  s.enter();
  s.world.input().key_down(96);
  s.world.input().pointer_down(0, 500, 450);  // high Re region
  s.world.input().key_down(113);
  s.frames(30);
  EXPECT_EQ(s.played(), (Samples{"kavakk_do", "kavaki_re", "c_re_diyez"}));
}

TEST(Players, AnUnknownVoiceSoundsNothing) {
  PlayScreen s;
  s.enter();
  for (double voice : {0.0, 15.0, 1.5}) {
    s.voice(0);
    // Written to `nota` directly because voice() takes an int and would turn 1.5 into 1, a voice
    // that sounds. The trace is not cleared between rounds, so the one check at the end covers all
    // three values, for a natural and a sharp.
    tb::app(s.world).nota = voice;
    press(s, {96, 112});
  }
  EXPECT_TRUE(s.played().empty());
}

TEST(Players, OnePlayerOnThePlayScreenSoOneTouchOneNote) {
  PlayScreen s;
  s.enter();
  EXPECT_EQ(s.world.count("cal1") + s.world.count("cal"), 1);
  s.voice(7);
  // The trace is cleared for every key, so a second player answering the same touch would show up
  // as a second entry. The expected name uses the key_code path: a touch on a white region sounds
  // what the key's code would.
  for (const auto& key : kb::kWhiteKeys) {
    s.forget();
    s.world.input().pointer_down(0, key.left + 30, 450);
    s.frames();
    s.world.input().pointer_up(0);
    s.frames();
    EXPECT_EQ(s.played(), Samples{std::string(kb::natural_sample(7, key.note, kb::NotePath::key_code))});
  }
}

TEST(Players, TwoFingersOnTwoRegionsSoundInOneFrame) {
  PlayScreen s;
  s.enter();
  s.voice(6);
  s.world.input().pointer_down(0, 80, 450);   // low Re
  s.world.input().pointer_down(1, 300, 350);  // Sol#
  s.world.input().pointer_down(2, 560, 450);  // high Mi
  s.frames();
  // The fingers land as Re, Sol#, Mi, yet Sol# comes last: the naturals are sounded before the
  // sharps, whatever the pointer order.
  EXPECT_EQ(s.played(), (Samples{"sazk_re", "sazi_mi", "psold"}));
}

// Twenty children's fingers on the twenty keys of a classroom board in one
// frame: every key sounds and none cuts another short.
TEST(Players, TwentyFingersOnTwentyKeysAllSound) {
  PlayScreen s;
  s.enter();
  // Voice 6 suits this test because its notes are not cut by the next one and it has samples for
  // sharps; voice 7, for one, is silent on them.
  s.voice(6);
  s.frames();
  std::vector<std::pair<double, double>> touches;
  for (const auto& key : kb::kWhiteKeys) touches.emplace_back(key.left + 30, 450);
  for (const auto& key : kb::kBlackKeys) touches.emplace_back(key.left + kb::kBlackWidth / 2, 360);
  // Drops any touches past the twentieth. Were the two tables to hold fewer than twenty keys, this
  // would pad with touches at (0, 0) instead.
  touches.resize(20);
  // Strictly less, because the pointer numbers below start at 1 and so run up to 20, not 19.
  ASSERT_LT(touches.size(), static_cast<std::size_t>(tb::Input::kPointers));
  s.forget();
  int pointer = 1;
  for (auto [x, y] : touches) s.world.input().pointer_down(pointer++, x, y);
  s.frames();
  Samples played = s.played();
  EXPECT_EQ(played.size(), touches.size());
  // Sorting puts equal names side by side, so unique() returns end() only when no sample was
  // played twice.
  std::sort(played.begin(), played.end());
  EXPECT_EQ(std::unique(played.begin(), played.end()), played.end()) << "one note per key";
  s.frames(2);
  for (const auto& sample : played) EXPECT_TRUE(s.world.playing(sample)) << sample << " was cut short";
}

struct SharpCase {
  int voice, code;
  const char* sample;  // "" for silence
};

TEST(SharpPlayer, SoundsTheVoicesSharp) {
  const SharpCase cases[] = {
      {4, 112, "do_diyez"}, {8, 112, "dod"},     {6, 120, "pisold"},      {2, 113, "vre_diyez"},
      {3, 117, "gido_diyez"}, {1, 116, "c_la_diyez"}, {7, 112, ""},       {5, 120, ""},
      {9, 114, ""},         {13, 118, ""},       {14, 119, ""},           {11, 115, ""},
  };
  for (const auto& c : cases) {
    PlayScreen s;
    s.enter();
    s.voice(c.voice);
    press(s, {c.code});
    // An empty name has to become an empty list: Samples{""} would hold one entry and never match
    // silence.
    EXPECT_EQ(s.played(), c.sample[0] ? Samples{c.sample} : Samples{}) << c.voice << ' ' << c.code;
  }
}

// Sound and picture are separate: voice 7 has no sharp to play, but the touch must still create
// the pressed-key object and draw at the key's place.
TEST(SharpPlayer, SilentVoiceStillShowsTheBlackKey) {
  PlayScreen s;
  s.enter();
  s.voice(7);
  s.world.input().pointer_down(0, 60, 360);  // Do# region
  s.frames();
  EXPECT_TRUE(s.played().empty());
  EXPECT_EQ(s.world.count("o_le_siyah"), 1);
  EXPECT_EQ(s.drawn_at(50, 333).front(), "bolsuk");
}

// Code 96 in this room would lose its note to a following natural, as the StopCase row for voice 1
// shows. Two sharps in one frame must stop nothing, neither that natural nor each other.
TEST(SharpPlayer, SharpsRingTogetherAndOverNaturals) {
  PlayScreen s;
  s.enter();
  press(s, {96});
  s.world.input().key_down(117);
  s.world.input().key_down(119);
  s.frames();
  EXPECT_EQ(s.played(), (Samples{"kavakk_do", "cido_diyez", "cifa_diyez"}));
  EXPECT_TRUE(s.stopped().empty());
  EXPECT_TRUE(s.world.playing("kavakk_do"));
}

TEST(SharpPlayer, HeldSharpSoundsOnce) {
  PlayScreen s;
  s.enter();
  s.voice(2);
  s.world.input().key_down(113);
  s.frames(40);
  EXPECT_EQ(s.played(), Samples{"vre_diyez"});
}

}  // namespace
