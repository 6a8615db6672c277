// The voice buttons s1 to s14 and the first voice of every entry, and the
// locked buttons of both selector families with the unlock offer they open.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/number.hpp"
#include "play/dressing.hpp"
#include "play/voice_buttons.hpp"
#include "tests/rhythm/selector_fixture.hpp"

namespace {

using tb::test::Events;
using tb::test::RhythmScreen;
using Files = std::vector<std::pair<std::string, std::string>>;

std::string voice(int n) { return "s" + std::to_string(n); }

// Fourteen entries in button order, s1 first, so a whole family compares with one expected list
// and a failure shows each button that differs.
std::vector<std::string> looks(RhythmScreen& s) { return tb::test::family_looks(s, "s", 14); }

// `except` is keyed by button number, counted from 1: all_but("duss", {{7, "aacikdus"}}) stands
// for s7 lit and the other thirteen in "duss".
std::vector<std::string> all_but(const std::string& rest, std::map<int, std::string> except) {
  return tb::test::all_but(14, rest, std::move(except));
}

// The play screen one frame after entering it, with a stored theme.
struct Entered : RhythmScreen {
  // The theme goes in through the stored file and not through app state, so it is in place before
  // enter() runs. The one frame after it lets the entry settle before a test presses anything.
  explicit Entered(int temas) : RhythmScreen(Files{{"tema.ini", "[Score]\nScore2=" + std::to_string(temas) + "\n"}}) {
    enter();
    frames();
  }
};

struct LookCase {
  int temas;
  int press;  // 0: none, the looks of the entry
  std::vector<std::string> want;
  const char* screen;  // the instrument picture's look after it
};

TEST(VoiceButtons, APressLeavesTheLooksOfItsFamilyAndThemeOnEveryButtonAndTheScreen) {
  // Theme 2 at entry gives three groups: s1 in the theme's open look, s2 to s8 in "dv2", and s9 to
  // s14 still in plain "duss".
  const std::map<int, std::string> dv2{{2, "dv2"}, {3, "dv2"}, {4, "dv2"}, {5, "dv2"},
                                       {6, "dv2"}, {7, "dv2"}, {8, "dv2"}};
  auto entry2 = dv2;
  entry2[1] = "dusst2_acik";
  const LookCase cases[] = {
      {1, 0, all_but("duss", {{1, "aacikdus"}}), "ekran"},
      {2, 0, all_but("duss", entry2), "ekran"},
      // A themed press gives every other button the theme's look, s9 to s14 included.
      {4, 3, all_but("dv4", {{3, "dusst4_acik"}}), "ekran"},
      {1, 7, all_but("duss", {{7, "aacikdus"}}), "ekran"},
      // A plain one gives them all the theme-1 looks and the screen its instrument.
      {3, 12, all_but("duss", {{12, "aacikdus"}}), "macuno"},
      {2, 9, all_but("duss", {{9, "aacikdus"}}), "kemano"},
      {4, 14, all_but("duss", {{14, "aacikdus"}}), "ele_saz"},
  };
  // Each case builds its own screen, so the looks one press leaves cannot pass for the result of
  // the next.
  for (const LookCase& c : cases) {
    SCOPED_TRACE("temas " + std::to_string(c.temas) + ", press s" + std::to_string(c.press));
    Entered s(c.temas);
    if (c.press) s.tap(voice(c.press));
    EXPECT_EQ(looks(s), c.want);
    EXPECT_EQ(s.picture("ekran"), c.screen);
    // The voice number and the hidden o_ses_tanit belong to a press, so the entry rows, with press
    // 0, skip them.
    if (c.press) {
      EXPECT_DOUBLE_EQ(tb::app(s.world).nota, c.press);
      EXPECT_DOUBLE_EQ(s.one("o_ses_tanit").look.alpha, 0);
    }
  }
}

TEST(VoiceButtons, EveryEntryStartsInVoiceOneWithOneGlowAndABurstOnS1) {
  for (int temas : {0, 1, 3}) {
    SCOPED_TRACE(temas);
    RhythmScreen s = RhythmScreen::with_theme(temas);
    // Set before enter(), so the 1 expected below has to come from the entry itself and not from a
    // default.
    tb::app(s.world).nota = 9;  // what a previous visit left
    s.enter();
    EXPECT_DOUBLE_EQ(tb::app(s.world).nota, 1) << "s14's creation does not decide the voice";
    EXPECT_EQ(s.world.count("sayi_isik"), 1);
    EXPECT_DOUBLE_EQ(s.one("sayi_isik").x, s.one("s1").x);
    EXPECT_DOUBLE_EQ(s.one("sayi_isik").y, s.one("s1").y);
    EXPECT_EQ(s.world.count("mavi_top1"), 15);
    EXPECT_EQ(s.world.count("ilk_acilis_ses_sec"), 0) << "it goes once it has chosen";
    s.frames(12);
    EXPECT_DOUBLE_EQ(s.one("sayi_isik").look.alpha, 1) << "faded in over 12 frames";
  }
}

TEST(VoiceButtons, NotesStartedAfterAPressUseTheNewVoice) {
  Entered s(1);
  s.tap("s2");
  s.frames();
  // Clears the trace, so played() below holds only what the key press starts.
  s.forget();
  s.tap("incedo");
  EXPECT_EQ(s.played(), (std::vector<std::string>{"meyi_do"}));
}

TEST(VoiceButtons, ThirteenAndFourteenLeaveTheBurstWhereTheOthersReplaceIt) {
  Entered s(1);
  s.tap("s12");
  // The ids matter here, not the count: there are 15 objects whether a burst was kept or replaced,
  // and only their identity tells the two apart.
  const auto after_12 = tb::test::ids(s, "mavi_top1");
  ASSERT_EQ(after_12.size(), 15u);
  s.tap("s13");
  EXPECT_EQ(tb::test::ids(s, "mavi_top1"), after_12) << "s13 keeps the burst round s12";
  EXPECT_EQ(s.picture("s12"), "duss");
  EXPECT_EQ(s.picture("ekran"), "ele_saz");
  EXPECT_EQ(s.world.count("sayi_isik"), 1);
  EXPECT_DOUBLE_EQ(s.one("sayi_isik").x, s.one("s13").x);
  s.tap("s10");
  const auto after_10 = tb::test::ids(s, "mavi_top1");
  EXPECT_EQ(after_10.size(), 15u);
  // Not one id of the old burst may survive; a shared id would mean the s10 press kept part of it.
  for (auto id : after_10) EXPECT_FALSE(after_12.count(id));
}

TEST(VoiceButtons, AVoicePressNeitherStopsNorStartsASound) {
  Entered s(1);
  // Starts a drum loop first, so there is a sound the voice presses could wrongly stop.
  s.tap("r2");
  s.frames();
  s.forget();
  for (const char* v : {"s3", "s11", "s14"}) s.tap(v);
  EXPECT_EQ(s.sound_events(), Events{});
  EXPECT_TRUE(s.world.playing("davul_orta"));
}

// A child's finger needs 44 by 44 at 800 x 480; the banner strip covers what
// stands under it, and the keyboard starts below the buttons.
TEST(SelectorLayout, ButtonsAreBigEnoughOnScreenClearOfTheKeysAndEachOtherAndNothingIsUnderTheBanner) {
  Entered s(1);
  const double banner_w = s.world.ad_service().banner_width(), banner_h = s.world.ad_service().banner_height();
  // The strip is centred on x = 400, the middle of the 800 wide screen, and starts at the top
  // edge.
  const tb::Rect banner{400 - banner_w / 2, 0, 400 + banner_w / 2, banner_h};
  const tb::Rect keys = s.world.hit_area(s.one("tus_yatagi"));
  std::vector<std::pair<std::string, tb::Rect>> buttons;
  for (int n = 1; n <= 15; ++n) buttons.push_back({"r" + std::to_string(n), {}});
  for (int n = 1; n <= 14; ++n) buttons.push_back({voice(n), {}});
  // Taken by reference: this pass fills in the hit areas that both overlap checks below read, so
  // it has to come before them.
  for (auto& [kind, area] : buttons) {
    SCOPED_TRACE(kind);
    area = s.world.hit_area(s.one(kind.c_str()));
    EXPECT_GE(area.r - area.l, 44);
    EXPECT_GE(area.b - area.t, 44);
    EXPECT_TRUE(area.l >= 0 && area.t >= 0 && area.r <= 800 && area.b <= 480);
    EXPECT_FALSE(area.overlaps(banner));
    EXPECT_LE(area.b, keys.t);
  }
  // j starts after i, so each pair is compared once and no button with itself: 29 buttons give 406
  // pairs.
  for (std::size_t i = 0; i < buttons.size(); ++i)
    for (std::size_t j = i + 1; j < buttons.size(); ++j)
      EXPECT_FALSE(buttons[i].second.overlaps(buttons[j].second)) << buttons[i].first << " " << buttons[j].first;
  // Nothing the screen shows at entry stands under the banner strip but the
  // full-screen theme layers behind everything.
  for (const auto& o : s.world.objects()) {
    // Removed, fully transparent and invisible objects draw nothing, so they may lie under the
    // strip.
    if (o->removed || o->look.alpha <= 0 || !s.world.kind_of(*o).visible) continue;
    if (s.world.is(*o, tb::play::kBackground) || s.world.is(*o, tb::play::kFrontLayer)) continue;
    EXPECT_FALSE(s.world.hit_area(*o).overlaps(banner)) << s.world.kind_of(*o).name;
  }
  // Nor do the buttons share a touch with the screen's other controls.
  for (const auto& o : s.world.objects()) {
    const tb::Kind& k = s.world.kind_of(*o);
    const bool selector = std::any_of(buttons.begin(), buttons.end(), [&](const auto& b) { return b.first == k.name; });
    // Selectors were compared with each other above, and a kind without a press action cannot take
    // a touch from a button.
    if (o->removed || selector || !k.press) continue;
    for (const auto& [kind, area] : buttons) EXPECT_FALSE(area.overlaps(s.world.hit_area(*o))) << kind << " " << k.name;
  }
}

// ---- locked buttons and the offer

struct LockedCase {
  // One locked button with the accept button its offer brings, the padlock drawn for it, and the
  // file that must exist once it is unlocked.
  const char* button;
  const char* accept;
  const char* padlock;
  const char* file;
};
const LockedCase kLocked[] = {
    {"r5", "o_mavi_evet_cikcik_ritim", "o_asma_cikcik", "cikcikim.ini"},
    {"r6", "o_mavi_evet_yanki_ritim", "o_asma_yanki", "yankim.ini"},
    {"s6", "o_mavi_evet_piano_ses", "o_asma_piano", "pianom.ini"},
    {"s8", "o_mavi_evet_kristal_ses", "o_asma_kristal", "kristal.ini"},
};

TEST(LockedSelectors, ALockedPressOpensTheOfferAndLeavesTheRhythmAndTheVoice) {
  for (const LockedCase& c : kLocked) {
    SCOPED_TRACE(c.button);
    Entered s(2);
    // Picks voice 4 and rhythm 2 first, so a locked press that changed either one, or reset it to
    // the entry's values, would show.
    s.tap("s4");
    s.tap("r2");
    s.frames();
    s.forget();
    const std::string r2_look = s.picture("r2");
    s.tap(c.button);
    EXPECT_EQ(s.sound_events(), Events{}) << "nothing stops";
    EXPECT_TRUE(s.world.playing("davul_orta"));
    EXPECT_DOUBLE_EQ(tb::app(s.world).ritim, 2);
    EXPECT_DOUBLE_EQ(tb::app(s.world).nota, 4);
    EXPECT_EQ(s.picture("r2"), r2_look);
    EXPECT_EQ(s.picture(c.button), "dv2");
    EXPECT_DOUBLE_EQ(s.one("sayi_isik").x, s.one("s4").x);
    EXPECT_EQ(s.world.count("o_kus_bantli"), 1);
    // Stops one frame short and then steps once, which pins the accept button to frame 65 exactly
    // and not merely by then.
    s.frames(64);
    EXPECT_EQ(s.world.count(c.accept), 0);
    s.frames();
    EXPECT_EQ(s.world.count(c.accept), 1) << "65 frames after the press";
    EXPECT_EQ(s.world.count(c.padlock), 1);
  }
}

TEST(LockedSelectors, TwoLockedPressesGiveOneAcceptButtonTheSecondsAt65FramesAfterIt) {
  // A rhythm then a voice, a voice then a rhythm, and the same button twice, so the single offer
  // is checked across both families.
  const std::pair<const char*, const char*> pairs[] = {{"r5", "s6"}, {"s8", "r6"}, {"r5", "r5"}};
  for (const auto& [first, second] : pairs) {
    SCOPED_TRACE(std::string(first) + " then " + second);
    Entered s(1);
    s.tap(first);
    // 30 is less than 65, so the first offer's accept button is still to come when the second
    // press lands. Were its timer left running, that button would appear well before 65 frames
    // after the second press.
    s.frames(30);
    s.tap(second);
    const std::int64_t pressed = s.world.frame();
    int accepts = 0;
    std::string which;
    for (int i = 0; i < 100; ++i) {
      s.frames();
      for (const LockedCase& c : kLocked)
        if (s.world.count(c.accept) > 0 && which.empty()) {
          which = c.accept;
          EXPECT_EQ(s.world.frame() - pressed, 65);
        }
      accepts = 0;
      // Sums over all four kinds in every frame, so two different accept buttons side by side fail
      // as surely as two of the same. The value left after the loop is that of the last frame.
      for (const LockedCase& c : kLocked) accepts += s.world.count(c.accept);
      ASSERT_LE(accepts, 1);
    }
    EXPECT_EQ(accepts, 1);
    const std::string latest = second;
    // The search always finds a row, because each second button in `pairs` is listed in kLocked.
    // `latest` is a std::string so that == compares the text and not two pointers.
    const LockedCase& want = *std::find_if(std::begin(kLocked), std::end(kLocked),
                                           [&latest](const LockedCase& c) { return c.button == latest; });
    EXPECT_EQ(which, want.accept);
    EXPECT_EQ(s.world.count("o_kus_bantli"), 1);
  }
}

// Accepts the offer of `c` on the screen: press, wait for the accept button,
// touch and release it.
void unlock(RhythmScreen& s, const LockedCase& c) {
  s.tap(c.button);
  // Past the 65 frames the accept button takes to appear; touching any earlier would find no such
  // object.
  s.frames(70);
  s.touch_down(0, c.accept);
  s.frames();
  s.world.input().pointer_up(0);
  s.frames();
}

TEST(LockedSelectors, AnUnlockedButtonSelectsNowAndAfterARestart) {
  for (const LockedCase& c : kLocked) {
    SCOPED_TRACE(c.button);
    Files files{{"tema.ini", "[Score]\nScore2=3\n"}};
    // Declared outside the block below so that the files outlive the first screen.
    std::map<std::string, std::string, std::less<>> kept;
    {
      // The first screen is gone when this block ends, so the stored files are all that the second
      // one can learn the unlock from.
      RhythmScreen s(files);
      s.enter();
      s.frames();
      unlock(s, c);
      EXPECT_EQ(s.world.count("o_kus_bantli"), 0) << "the offer closes on accepting";
      // The padlock is checked only after a wait, while the offer above must be gone right away.
      s.frames(150);
      EXPECT_EQ(s.world.count(c.padlock), 0);
      s.tap(c.button);
      EXPECT_EQ(s.picture(c.button), "dusst3_acik") << "selects at once";
      EXPECT_EQ(s.world.count("o_kus_bantli"), 0);
      kept = s.storage.files;
    }
    ASSERT_TRUE(kept.count(c.file));
    // Starts from everything the first run stored, the theme file included, which is why the theme
    // 3 look is expected again below.
    RhythmScreen again(Files(kept.begin(), kept.end()));
    again.enter();
    again.frames();
    EXPECT_EQ(again.world.count(c.padlock), 0) << "gone in the first frame";
    again.tap(c.button);
    again.frames();
    EXPECT_EQ(again.world.count("o_kus_bantli"), 0);
    EXPECT_EQ(again.picture(c.button), "dusst3_acik");
    const bool is_voice = c.button[0] == 's';
    // Skips the family letter and reads the rest as the number: "s8" must leave nota at 8, "r5"
    // must leave ritim at 5.
    EXPECT_DOUBLE_EQ(is_voice ? tb::app(again.world).nota : tb::app(again.world).ritim, std::stod(c.button + 1));
  }
}

}  // namespace
