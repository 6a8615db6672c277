// The settings controls of the sounds screen: each toggle corrects its kind
// to the stored value at creation, a press on an off look saves and switches
// the pair, an on look does nothing, a failed save keeps the choice; the info
// button's how-to picture.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/number.hpp"
#include "platform/posix/file_storage.hpp"
#include "tests/menus/app_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using tb::test::App;
using tb::test::Files;
using tb::test::setting;

// The two pairs: option a, its on and off kinds, and option b's.
struct Pair {
  const char* file;
  double a_value;  // the stored value that selects option a
  const char *a_on, *a_off, *b_on, *b_off;
};
const Pair kPairs[] = {{"duz.ini", 1, "dore_acik", "dore_kapali", "cd_acik", "cd_kapali"},
                       {"dils.ini", 0, "tr_dil_acik", "tr_dil_kapali", "ing_dil_acik", "ing_dil_kapali"}};

TEST(SettingsToggles, EachElementShowsTheStoredOptionWhicheverKindWasPlaced) {
  for (const Pair& p : kPairs)
    for (const char* a : {p.a_on, p.a_off})
      for (const char* b : {p.b_on, p.b_off})
        for (bool a_first : {true, false})
          for (std::optional<double> stored : {std::optional<double>{}, std::optional<double>{0.0}, std::optional<double>{1.0}}) {
            SCOPED_TRACE(std::string(a) + (a_first ? " before " : " after ") + b + ", " + p.file + " " +
                         (stored ? tb::format_number(*stored) : "missing"));
            Files files;
            if (stored) files.push_back({p.file, setting(*stored)});
            App app(files);
            // The board loads the language the language toggles read.
            app.world.define_room({"t",
                                   {{"o_sari_sesler", 400, 262},
                                    {a_first ? a : b, 200, 420},
                                    {a_first ? b : a, 400, 420}}});
            app.start("t");
            const bool a_chosen = tb::same(stored.value_or(0), p.a_value);
            EXPECT_EQ(app.count(p.a_on), a_chosen ? 1 : 0);
            EXPECT_EQ(app.count(p.a_off), a_chosen ? 0 : 1);
            EXPECT_EQ(app.count(p.b_on), a_chosen ? 0 : 1);
            EXPECT_EQ(app.count(p.b_off), a_chosen ? 1 : 0);
          }
}

// A press on each off look, from the state where it shows.
struct Press {
  const char* off;
  const char* becomes;
  const char* rival_on;
  const char* rival_off;
  const char* file;
  double value;
  double tb::AppState::*field;
  Files before;
};
const std::vector<Press> kPresses = {
    {"dore_kapali", "dore_acik", "cd_acik", "cd_kapali", "duz.ini", 1, &tb::AppState::notaduz, {}},
    {"cd_kapali", "cd_acik", "dore_acik", "dore_kapali", "duz.ini", 0, &tb::AppState::notaduz, {{"duz.ini", setting(1)}}},
    {"ing_dil_kapali", "ing_dil_acik", "tr_dil_acik", "tr_dil_kapali", "dils.ini", 1, &tb::AppState::dil, {}},
    {"tr_dil_kapali", "tr_dil_acik", "ing_dil_acik", "ing_dil_kapali", "dils.ini", 0, &tb::AppState::dil,
     {{"dils.ini", setting(1)}}},
};

TEST(SettingsToggles, AnOffLookPressSavesAndSwitchesThePairInItsFrameAndOnReentry) {
  // Shown, and during the 15 frames the toggles are still invisible.
  for (int press_at : {20, 3})
    for (const Press& p : kPresses) {
      SCOPED_TRACE(std::string(p.off) + " pressed at frame " + std::to_string(press_at));
      App app(p.before);
      app.start("menu_sesler");
      app.run_to(press_at - 1);
      app.down_on(p.off);
      app.frames();
      ASSERT_EQ(app.world.frame(), press_at);
      EXPECT_EQ(app.count(p.off), 0);
      EXPECT_EQ(app.count(p.becomes), 1);
      EXPECT_EQ(app.count(p.rival_on), 0);
      EXPECT_EQ(app.count(p.rival_off), 1);
      EXPECT_DOUBLE_EQ(app.world.get<tb::AppState>().*p.field, p.value);
      EXPECT_EQ(app.stored(p.file), p.value);
      EXPECT_EQ(app.lines({"save"}),
                std::vector<std::string>{std::to_string(press_at) + " save " + p.file + " " +
                                         tb::format_number(p.value)});
      // Switched in place: the looks keep their fade; a press while invisible
      // shows when the toggles' 15 frames are up.
      EXPECT_DOUBLE_EQ(app.one(p.becomes).look.alpha, press_at > 15 ? 1 : 0);
      app.up();
      app.run_to(16);
      EXPECT_DOUBLE_EQ(app.one(p.becomes).look.alpha, 1);
      EXPECT_DOUBLE_EQ(app.one(p.rival_off).look.alpha, 1);

      app.world.goto_room("menu_sesler");
      app.frames();
      EXPECT_EQ(app.count(p.becomes), 1);
      EXPECT_EQ(app.count(p.rival_off), 1);
      EXPECT_EQ(app.count(p.off) + app.count(p.rival_on), 0);
    }
}

TEST(SettingsToggles, AnOnLookPressDoesNothing) {
  for (const Files& files : {Files{}, Files{{"duz.ini", setting(1)}, {"dils.ini", setting(1)}}})
    for (const char* on : {"dore_acik", "cd_acik", "tr_dil_acik", "ing_dil_acik"}) {
      App app(files);
      app.start("menu_sesler");
      app.frames(20);
      if (!app.count(on)) continue;  // the other option is chosen in these files
      SCOPED_TRACE(on);
      const tb::AppState before = app.world.get<tb::AppState>();
      app.tap(on);
      app.frames(2);
      EXPECT_TRUE(app.lines({"save"}).empty());
      EXPECT_EQ(app.count(on), 1);
      EXPECT_DOUBLE_EQ(app.world.get<tb::AppState>().notaduz, before.notaduz);
      EXPECT_DOUBLE_EQ(app.world.get<tb::AppState>().dil, before.dil);
    }
}

TEST(SettingsToggles, EnglishShowsOnEveryLanguagePictureOfTheScreenTheNextFrame) {
  App app;
  app.start("menu_sesler");
  app.frames(25);
  app.tap("bilgi");
  struct Shown {
    const char *kind, *tr, *en;
  };
  const Shown shown[] = {{"o_sari_sesler", "sari", "sari_ing"},
                         {"menu_baslik_sesler", "ic_sesler_tr", "ic_sesler_ing"},
                         {"menu_geri", "o_ic_geri_tr", "o_ic_geri_ing"},
                         {"bilgi", "bilgi_tr", "bilgi_ing"},
                         {"o_nas", "nas_tr", "nas_ing"}};
  for (const Shown& s : shown) EXPECT_EQ(app.picture(s.kind), s.tr);
  app.down_on("ing_dil_kapali");
  app.frames();
  app.frames();
  for (const Shown& s : shown) EXPECT_EQ(app.picture(s.kind), s.en) << s.kind;
  EXPECT_EQ(app.stored("dils.ini"), 1);
}

// A save folder no one can write into: a path below a plain file (root
// ignores permission bits, not this).
struct UnwritableFolder {
  fs::path dir;
  tb::FileStorage storage;
  static fs::path make() {
    std::string pattern = (fs::temp_directory_path() / "tb_settings_XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    std::ofstream(fs::path(pattern) / "plain_file") << "x";
    return pattern;
  }
  UnwritableFolder() : dir(make()), storage((dir / "plain_file" / "saves").string()) {}
  ~UnwritableFolder() { fs::remove_all(dir); }
};

TEST(SettingsToggles, AFailedSaveKeepsTheChoiceForThisRunAndItsLooks) {
  for (bool real_folder : {true, false})
    for (const Press& p : {kPresses[0], kPresses[2]}) {
      SCOPED_TRACE(std::string(p.off) + (real_folder ? ", unwritable folder" : ", read-only storage"));
      UnwritableFolder folder;
      App app({}, 1, real_folder ? &folder.storage : nullptr);
      app.storage.fail_writes = true;
      app.start("menu_sesler");
      app.frames(25);
      app.down_on(p.off);
      app.frames();
      ASSERT_EQ(app.lines({"save"}).size(), 1u);
      EXPECT_EQ(app.lines({"save"})[0].rfind("26 save " + std::string(p.file) + " 1", 0), 0u);
      app.up();
      app.frames(30);
      EXPECT_DOUBLE_EQ(app.world.get<tb::AppState>().*p.field, 1);  // not the old 0 a load-back gives
      EXPECT_EQ(app.count(p.becomes), 1);
      EXPECT_EQ(app.count(p.rival_off), 1);
      EXPECT_FALSE(folder.storage.read(p.file));
      EXPECT_FALSE(app.stored(p.file));
    }
}

TEST(InfoPicture, ComesInFrontOfEverythingAndAPressBringsANewOne) {
  App app;
  app.start("menu_sesler");
  app.frames(60);
  app.down_on("bilgi");
  app.frames();
  const tb::Object& nas = app.one("o_nas");
  EXPECT_DOUBLE_EQ(nas.x, 0);
  EXPECT_DOUBLE_EQ(nas.y, 0);
  EXPECT_DOUBLE_EQ(nas.look.alpha, 0.1);
  for (const auto& o : app.world.objects())
    if (!o->removed && o.get() != &nas) {
      EXPECT_LT(nas.look.depth, o->look.depth) << app.world.kind_of(*o).name;
    }
  app.up();
  app.frames(9);
  EXPECT_TRUE(tb::same(app.one("o_nas").look.alpha, 1));
  app.tap("bilgi");
  EXPECT_EQ(app.count("o_nas"), 1);
  EXPECT_LT(app.one("o_nas").look.alpha, 0.5);
}

TEST(InfoPicture, CoversNeitherBackButtonAndBlocksNothing) {
  App app;
  app.start("menu_sesler");
  app.frames(60);
  app.tap("bilgi");
  const tb::Rect nas = app.area("o_nas");
  ASSERT_FALSE(nas.empty());
  EXPECT_FALSE(nas.overlaps(app.area("menu_geri")));
  // A grid button beneath it still opens the overlay; the overlay's back
  // button comes up clear of it.
  const tb::Rect grid = app.area("o_pembe_buton_sesler1");
  EXPECT_TRUE(nas.overlaps(grid));
  app.tap("o_pembe_buton_sesler1");
  ASSERT_EQ(app.count("o_ses_siyah_arka"), 1);
  app.frames(70);
  EXPECT_EQ(app.count("o_nas"), 1);
  EXPECT_FALSE(nas.overlaps(app.area("ses_geri")));
  EXPECT_LT(app.one("o_nas").look.depth, app.one("ses_geri").look.depth);
}

}  // namespace

namespace {

// The choices take effect elsewhere through the files: the play screen's key
// labels and the main menu's words.
TEST(SettingsToggles, TheChoicesReachTheKeyLabelsAndTheMainMenu) {
  App app;
  app.start("menu_sesler");
  app.frames(20);
  app.tap("dore_kapali");
  app.tap("ing_dil_kapali");
  app.world.goto_room("arkaplan");
  app.frames(2);
  EXPECT_EQ(app.picture("nota_duzen"), "DORE");
  app.world.goto_room("menu_oda");
  app.frames(2);
  EXPECT_EQ(app.picture("o_sari"), "sari_ing");
}

}  // namespace
