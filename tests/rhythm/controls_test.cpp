// The tempo, intro, start and stop controls on the play screen.
#include <gtest/gtest.h>

#include "engine/number.hpp"
#include "ui/listed.hpp"
#include "rhythm_fixture.hpp"

namespace {

using tb::test::Events;
using tb::test::RhythmScreen;

enum class Control { slow, medium, fast, medium_start, intro };

const char* name(Control c) {
  switch (c) {
    case Control::slow: return "slow";
    case Control::medium: return "medium";
    case Control::fast: return "fast";
    case Control::medium_start: return "medium start";
    case Control::intro: return "intro";
  }
  return "";
}

void use(RhythmScreen& s, Control c) {
  switch (c) {
    case Control::slow: s.tap("o_eksi"); break;
    case Control::medium: s.tap("o_orta"); break;
    case Control::fast: s.tap("o_arti"); break;
    case Control::medium_start: s.medium_start(); break;
    case Control::intro: s.tap("o_intro"); break;
  }
}

// What each control plays for a rhythm: "" is silence. The medium button
// plays rhythms 7, 9 and 12 their loop after intro.
struct Row {
  double ritim;
  const char *slow, *medium, *fast, *intro;
};
const Row kRows[] = {
    {0, "", "", "", ""},
    {1, "", "play ikid_orta 1 1", "", ""},
    {3, "", "play dd_orta 1 1", "", "play dort_intro 1 0"},
    {6, "play bes_yavas 1 1", "play bes_orta 1 1", "play bes_hizli 1 1", "play uzun_hava 1 1"},
    {7, "", "play slow_orta 1 1", "", "play slow_intro 1 0"},
    {10, "play cif_yavas 1 1", "", "play cif_hizli 1 1", "play ci_intro 1 1"},
    {11, "play kk_yavas 1 1", "", "play kk_hizli 1 1", ""},
    {12, "play acik_yavas 1 1", "play acik_ortas 1 1", "play acik_hizli 1 1", "play acikli_intro 1 0"},
};

const char* expected(const Row& r, Control c) {
  switch (c) {
    case Control::slow: return r.slow;
    case Control::medium:
    case Control::medium_start: return r.medium;
    case Control::fast: return r.fast;
    case Control::intro: return r.intro;
  }
  return "";
}

TEST(RhythmControls, EachControlStopsEverythingThenPlaysItsTableEntryAndShowsPlaying) {
  for (const Row& r : kRows)
    for (Control c : {Control::slow, Control::medium, Control::fast, Control::medium_start, Control::intro}) {
      SCOPED_TRACE(std::string("ritim ") + std::to_string(r.ritim) + ", " + name(c));
      RhythmScreen s;
      s.enter();
      s.frames();
      s.world.play(s.world.sound_id("kavakk_do"), 1, false);  // a note still sounding
      s.ritim(r.ritim);
      s.forget();
      use(s, c);
      // The press stops everything, and the operation once more before it plays.
      Events want{"stopall", "stopall"};
      if (*expected(r, c)) want.push_back(expected(r, c));
      EXPECT_EQ(s.sound_events(), want);
      EXPECT_TRUE(s.slot_shows_stop());
      EXPECT_EQ(s.signal().look.tint, tb::rhythm::kPlayingTint);
      EXPECT_EQ(s.signal().look.alpha, 1);
    }
}

TEST(RhythmControls, TheChosenTempoAloneIsLitAndTheLightsRunAtItsSpeed) {
  struct Case {
    Control control;
    const char *eksi, *orta, *arti;
    double speed;
  };
  const Case cases[] = {
      {Control::slow, "eksi_yesil", "orta", "arti", 0.05},
      {Control::medium, "eksi", "orta_yesil", "arti", 0.1},
      {Control::fast, "eksi", "orta", "artiyesil", 0.4},
      {Control::medium_start, "eksi", "orta_yesil", "arti", 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(name(c.control));
    RhythmScreen s;
    s.enter();
    s.ritim(8);
    // Another tempo lit before: the new choice takes its place.
    s.tap(c.control == Control::fast ? "o_eksi" : "o_arti");
    s.frames();
    use(s, c.control);
    EXPECT_EQ(s.picture("o_eksi"), c.eksi);
    EXPECT_EQ(s.picture("o_orta"), c.orta);
    EXPECT_EQ(s.picture("o_arti"), c.arti);
    EXPECT_DOUBLE_EQ(s.one("isiklraa").look.image_speed, c.speed);
    EXPECT_DOUBLE_EQ(s.one("ektaharake").look.image_speed, c.speed);
  }
}

TEST(RhythmControls, OnlyTheMediumPressLeavesTheRhythmHintShowing) {
  for (Control c : {Control::slow, Control::medium, Control::fast, Control::medium_start}) {
    SCOPED_TRACE(name(c));
    RhythmScreen s;
    s.enter();
    s.frames();
    use(s, c);
    EXPECT_EQ(s.one("o_rit_tanit").look.alpha, c == Control::medium ? 1 : 0);
  }
}

TEST(RhythmControls, AMediumPressWithNoRhythmShowsPlayingInSilence) {
  RhythmScreen s;
  s.ritim(5);
  s.enter();  // the intro button clears the choice
  EXPECT_EQ(tb::app(s.world).ritim, 0);
  s.frames();
  s.forget();
  s.tap("o_orta");
  s.frames(30);
  EXPECT_TRUE(s.plays().empty());
  EXPECT_EQ(s.picture("o_orta"), "orta_yesil");
  EXPECT_TRUE(s.slot_shows_stop());
  EXPECT_EQ(s.signal().look.tint, tb::rhythm::kPlayingTint);
  EXPECT_EQ(s.one("o_rit_tanit").look.alpha, 1);
}

TEST(RhythmControls, TheIntroPressLightsTheIntroButtonAndTheScreen) {
  RhythmScreen s;
  s.enter();
  EXPECT_DOUBLE_EQ(s.one("o_intro").look.image_speed, 0.5);
  s.frames(5);  // at 0.5 a frame the idle look reaches frame 2.5
  s.one("isiklraa").look.image_speed = 0.2;
  s.ritim(1);  // no intro: the lit look stays, nothing is timed
  s.tap("o_intro");
  tb::Object& intro = s.one("o_intro");
  EXPECT_EQ(s.picture("o_intro"), "dus_uzun_acik");
  EXPECT_DOUBLE_EQ(intro.look.image_speed, 0.1);
  // The lit look went on from the idle look's frame, 0.1 further in the press's frame.
  EXPECT_NEAR(intro.look.image_index, 2.6, 1e-9);
  EXPECT_EQ(s.picture("ekran_stops"), "palying");
  EXPECT_DOUBLE_EQ(s.one("ektaharake").look.image_speed, 0.1);
  EXPECT_DOUBLE_EQ(s.one("isiklraa").look.image_speed, 0.2);
  EXPECT_FALSE(s.world.timer_armed(intro, 0));
  // The tempo looks are not the intro's to change.
  EXPECT_EQ(s.picture("o_orta"), "orta");
  s.frames(600);
  EXPECT_EQ(s.picture("o_intro"), "dus_uzun_acik");
}

// The intro ends exactly its length after the press: the loop after intro
// starts without stopping the clip, and the tempo looks show medium.
TEST(RhythmControls, TheIntroEndsAtExactlyItsLengthWithItsLoopAfterIntro) {
  struct Case {
    double ritim;
    int length;
    const char* after;  // "" when the clip itself sounds on
  };
  const Case cases[] = {{3, 550, "play dd_orta 1 1"},    {7, 225, "play slow_orta 1 1"},
                        {8, 370, "play wah_orta 1 1"},   {9, 415, "play ankara_orta 1 1"},
                        {12, 470, "play acik_ortas 1 1"}, {6, 370, ""},
                        {10, 415, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE("ritim " + std::to_string(c.ritim));
    RhythmScreen s;
    s.enter();
    s.ritim(c.ritim);
    s.tap("o_arti");
    s.tap("o_intro");
    s.forget();
    s.frames(c.length - 1);
    EXPECT_TRUE(s.sound_events().empty());
    EXPECT_EQ(s.picture("o_arti"), "artiyesil");
    EXPECT_EQ(s.picture("o_intro"), "dus_uzun_acik");
    s.frames();
    EXPECT_EQ(s.sound_events(), *c.after ? Events{c.after} : Events{});
    EXPECT_EQ(s.picture("o_intro"), "dus_uzun");
    EXPECT_EQ(s.picture("o_orta"), "orta_yesil");
    EXPECT_EQ(s.picture("o_arti"), "arti");
    EXPECT_EQ(s.picture("o_eksi"), "eksi");
    s.forget();
    s.frames(600);
    EXPECT_TRUE(s.sound_events().empty());
  }
}

// A pending intro end never starts a loop over a stop or a newer choice:
// every press that starts or stops a rhythm disarms it.
TEST(RhythmControls, EveryStartOrStopCancelsAPendingIntroEnd) {
  struct Case {
    const char* what;
    void (*act)(RhythmScreen&);
  };
  const Case cases[] = {
      {"stop", [](RhythmScreen& s) { s.tap("o_stping"); }},
      {"medium start", [](RhythmScreen& s) { s.medium_start(); }},
      {"slow", [](RhythmScreen& s) { s.tap("o_eksi"); }},
      {"medium", [](RhythmScreen& s) { s.tap("o_orta"); }},
      {"fast", [](RhythmScreen& s) { s.tap("o_arti"); }},
      // What an unlocked rhythm button does before it arms the medium start.
      {"rhythm choice", [](RhythmScreen& s) {
         tb::rhythm::cancel_intro(s.world);
         s.ritim(8);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RhythmScreen s;
    s.enter();
    s.ritim(3);
    s.tap("o_intro");
    s.frames(100);
    c.act(s);
    EXPECT_FALSE(s.world.timer_armed(s.one("o_intro"), 0));
    s.forget();
    s.frames(600);
    EXPECT_TRUE(s.plays().empty()) << s.plays().front();
    EXPECT_EQ(s.picture("o_intro"), "dus_uzun_acik");
  }
}

TEST(RhythmControls, AnIntroPressRearmsTheIntroOrDisarmsItForARhythmWithout) {
  RhythmScreen s;
  s.enter();
  s.ritim(3);
  s.tap("o_intro");
  s.frames(200);
  s.tap("o_intro");  // again: 550 frames from now
  s.forget();
  s.frames(549);
  EXPECT_TRUE(s.plays().empty());
  s.frames();
  EXPECT_EQ(s.plays(), Events{"play dd_orta 1 1"});

  s.tap("o_intro");
  s.frames(100);
  s.ritim(1);
  s.tap("o_intro");
  EXPECT_FALSE(s.world.timer_armed(s.one("o_intro"), 0));
  s.forget();
  s.frames(600);
  EXPECT_TRUE(s.plays().empty());
}

// ---------------------------------------------------------------- the slot

TEST(RhythmControls, TheStopPressSilencesAndShowsIdleKeepingTheRhythmAndTempo) {
  RhythmScreen s;
  s.enter();
  s.ritim(8);
  s.tap("o_orta");
  s.one("isiklraa").look.image_speed = 0.25;
  tb::Object& stop = s.one("o_stping");
  const double x = stop.x, y = stop.y;
  s.forget();
  s.tap("o_stping");
  EXPECT_EQ(s.sound_events(), Events{"stopall"});
  EXPECT_TRUE(s.slot_shows_start());
  EXPECT_EQ(s.signal().look.tint, tb::rhythm::kIdleTint);
  EXPECT_EQ(s.signal().look.alpha, 1);
  EXPECT_DOUBLE_EQ(s.one("ektaharake").look.image_speed, 0);
  EXPECT_DOUBLE_EQ(s.one("isiklraa").look.image_speed, 0.25);
  tb::Object& ring = s.one("o_halka_kaybol");
  EXPECT_DOUBLE_EQ(ring.x, x - 5);
  EXPECT_DOUBLE_EQ(ring.y, y - 15);
  EXPECT_EQ(tb::app(s.world).ritim, 8);
  EXPECT_EQ(s.picture("o_orta"), "orta_yesil");

  // The next press plays the same rhythm again, at its own tempo.
  s.frames();
  s.forget();
  s.tap("o_arti");
  EXPECT_EQ(s.plays(), Events{"play wah_hizli 1 1"});
  EXPECT_TRUE(s.slot_shows_stop());
}

TEST(RhythmControls, TheStopPressClearsTheRhythmChoiceEffects) {
  RhythmScreen s = RhythmScreen::with_theme(2);
  // Stand-ins for the rhythm buttons, their pictures and their effects.
  s.world.sprites().add({"secili", 60, 60, 30, 30, 1, {}, {}, {}});
  for (const char* name : {"duss", "dv2", "dv3", "dv4"}) s.world.sprites().add({name, 60, 60, 30, 30, 1, {}, {}, {}});
  for (const char* r : {"r2", "r9"}) {
    s.world.define(tb::ui::element(s.world, r, "secili"));
    tb::rhythm::add_rhythm_button(s.world, s.world.kind_id(r));
  }
  s.enter();
  s.world.create("r2", 100, 60);
  s.world.create("r9", 160, 60);
  tb::Object& ring = s.world.create("o_halka", 100, 60);
  ring.look.alpha = 1;
  for (int i = 0; i < 3; ++i) s.world.create("mavi_top", 100, 60);
  s.world.create("ritim_isik", 100, 60);
  s.ritim(2);
  s.tap("o_orta");
  s.tap("o_stping");
  EXPECT_EQ(s.picture("r2"), "dv2");
  EXPECT_EQ(s.picture("r9"), "dv2");
  EXPECT_EQ(ring.look.alpha, 0);
  EXPECT_EQ(s.world.count("mavi_top"), 0);
  EXPECT_EQ(s.world.count("ritim_isik"), 0);
}

// The swap to stop runs no creation action: the stop button animates at
// speed 1 in its themed look. The stop press swaps back with the start
// button's creation action, which reads the theme again.
TEST(RhythmControls, TheSlotSwapsWithoutCreationToStopAndWithCreationBack) {
  RhythmScreen s = RhythmScreen::with_theme(3);
  s.enter();
  EXPECT_EQ(s.picture("o_starting"), "playv3");
  tb::Object& slot = s.one("o_starting");
  const double x = slot.x, y = slot.y;
  tb::app(s.world).temas = 2;  // shown by the stop button, then read again from the file
  s.tap("o_orta");
  tb::Object& stop = s.one("o_stping");
  EXPECT_EQ(&stop, &slot);
  EXPECT_EQ(s.picture("o_stping"), "stopv2");
  EXPECT_DOUBLE_EQ(stop.look.image_speed, 1);
  EXPECT_EQ(stop.x, x);
  EXPECT_EQ(stop.y, y);
  s.frames();
  s.tap("o_stping");
  EXPECT_EQ(s.picture("o_starting"), "playv3");
  EXPECT_EQ(tb::app(s.world).temas, 3);
  EXPECT_EQ(s.world.first("o_starting"), &slot);
}

TEST(RhythmControls, WithNoThemeTheSlotKeepsItsDefaultLooks) {
  RhythmScreen s;
  s.enter();
  EXPECT_EQ(s.picture("o_starting"), "playv0");
  s.tap("o_arti");
  EXPECT_EQ(s.picture("o_stping"), "stopv0");
  s.frames();
  s.tap("o_stping");
  EXPECT_EQ(s.picture("o_starting"), "playv0");
}

// While a guessing turn holds the start button deactivated, a tempo press
// still plays, and the slot stays empty until the button comes back.
TEST(RhythmControls, ADeactivatedStartButtonStaysOutOfTheSlotWhileATempoPlays) {
  RhythmScreen s;
  s.enter();
  s.ritim(2);
  s.world.deactivate_every("o_starting");
  s.forget();
  s.tap("o_orta");
  EXPECT_EQ(s.plays(), Events{"play davul_orta 1 1"});
  EXPECT_EQ(s.world.count("o_stping"), 0);
  s.world.activate_every("o_starting");
  s.frames();
  EXPECT_TRUE(s.slot_shows_start());
  EXPECT_TRUE(s.world.playing("davul_orta"));
}

// The start press hands the slot to the guessing turn: the start button
// leaves it, only the turn's prompt sounds, and no rhythm starts or stops.
TEST(RhythmControls, TheStartPressChangesNothingInTheRhythmSection) {
  RhythmScreen s;
  s.enter();
  s.ritim(4);
  s.frames();
  s.forget();
  s.tap("o_starting");
  s.frames(10);
  const Events events = s.sound_events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].rfind("play tahmin_", 0), 0u) << events[0];
  EXPECT_EQ(s.world.count("o_starting"), 0);
  EXPECT_EQ(s.world.count("o_stping"), 0);
  EXPECT_EQ(s.signal().look.tint, tb::rhythm::kIdleTint);
}

// A stop button the layout places runs its creation action and animates at
// 0.3 whatever its theme; its look is set in every frame without restarting
// it, and a theme change swaps the picture on the same frame.
TEST(RhythmControls, AStopButtonPlacedByTheLayoutAdvancesAtPointThree) {
  for (double theme : {0.0, 1.0, 2.0, 3.0, 4.0, 7.0}) {
    SCOPED_TRACE("temas " + std::to_string(theme));
    RhythmScreen s;
    s.world.define_room({"slot", {{"o_stping", 748, 128}}});
    s.enter("slot");
    tb::app(s.world).temas = theme;
    tb::Object& stop = s.one("o_stping");
    const double frames = stop.look.sprite->frames;
    ASSERT_GT(frames, 1);
    for (int f = 1; f <= 50; ++f) {
      s.frames();
      ASSERT_NEAR(stop.look.image_index, std::fmod(0.3 * f, frames), 1e-6) << "frame " << f;
      ASSERT_DOUBLE_EQ(stop.look.image_speed, 0.3);
    }
    const char* want = theme == 1 ? "stoping" : theme == 2 ? "stopv2" : theme == 3 ? "stopv3" : theme == 4 ? "stopv4" : "stopv0";
    EXPECT_EQ(s.picture("o_stping"), want);
    tb::app(s.world).temas = theme == 2 ? 3 : 2;
    const double at = stop.look.image_index;
    s.frames();
    EXPECT_EQ(s.picture("o_stping"), theme == 2 ? "stopv3" : "stopv2");
    EXPECT_NEAR(stop.look.image_index, std::fmod(at + 0.3, frames), 1e-6);
  }
}

}  // namespace
