// The navigation controls of the screen map, the exit screen and the sounds
// that outlive a screen change.
#include <gtest/gtest.h>

#include "ads/ads.hpp"
#include "engine/number.hpp"
#include "tests/menus/app_fixture.hpp"
#include "ui/theme_colours.hpp"

#include <set>

namespace {

using tb::test::App;

// Checks how the app moves between rooms and what each move does to sound, banner, language and
// theme. Most tests enter a room in a fresh App, touch a control and then read the current room or
// the trace, whose lines begin with a frame number and so show both when something happened and in
// which order. The table of controls feeds the release test, while later tests write stored
// settings or shared state directly and look at the pictures and colours that follow. Rooms that
// act on entry are read straight after the start, before a frame has run.
struct Control {
  const char* room;
  const char* kind;
  const char* target;
};
// Each row is a control whose release alone changes the room. A control that needs the press to
// begin on it as well, such as the page button of the credits screen, would fail the second half
// of the test below.
const Control kControls[] = {
    {"menu_sesler", "menu_geri", "menu_oda"},      {"menu_ritimler", "ritim_geri", "menu_oda"},
    {"menu_temalar", "menu_geri_tema", "menu_oda"}, {"menu_yapimci", "yapimci_geri", "menu_oda"},
    {"menu_oda", "menu_cikis", "arkaplan"},         {"menu_oda", "o_ayarlar_menu", "menu_sesler"},
    {"bilgi_ekrani", "o_totodan_cik", "menu_oda"},  {"arkaplan", "dil_secimi_tr_yap", "menu_oda"},
};

TEST(Navigation, AReleaseCountsOnlyWhenTheTouchEndsOverTheControl) {
  for (const Control& c : kControls) {
    SCOPED_TRACE(c.kind);
    {  // begun on it, ended elsewhere: stays
      App a;
      a.start(c.room);
      a.frames(20);
      a.down_on(c.kind);
      a.frames();
      a.move(400, 5);
      a.frames();
      a.up();
      // Some spare frames, so that a late room change would still be caught.
      a.frames(3);
      EXPECT_EQ(a.world.room(), c.room);
    }
    {  // begun elsewhere, ended on it: leaves at the end of the release frame
      App a;
      a.start(c.room);
      a.frames(20);
      const tb::Rect r = a.area(c.kind);
      a.down(400, 5);
      a.frames();
      a.move(r.cx(), r.cy());
      a.frames();
      a.up();
      a.frames();  // 23: the release
      EXPECT_EQ(a.world.room(), c.target);
      // 20 frames of waiting, then press, move and release make 23; the room change is logged in
      // the release frame itself, not the one after.
      EXPECT_EQ(a.frame_of("room " + std::string(c.target)), 23);
    }
  }
}

TEST(Navigation, TheOverlaysBackButtonEntersTheSoundsScreenAfresh) {
  App a;
  // A room made up for this test with nothing but the button in it, so the button has to work
  // without the overlay around it.
  a.world.define_room({"ses_ekle_deneme", {{"ses_geri", 400, 240}}});
  a.start("ses_ekle_deneme");
  a.frames(5);
  // The fade is half done here, so the tap also shows that the button answers before it is fully
  // visible.
  EXPECT_TRUE(tb::same(a.one("ses_geri").look.alpha, 0.5));
  a.tap("ses_geri");
  EXPECT_EQ(a.world.room(), "menu_sesler");
}

TEST(Navigation, EveryControlShowsTheLanguageOfDilFromTheNextFrame) {
  struct Row {
    const char* room;
    const char* kind;
    const char* tr;
    const char* en;
  };
  // The last row has the same picture twice: that control must not change with the language.
  const Row rows[] = {{"menu_sesler", "menu_geri", "o_ic_geri_tr", "o_ic_geri_ing"},
                      {"menu_oda", "menu_cikis", "kapat", "kapat_ing"},
                      {"menu_oda", "o_ayarlar_menu", "ayarlar_tr", "ayarlar_ing"},
                      {"bilgi_ekrani", "o_totodan_cik", "kapat", "kapat_ing"},
                      {"arkaplan", "dil_secimi_tr_yap", "pover", "pover"}};
  for (const Row& r : rows) {
    App a;
    a.start(r.room);
    a.frames();
    EXPECT_EQ(a.picture(r.kind), r.tr) << r.kind;
    // Written straight into the state, so no switch is involved; going back to 0 afterwards covers
    // the other direction too.
    tb::app(a.world).dil = 1;
    a.frames();
    EXPECT_EQ(a.picture(r.kind), r.en) << r.kind;
    tb::app(a.world).dil = 0;
    a.frames();
    EXPECT_EQ(a.picture(r.kind), r.tr) << r.kind;
  }
}

TEST(Navigation, TheTourCloseButtonIsSmallFadesInAndPlaysTheSongUntilItStopsAllSounds) {
  App a;
  a.start("bilgi_ekrani");
  EXPECT_EQ(a.one("o_totodan_cik").look.scale_x, 0.7);
  EXPECT_TRUE(a.world.playing("sarkim"));
  EXPECT_EQ(a.lines({"play"}), std::vector<std::string>{"0 play sarkim 10 1"});
  // The fade-in is complete after these ten frames; the tap then takes frames 11 and 12.
  a.frames(10);
  EXPECT_EQ(a.one("o_totodan_cik").look.alpha, 1);
  a.tap("o_totodan_cik");  // released at frame 12
  EXPECT_EQ(a.world.room(), "menu_oda");
  EXPECT_FALSE(a.world.playing("sarkim"));
  // Stopped by the close button itself, before the menu was entered.
  const std::vector<std::string> tail{"12 stopall", "12 room menu_oda"};
  const auto seen = a.lines({"stopall", "room"});
  // Guards the line below, where end() - 2 would be out of range with fewer than two entries. Only
  // the last two are compared, since entering the first room is logged as well.
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(seen.end() - 2, seen.end()), tail);
}

TEST(Navigation, TheMenuButtonsPressTakesTheBannerAwayEvenWhenReleasedElsewhere) {
  App a(tb::test::later_start());
  a.start("arkaplan");
  a.frames(3);
  const std::string placer(tb::ads::kBannerPlacer);
  EXPECT_EQ(a.count(placer), 1);
  a.down_on("dil_secimi_tr_yap");
  a.frames();  // 4: the press
  EXPECT_EQ(a.count(placer), 0);
  a.move(400, 240);
  a.frames();
  a.up();
  a.frames(5);
  EXPECT_EQ(a.world.room(), "arkaplan");
  // The whole list is compared, so the later release must not bring a second removal.
  EXPECT_EQ(a.lines({"ad banner_remove"}), std::vector<std::string>{"4 ad banner_remove"});
}

TEST(Navigation, TheMenuButtonLoadsTheStoredLanguage) {
  App a({{"dils.ini", tb::test::setting(1)}});
  a.start("arkaplan");
  // Read without running a frame, so the load has to happen on entering the room.
  EXPECT_EQ(tb::app(a.world).dil, 1);
}

TEST(Navigation, ALoopFromThePlayScreenPlays20FramesIntoTheMainMenuThenStops) {
  App a;
  a.start("arkaplan");
  // The last argument makes it loop, so the sound cannot simply run out before the menu stops it.
  a.world.play(a.world.sound_id("davul_orta"), 1, true);
  a.frames(2);
  a.tap("dil_secimi_tr_yap");  // released in frame 4: the menu is entered at its end
  ASSERT_EQ(a.world.room(), "menu_oda");
  // Entered in frame 4, the menu stops the sounds at 4 + 20 = 24, so 23 is the last frame with the
  // loop still playing.
  a.run_to(23);
  EXPECT_TRUE(a.world.playing("davul_orta"));
  a.run_to(24);
  EXPECT_FALSE(a.world.playing("davul_orta"));
  EXPECT_EQ(a.frame_of("stopall"), 24);
}

TEST(Navigation, TheExitScreenEndsTheAppExactly50FramesAfterItIsEnteredWhateverIsPressed) {
  for (bool touching : {false, true}) {
    App a;
    a.start("room1");
    for (int f = 1; f < 50; ++f) {
      // Presses on odd frames and lifts on even ones, moving down the screen's diagonal: frame 1
      // touches 40, 24 and frame 19 touches 760, 456, then frame 21 starts over.
      if (touching) (f % 2) ? a.down(40.0 * (f % 20), 24.0 * (f % 20)) : a.up();
      a.frames();
      ASSERT_FALSE(a.world.ended()) << "frame " << f;
    }
    a.frames();
    EXPECT_TRUE(a.world.ended());
    EXPECT_EQ(a.frame_of("end"), 50);
  }
}

TEST(PlayScreen, TheThemeLoaderComesBeforeEveryLookAndLoadsTheStoredTheme) {
  App a({{"tema.ini", tb::test::setting(3)}});
  const tb::Room* room = a.world.find_room("arkaplan");
  ASSERT_NE(room, nullptr);
  // Before every element that shows a look; only invisible placement objects come earlier.
  bool loaded = false;
  // The order of this list is what the test is about: anything with a look that is placed ahead of
  // the loader fails.
  for (const tb::Placement& p : room->objects) {
    const tb::Kind& k = a.world.kind(a.world.find_kind(p.kind));
    // Set before the checks below, so the loader itself counts as coming in time.
    if (p.kind == "tema_ac") loaded = true;
    if (k.picture || k.draw) {
      EXPECT_TRUE(loaded) << p.kind << " stands before the theme loader";
    }
    if (!loaded) {
      EXPECT_FALSE(k.visible) << p.kind;
    }
  }
  // Without this, a room that had no loader and nothing visible would pass.
  EXPECT_TRUE(loaded);
  a.start("arkaplan");
  EXPECT_EQ(tb::app(a.world).temas, 3);
}

// On a display of another shape (a classroom's 16:9 board) the play screen is
// surrounded by its theme's colour; every other screen by its own background.
TEST(PlayScreen, TheSurroundIsTheStoredThemesBackgroundAndMenusKeepTheirOwn) {
  // A stored value that is not one of the themes, such as 7 or the fraction 2.5, falls back to the
  // colour of theme 0.
  const struct {
    double stored;
    int theme;  // whose colour surrounds the play screen
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {7, 0}, {2.5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    App a({{"tema.ini", tb::test::setting(c.stored)}});
    a.start("arkaplan");
    a.frames(2);
    EXPECT_EQ(a.world.draw_list().surround, tb::ui::kThemeBackground[static_cast<std::size_t>(c.theme)]);
    a.world.goto_room("menu_oda");
    a.frames(2);
    EXPECT_EQ(a.world.draw_list().surround, a.world.find_room("menu_oda")->background);
  }
  // Five looks, five colours, none of them the black of no surround.
  std::set<std::uint32_t> colours(tb::ui::kThemeBackground.begin(), tb::ui::kThemeBackground.end());
  // A set drops duplicates, so equal sizes mean that no two themes share a colour.
  EXPECT_EQ(colours.size(), tb::ui::kThemeBackground.size());
  EXPECT_FALSE(colours.count(0x000000));
}

TEST(SoundsScreen, ItsBackgroundGreetsWithOneOfThreeSoundsAndFollowsTheTheme) {
  std::set<std::string> heard;
  // The seed decides which sound is chosen; these twelve fixed seeds between them have to produce
  // all three.
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    App a({}, seed);
    a.start("menu_sesler");
    const auto plays = a.lines({"play"});
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays.front().substr(plays.front().size() - 5), " 10 0");
    // Cuts the sound's name out of the line: 7 characters of "0 play " in front and 5 of " 10 0"
    // behind make the 12. For menu_arka_ses1 the line has 26 characters, which leaves 14. The 7
    // relies on a one-digit frame number.
    heard.insert(plays.front().substr(7, plays.front().size() - 12));
  }
  EXPECT_EQ(heard, (std::set<std::string>{"menu_arka_ses1", "menu_arka_ses2", "menu_arka_ses3"}));

  // The order matters: 0 and 7 come after 4 and are expected to leave its picture in place.
  const std::pair<double, const char*> looks[] = {{1, "ses_arka_siyah"}, {2, "ses_arka_siyah2"},
                                                  {3, "ses_arka_siyah3"}, {4, "ses_arka_siyah4"},
                                                  {0, "ses_arka_siyah4"}, {7, "ses_arka_siyah4"}};
  App a;
  a.start("menu_sesler");
  a.frames();
  EXPECT_EQ(a.picture("o_menu_arkasi"), "ses_arka");
  for (const auto& [theme, picture] : looks) {  // any other value keeps the last look
    tb::app(a.world).temas = theme;
    a.frames();
    EXPECT_EQ(a.picture("o_menu_arkasi"), picture) << "temas " << theme;
  }
}

TEST(ThemePicker, TheOfflineSignShowsOnlyWithoutANetwork) {
  App a;
  a.start("menu_temalar");
  a.frames();
  EXPECT_EQ(a.one("o_tanits").look.alpha, 0);
  // The sign has to follow the network while the screen is open, in both directions and within one
  // frame.
  a.device.online = false;
  a.frames();
  EXPECT_EQ(a.one("o_tanits").look.alpha, 1);
  a.device.online = true;
  a.frames();
  EXPECT_EQ(a.one("o_tanits").look.alpha, 0);
}

TEST(Credits, TheMakersLogoDropsInWithItsSoundAndComesToRest) {
  App a;
  a.start("menu_yapimci");
  EXPECT_EQ(a.lines({"play"}), std::vector<std::string>{"0 play intkma_ses 1 0"});
  // Taken before the first frame, while the logo is still at its starting place.
  const double x = a.one("o_rek_log").x, y0 = a.one("o_rek_log").y;
  a.frames();
  EXPECT_EQ(a.one("o_rek_log").y, y0 + 20);
  // At 20 pixels a frame the 240 pixels take 12 frames, so after 41 the logo has long been at
  // rest.
  a.frames(40);
  EXPECT_EQ(a.one("o_rek_log").x, x);
  EXPECT_EQ(a.one("o_rek_log").y, y0 + 240);
  EXPECT_FALSE(a.one("o_rek_log").path.running());
}

}  // namespace
