// The touch note keys and their letter keys on the play screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "keyboard/keys.hpp"
#include "keyboard_fixture.hpp"

namespace {

using tb::test::PlayScreen;
using tb::test::Samples;

// Each test starts on a newly entered play screen. The helpers press and release in two frames,
// which is shorter than the time a key keeps its pressed look, so a key still looks pressed when
// they return.
struct TouchKeys : ::testing::Test {
  PlayScreen screen;
  void SetUp() override { screen.enter(); }
  // Touches the key object of this kind at its own touch point, not at a point in a key region, so
  // it exercises the touch column of samples.
  void tap(const char* kind, int pointer = 0) {
    screen.touch_down(pointer, kind);
    screen.frames();
    screen.world.input().pointer_up(pointer);
    screen.frames();
  }
  // The same two-frame press through the computer keyboard, given as a key code.
  void letter(int code) {
    screen.world.input().key_down(code);
    screen.frames();
    screen.world.input().key_up(code);
    screen.frames();
  }
};

// No voice is chosen here, so the note heard comes from the one the screen sets itself.
TEST_F(TouchKeys, ThePlayScreenStartsInVoiceOne) {
  EXPECT_EQ(tb::app(screen.world).nota, 1);
  tap("kalindo");
  EXPECT_EQ(screen.played(), Samples{"kavakk_do"});
}

// The same two touches in voices 1 and 7: the first voice lets one note ring at a time, the second
// lets both ring.
TEST_F(TouchKeys, MonophonicVoicesCutTheLastNoteOthersOverlap) {
  tap("kalindo");
  tap("kalinre");
  EXPECT_FALSE(screen.world.playing("kavakk_do"));
  EXPECT_TRUE(screen.world.playing("kavakk_re"));

  screen.voice(7);
  tap("kalindo");
  tap("kalinre");
  EXPECT_TRUE(screen.world.playing("kanunk_do"));
  EXPECT_TRUE(screen.world.playing("kanunk_re"));
}

// What a touch cuts depends on the key touched and not on the voice now selected. The voice 9 note
// therefore survives the change to voice 5 and the high La touch, and ends at the next touch on
// high Do.
TEST_F(TouchKeys, AVoiceNineNoteIsCutAfterAVoiceChangeExceptByHighLa) {
  screen.voice(9);
  tap("kalinmi");
  // Without a ringing note here, its absence further down would prove nothing.
  ASSERT_TRUE(screen.world.playing("kemankalinmi"));
  screen.voice(5);
  tap("incela");
  EXPECT_TRUE(screen.world.playing("kemankalinmi"));
  tap("incedo");
  EXPECT_FALSE(screen.world.playing("kemankalinmi"));
  EXPECT_TRUE(screen.world.playing("ei_do"));
  EXPECT_TRUE(screen.world.playing("ei_la"));  // voice 5 is not in the touch stop list
}

// Touch and letter sound the same sample of the touch column, every voice.
// Which ringing notes a touch or letter cuts: the groups of voices 9, 1, 4, 2
// and 3 whatever voice is selected (the high La touch spares voice 9), and
// nothing of the voices without a touch stop.
TEST_F(TouchKeys, WhatEachInputCutsOfEveryVoicesRingingNote) {
  namespace kb = tb::keyboard;
  // An input and the voices whose ringing notes it must cut; a voice missing from the set must
  // ring on.
  struct Input {
    const char* name;
    std::function<void(TouchKeys&)> act;
    std::set<int> cuts;
  };
  // Letter Y and the touch on incela sound the same high La but differ in what they cut: the
  // letter includes voice 9, the touch does not.
  const Input inputs[] = {
      {"touch on low Re", [](TouchKeys& t) { t.tap("kalinre"); }, {1, 2, 3, 4, 9}},
      {"letter S", [](TouchKeys& t) { t.letter('S'); }, {1, 2, 3, 4, 9}},
      {"touch on high La", [](TouchKeys& t) { t.tap("incela"); }, {1, 2, 3, 4}},
      {"letter Y", [](TouchKeys& t) { t.letter('Y'); }, {1, 2, 3, 4, 9}},
  };
  for (const auto& input : inputs) {
    // Drops what the previous input left ringing, so each input starts from the same set of notes.
    screen.world.stop_all();
    // Low Do rings in each voice, and none of the inputs sounds low Do, so a note found ringing
    // afterwards was spared and not started again.
    for (int voice = 1; voice <= kb::kVoiceCount; ++voice)
      screen.world.sound().play(kb::natural_sample(voice, kb::Note::do_, kb::NotePath::touch_key), 1, false);
    screen.voice(7);  // a voice of its own that no input here cuts
    input.act(*this);
    for (int voice = 1; voice <= kb::kVoiceCount; ++voice) {
      const auto sample = kb::natural_sample(voice, kb::Note::do_, kb::NotePath::touch_key);
      EXPECT_EQ(screen.world.playing(sample), !input.cuts.count(voice))
          << input.name << " and a ringing " << sample;
    }
  }
}

// Touches and letters both read the touch column, unlike key codes and regions, which read the
// key-code column. The two columns differ in places, so a change to one must not be assumed to
// hold for the other.
TEST_F(TouchKeys, TouchAndLetterOfEveryKeyInEveryVoice) {
  for (int voice = 1; voice <= 14; ++voice) {
    screen.voice(voice);
    for (const auto& key : tb::keyboard::kTouchKeys) {
      const std::string want(tb::keyboard::natural_sample(voice, key.note, tb::keyboard::NotePath::touch_key));
      // Clearing before each input makes the comparison exact: one sample, with nothing from the
      // input before.
      screen.forget();
      // The temporary string supplies the terminated text that tap needs, and it lives until the
      // call returns.
      tap(std::string(key.kind).c_str());
      EXPECT_EQ(screen.played(), Samples{want}) << key.kind << " touched in voice " << voice;
      screen.forget();
      letter(key.letter);
      EXPECT_EQ(screen.played(), Samples{want}) << key.kind << " letter in voice " << voice;
    }
  }
}

// The names are spelled out instead of read from natural_sample, so a wrong entry in the sample
// table shows here though the test above would agree with it. Voices 7, 13 and 14 share kanuni_la.
TEST_F(TouchKeys, HighLaTouchSoundsTheVoicesHighLa) {
  const char* want[] = {"kavaki_la", "meyi_la", "zi_la",  "neyi_la", "ei_la",   "sazi_la",   "kanuni_la",
                        "kemi_la",   "kemanincela", "udi_la", "akei_la", "maci_la", "kanuni_la", "kanuni_la"};
  for (int voice = 1; voice <= 14; ++voice) {
    screen.voice(voice);
    screen.forget();
    tap("incela");
    // Voices count from 1 and the array from 0.
    EXPECT_EQ(screen.played(), Samples{want[voice - 1]}) << voice;
  }
}

// Voice 13 sounds elz_do for low Do by touch and by letter, although code 96 gives pi_do. In voice
// 5, high Mi and high La keep separate samples.
TEST_F(TouchKeys, SpecialCasesOfTheCrosswiseAndMendedVoices) {
  screen.voice(13);
  tap("kalindo");
  letter('A');
  EXPECT_EQ(screen.played(), (Samples{"elz_do", "elz_do"}));
  screen.forget();
  screen.voice(5);
  tap("incemi");
  letter('Y');
  EXPECT_EQ(screen.played(), (Samples{"ei_mi", "ei_la"}));
}

// The ten frames count from the release and not from the press, so a hold of 100 frames does not
// use them up. Frames 1 to 9 after the release still show tee_kara and the tenth shows tee.
TEST_F(TouchKeys, HeldTouchKeepsThePressedLookUntilTenFramesAfterRelease) {
  screen.touch_down(0, "kalinla");
  for (int f = 0; f < 100; ++f) {
    screen.frames();
    ASSERT_EQ(screen.picture("kalinla"), "tee_kara") << "held frame " << f;
  }
  EXPECT_EQ(screen.played(), Samples{"kavakk_la"});  // once, however long the hold
  screen.world.input().pointer_up(0);
  for (int f = 1; f < 10; ++f) {
    screen.frames();
    ASSERT_EQ(screen.picture("kalinla"), "tee_kara") << f << " frames after release";
  }
  screen.frames();
  EXPECT_EQ(screen.picture("kalinla"), "tee");
}

// The letter follows the same timing as a finger: one note for the hold, nine more frames of the
// pressed look, and rest at the tenth.
TEST_F(TouchKeys, HeldLetterSoundsOnceAndShowsPressedUntilTenFramesAfter) {
  screen.voice(13);
  screen.world.input().key_down('A');
  for (int f = 0; f < 30; ++f) {
    screen.frames();
    ASSERT_EQ(screen.picture("kalindo"), "le_kara");
  }
  EXPECT_EQ(screen.played(), Samples{"elz_do"});
  screen.world.input().key_up('A');
  screen.frames(9);
  EXPECT_EQ(screen.picture("kalindo"), "le_kara");
  screen.frames();
  EXPECT_EQ(screen.picture("kalindo"), "lee");
}

// For each key the looks come from its own table entry, so a shape with the wrong pair of pictures
// is found. High La shows its pressed look here, since the sparkle belongs to touches.
TEST_F(TouchKeys, EveryShapeReturnsToItsRestLook) {
  for (const auto& key : tb::keyboard::kTouchKeys) {
    const std::string kind(key.kind);
    EXPECT_EQ(screen.picture(kind.c_str()), key.rest) << kind << " before any press";
    letter(key.letter);
    EXPECT_EQ(screen.picture(kind.c_str()), key.pressed) << kind;
    // The release frame inside letter is the first of the ten, so this reaches the eleventh and
    // the key is surely at rest.
    screen.frames(10);
    EXPECT_EQ(screen.picture(kind.c_str()), key.rest) << kind;
  }
}

// The note needs a finger that comes down on the key, while the pressed look needs just a finger
// over it.
TEST_F(TouchKeys, ASlideSoundsOnlyTheFirstKeyButLightsTheSecond) {
  screen.touch_down(0, "kalindo");
  screen.frames();
  const tb::Point re = screen.world.touch_point(screen.one("kalinre"));
  screen.world.input().pointer_move(0, re.x, re.y);
  screen.frames();
  EXPECT_EQ(screen.played(), Samples{"kavakk_do"});
  EXPECT_EQ(screen.picture("kalinre"), "tee_kara");
  // Low Do still looks pressed because the finger left it less than ten frames ago.
  EXPECT_EQ(screen.picture("kalindo"), "le_kara");
}

// Frames 1 and 2 of the touch show the sparkle and frame 3 shows the rest look, with the finger
// still down. Unlike the pressed look of the other keys, this does not depend on the release.
TEST_F(TouchKeys, HighLaTouchShowsASparkleForTwoFramesHoweverLongTheTouch) {
  screen.voice(9);
  // Leaves a voice 9 note ringing for the check that high La spares it.
  tap("kalinsol");
  screen.voice(2);
  screen.forget();
  screen.touch_down(0, "incela");
  screen.frames();
  EXPECT_EQ(screen.played(), Samples{"meyi_la"});
  EXPECT_TRUE(screen.world.playing("kelamkalinsol"));  // its touch leaves voice 9 ringing
  const std::string sparkle = screen.picture("incela");
  EXPECT_NE(std::find(tb::keyboard::kWhiteGlows.begin(), tb::keyboard::kWhiteGlows.end(), sparkle),
            tb::keyboard::kWhiteGlows.end())
      << sparkle;
  screen.frames();
  // The same picture as in the frame before: it is picked once per touch, not once per frame.
  EXPECT_EQ(screen.picture("incela"), sparkle);
  screen.frames();
  EXPECT_EQ(screen.picture("incela"), "tee");
  screen.frames(20);
  EXPECT_EQ(screen.picture("incela"), "tee");  // still touched
}

// The sparkle is read in the first frame of each touch. The two frames after the release end it,
// so the next round begins with a new touch and a new pick.
TEST_F(TouchKeys, HighLaSparklesAreAllPicked) {
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    screen.touch_down(0, "incela");
    screen.frames();
    seen.insert(screen.picture("incela"));
    screen.world.input().pointer_up(0);
    screen.frames(2);
  }
  EXPECT_EQ(seen.size(), 3u);
}

// One keyboard: every point of a white key's picture or a black key answers
// exactly one touch target (a touch key or a key region), and no point off the
// keys answers any, so every visible part of a key sounds and none twice.
TEST_F(TouchKeys, EveryPointOfTheKeyboardReachesExactlyOneKey) {
  const auto& keys = tb::keyboard::kTouchKeys;
  std::vector<tb::Rect> pictures;
  // Kept in the order of the key table, so index i means the same key in both lists.
  for (const auto& key : keys) pictures.push_back(screen.world.hit_area(screen.one(std::string(key.kind).c_str())));
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(pictures[i].l, tb::keyboard::touch_key_left(i)) << keys[i].kind;
    EXPECT_EQ(pictures[i].t, tb::keyboard::kWhiteImageTop) << keys[i].kind;
    EXPECT_EQ(pictures[i].b, 480) << keys[i].kind << " reaches the screen's bottom";
  }
  EXPECT_LE(pictures.back().r, 800);
  // Sampling at pixel centres avoids edges shared by neighbouring areas. The grid is 180 rows of
  // 800 points and starts above the keys, so stray targets there are found too.
  for (double y = 300.5; y < 480; y += 1)
    for (double x = 0.5; x < 800; x += 1) {
      // Counts both kinds of target, since a touch key and a key region at one point would each
      // sound a note.
      int targets = 0;
      std::string what;
      // The press area is asked here and not the picture, because the two differ: where a region
      // covers part of a white key's picture, the touch key has to leave that point to it.
      for (std::size_t i = 0; i < keys.size(); ++i)
        if (screen.world.hits(screen.one(std::string(keys[i].kind).c_str()), x, y)) ++targets, what += keys[i].kind;
      // Black keys have no touch key, so their rectangles are added to the white pictures to know
      // where a target is due.
      bool on_black = false;
      for (const auto& region : screen.world.input().regions())
        if (region.area.contains(x, y)) ++targets, what += " code " + std::to_string(region.code);
      for (const auto& key : tb::keyboard::kBlackKeys)
        on_black = on_black || tb::Rect{key.left, tb::keyboard::kBlackTop, key.left + tb::keyboard::kBlackWidth,
                                        tb::keyboard::kBlackTop + tb::keyboard::kBlackHeight}
                                   .contains(x, y);
      // Being on a key requires one target even where no region lies, such as around (160, 360)
      // above low Mi; there the touch key has to answer.
      const bool on_key = on_black || std::any_of(pictures.begin(), pictures.end(),
                                                  [&](const tb::Rect& r) { return r.contains(x, y); });
      // Stops at the first bad point, as one misplaced edge would otherwise report a whole strip
      // of them. The message lists the targets found there.
      ASSERT_EQ(targets, on_key ? 1 : 0) << x << ", " << y << ": " << what;
    }
}

// Touched anywhere, by its own press area or through its region's code, a
// white key looks pressed; the note sounds once either way.
TEST_F(TouchKeys, AKeyLooksPressedWhereverItIsTouched) {
  // A key, the look it must have while touched, the point touched and the one sample due. The two
  // points on kalinre are answered by different targets and must give the same result.
  struct Case {
    const char* kind;
    const char* pressed;
    double x, y;
    const char* sample;
  } cases[] = {
      {"kalinre", "tee_kara", 100, 380, "kavakk_re"},  // its narrow top, between Do# and Re#
      {"kalinre", "tee_kara", 100, 450, "kavakk_re"},  // its region's part
      {"kalindo", "le_kara", 30, 360, "kavakk_do"},
      {"incesol", "tee_kara", 700, 470, "kavaki_sol"},
      {"incela", "tee", 780, 360, "kavaki_la"},  // its whole key; a touch sparkles instead
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // The case before ends without running a frame after its release, so these frames let the
    // release take effect and its ten frames of pressed look run out.
    screen.frames(20);
    screen.forget();
    screen.world.input().pointer_down(0, c.x, c.y);
    // Three frames outlast the two-frame sparkle, so incela is back at tee, and they would also
    // expose a note that repeats while held.
    screen.frames(3);
    EXPECT_EQ(screen.played(), Samples{c.sample}) << c.x << ", " << c.y;
    EXPECT_EQ(screen.picture(c.kind), c.pressed) << c.x << ", " << c.y;
    screen.world.input().pointer_up(0);
  }
}

// Voice 7 does not cut its notes, and two touch keys pressed by separate pointers both sound in
// the same frame.
TEST_F(TouchKeys, TwoFingersOnTwoKeysSoundTwoNotesInOneFrame) {
  screen.voice(7);
  screen.touch_down(0, "kalindo");
  screen.touch_down(1, "incesol");
  screen.frames();
  EXPECT_EQ(screen.played(), (Samples{"kanunk_do", "kanuni_sol"}));
}

}  // namespace
