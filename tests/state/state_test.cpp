// The app state and its settings files, on a real save folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/number.hpp"
#include "engine/world.hpp"
#include "platform/posix/file_storage.hpp"
#include "state/app_state.hpp"

namespace {

namespace fs = std::filesystem;
using tb::Field;

// A fresh folder on disk and a world saving into it; `restart` stands for the
// next run of the app on the same folder.
struct SaveFolder {
  fs::path dir;
  std::unique_ptr<tb::FileStorage> storage;
  std::unique_ptr<tb::World> world;
  std::vector<std::string> trace;

  explicit SaveFolder(fs::path folder = {}) {
    static int n = 0;
    dir = fs::temp_directory_path() / ("tb_state_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    fs::create_directories(dir);
    storage = std::make_unique<tb::FileStorage>(folder.empty() ? dir.string() : folder.string());
    restart();
  }
  ~SaveFolder() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void restart() {
    tb::Services s;
    s.storage = storage.get();
    world = std::make_unique<tb::World>(s);
    trace.clear();
    world->trace().set_sink([this](const std::string& l) { trace.push_back(l); });
  }
  tb::AppState& state() { return tb::app(*world); }
  void write(std::string_view name, const std::string& text) const {
    std::ofstream(dir / name, std::ios::binary) << text;
  }
  std::string read(std::string_view name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// Every field by hand, so a field left out of the record or the table shows.
std::vector<double> all_fields(const tb::AppState& s) {
  return {s.nota,      s.ritim,   s.temas,   s.dil,      s.notaduz, s.geco,   s.sayfa,
          s.kristalac, s.pianoac, s.yankiac, s.cikcikac, s.balonac, s.sakizac};
}

TEST(AppState, EveryFieldStartsAtZeroAndIsOneRecordPerWorld) {
  SaveFolder f;
  EXPECT_EQ(all_fields(f.state()), std::vector<double>(13, 0.0));
  f.state().ritim = 7;
  EXPECT_DOUBLE_EQ(f.world->get<tb::AppState>().ritim, 7);
  f.restart();  // a new run starts from zero again, whatever the last one held
  EXPECT_EQ(all_fields(f.state()), std::vector<double>(13, 0.0));
}

struct FileCase {
  Field field;
  const char* file;
  double tb::AppState::*member;
  double value;  // a value the app saves there
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.file; }

class SettingsFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(SettingsFiles, ASaveSetsTheFieldAndTheNextRunLoadsIt) {
  const FileCase c = GetParam();
  SaveFolder f;
  EXPECT_DOUBLE_EQ(tb::load(*f.world, c.field), 0);  // first start: no file

  EXPECT_TRUE(tb::save(*f.world, c.field, c.value));
  EXPECT_DOUBLE_EQ(f.state().*c.member, c.value);
  EXPECT_DOUBLE_EQ(tb::field(f.state(), c.field), c.value);
  EXPECT_EQ(f.read(c.file), "[Score]\nScore2=\"" + std::to_string(c.value) + "\"\n");
  EXPECT_EQ(f.trace.back(), "0 save " + std::string(c.file) + ' ' + tb::format_number(c.value));
  // Only this field and this file changed.
  tb::AppState probe;
  probe.*c.member = c.value;
  EXPECT_EQ(all_fields(f.state()), all_fields(probe));
  EXPECT_EQ(std::distance(fs::directory_iterator(f.dir), fs::directory_iterator()), 1);

  f.restart();
  EXPECT_DOUBLE_EQ(f.state().*c.member, 0);  // nothing is loaded implicitly
  EXPECT_DOUBLE_EQ(tb::load(*f.world, c.field), c.value);
  EXPECT_DOUBLE_EQ(f.state().*c.member, c.value);
}

using S = tb::AppState;
INSTANTIATE_TEST_SUITE_P(
    AllTen, SettingsFiles,
    ::testing::Values(FileCase{Field::dil, "dils.ini", &S::dil, 1},
                      FileCase{Field::temas, "tema.ini", &S::temas, 4},
                      FileCase{Field::notaduz, "duz.ini", &S::notaduz, 1},
                      FileCase{Field::geco, "gecx.ini", &S::geco, 1},
                      FileCase{Field::kristalac, "kristal.ini", &S::kristalac, 1},
                      FileCase{Field::pianoac, "pianom.ini", &S::pianoac, 1},
                      FileCase{Field::yankiac, "yankim.ini", &S::yankiac, 1},
                      FileCase{Field::cikcikac, "cikcikim.ini", &S::cikcikac, 1},
                      FileCase{Field::balonac, "balloon.ini", &S::balonac, 1},
                      FileCase{Field::sakizac, "gum.ini", &S::sakizac, 1}),
    [](const auto& info) {
      std::string file = info.param.file;
      return file.substr(0, file.find('.'));
    });

TEST(SettingsFile, SavingAgainReplacesTheValue) {
  SaveFolder f;
  for (double v : {1.0, 2.0, 3.0, 0.0, 4.0}) ASSERT_TRUE(tb::save(*f.world, Field::temas, v));
  f.restart();
  EXPECT_DOUBLE_EQ(tb::load(*f.world, Field::temas), 4);
  EXPECT_EQ(f.read("tema.ini"), "[Score]\nScore2=\"4.000000\"\n");
}

struct TextCase {
  const char* what;
  const char* text;  // nullptr: no file at all
  double expected;
};

// What a load finds in tema.ini, each over a field that held 9 before: the
// load overwrites the field whatever it finds.
TEST(SettingsFile, ALoadAcceptsCommonFormsAndReadsEverythingElseAsZero) {
  const TextCase cases[] = {
      {"missing file", nullptr, 0},
      {"empty file", "", 0},
      {"quoted", "[Score]\nScore2=\"3.000000\"\n", 3},
      {"unquoted", "[Score]\nScore2=2\n", 2},
      {"unquoted real", "[Score]\nScore2=1.000000\n", 1},
      {"spaces around", "  [Score]  \n  Score2  =  \" 4 \"  \n", 4},
      {"CRLF", "[Score]\r\nScore2=\"1.000000\"\r\n", 1},
      {"byte-order mark", "\xEF\xBB\xBF[Score]\nScore2=\"2.000000\"\n", 2},
      {"BOM, CRLF, no final line end", "\xEF\xBB\xBF[Score]\r\nScore2=3", 3},
      {"missing section", "[Other]\nScore2=\"3.000000\"\n", 0},
      {"no section at all", "Score2=\"3.000000\"\n", 0},
      {"missing key", "[Score]\nScore=\"3.000000\"\n", 0},
      {"key in another section", "[Score]\n[Other]\nScore2=3\n", 0},
      {"empty value", "[Score]\nScore2=\n", 0},
      {"text", "[Score]\nScore2=\"tema\"\n", 0},
      {"number with junk", "[Score]\nScore2=3abc\n", 0},
      {"half quoted", "[Score]\nScore2=\"3\n", 0},
      {"out of range", "[Score]\nScore2=1e400\n", 0},
      {"not a number", "[Score]\nScore2=nan\n", 0},
      {"binary junk", "\x01\xff\xfe[[[===\n=\n", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SaveFolder f;
    if (c.text) f.write("tema.ini", c.text);
    f.state().temas = 9;
    EXPECT_DOUBLE_EQ(tb::load(*f.world, Field::temas), c.expected);
    EXPECT_DOUBLE_EQ(f.state().temas, c.expected);
  }
}

// A save over a file in any readable form, or over junk, leaves a file that
// the next run loads as the value saved.
TEST(SettingsFile, ASaveOverAnyOldFormLoadsBackAsSaved) {
  const char* old_texts[] = {
      "\xEF\xBB\xBF[Score]\r\nScore2=3\r\n",
      "[score]\nscore2 = \"2\"\n",
      "[Score]\nScore2=tema\n",
      "\x01\xff\xfe[[[===\n=\n",
      "[Score]\nScore2=1\n[Score]\nScore2=2\n",
  };
  for (const char* text : old_texts) {
    SCOPED_TRACE(text);
    SaveFolder f;
    f.write("duz.ini", text);
    ASSERT_TRUE(tb::save(*f.world, Field::notaduz, 1));
    f.restart();
    EXPECT_DOUBLE_EQ(tb::load(*f.world, Field::notaduz), 1);
    ASSERT_TRUE(tb::save(*f.world, Field::notaduz, 0));
    f.restart();
    EXPECT_DOUBLE_EQ(tb::load(*f.world, Field::notaduz), 0);
  }
}

// Root ignores permission bits, so the unwritable folder is a path below a
// regular file, which no user can create files in.
// Screens that load the setting later in the run (the play screen's theme
// loader after the theme picker) see the new value.
TEST(SettingsFile, AnUnwritableFolderKeepsTheNewValueForThisRunOnly) {
  SaveFolder probe;
  probe.write("plain_file", "x");
  SaveFolder f(probe.dir / "plain_file" / "saves");

  EXPECT_FALSE(tb::save(*f.world, Field::kristalac, 1));
  EXPECT_DOUBLE_EQ(f.state().kristalac, 1);                   // in memory for this run
  EXPECT_EQ(f.trace.back(), "0 save kristal.ini 1 failed");  // tried, and traced as failed
  f.world->define_room({"r", {}});
  f.world->start("r");
  for (int i = 0; i < 3; ++i) f.world->step();               // the app goes on
  f.state().kristalac = 0;
  EXPECT_DOUBLE_EQ(tb::load(*f.world, Field::kristalac), 1);  // a later loader reads it back

  f.restart();  // nothing reached the disk
  EXPECT_DOUBLE_EQ(tb::load(*f.world, Field::kristalac), 0);
}

// A save that fails at any step keeps the unlock already on disk, whole,
// and leaves no half-written file behind.
TEST(SettingsFile, ASaveFailingAtAnyStepLeavesTheOldFileWhole) {
  using Step = tb::FileStorage::Step;
  const std::pair<const char*, tb::FileStorage::FailAt> steps[] = {
      {"open", [](Step s) { return s == Step::open_temp; }},
      {"write", [](Step s) { return s == Step::write; }},
      {"flush", [](Step s) { return s == Step::flush; }},
      {"close", [](Step s) { return s == Step::close; }},
      {"rename", [](Step s) { return s == Step::rename; }},
  };
  for (const auto& [what, fail] : steps) {
    SCOPED_TRACE(what);
    SaveFolder f;
    ASSERT_TRUE(tb::save(*f.world, Field::sakizac, 1));
    f.storage->fail_at(fail);
    EXPECT_FALSE(tb::save(*f.world, Field::sakizac, 0));
    EXPECT_DOUBLE_EQ(f.state().sakizac, 0);  // this run goes on with the new value
    EXPECT_EQ(f.read("gum.ini"), "[Score]\nScore2=\"1.000000\"\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(f.dir), fs::directory_iterator()), 1);
    EXPECT_DOUBLE_EQ(tb::load(*f.world, Field::sakizac), 0);
    f.storage->fail_at(nullptr);
    ASSERT_TRUE(tb::save(*f.world, Field::sakizac, 1));  // a save that lands ends the hold
    EXPECT_DOUBLE_EQ(tb::load(*f.world, Field::sakizac), 1);
    f.restart();
    EXPECT_DOUBLE_EQ(tb::load(*f.world, Field::sakizac), 1);
  }
}

// A folder sync that fails comes after the new file is in place.
TEST(SettingsFile, AFailedFolderSyncStillKeepsTheNewValue) {
  SaveFolder f;
  f.storage->fail_at([](tb::FileStorage::Step s) { return s == tb::FileStorage::Step::sync_folder; });
  EXPECT_TRUE(tb::save(*f.world, Field::balonac, 1));
  f.restart();
  EXPECT_DOUBLE_EQ(tb::load(*f.world, Field::balonac), 1);
}

}  // namespace
