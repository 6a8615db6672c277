// Settings files: forgiving reads, atomic saves that never tear or lose the
// old value.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/standins.hpp"
#include "platform/posix/file_storage.hpp"
#include "state/ini.hpp"
#include "state/settings.hpp"
#include "tests/engine/fixture.hpp"

namespace {

namespace fs = std::filesystem;
using tb::FileStorage;

struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() / ("tb_settings_" + std::to_string(::getpid()) + "_" +
                                        std::to_string(counter()++));
    fs::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  static int& counter() {
    static int c = 0;
    return c;
  }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path / name, std::ios::binary) << text;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(path), fs::directory_iterator()));
  }
};

struct ReadCase {
  const char* text;
  double expected;
};

TEST(SettingsRead, AcceptsWhatSuchFilesHoldAndDefaultsTheRest) {
  const ReadCase cases[] = {
      {"[Score]\nScore2=\"1.000000\"\n", 1},
      {"[Score]\nScore2=3\n", 3},
      {"\xEF\xBB\xBF[Score]\r\nScore2 = \"2.500000\"\r\n", 2.5},
      {"  [ Score ]  \n   Score2   =   4   \n", 4},
      {"; comment\n[Other]\nScore2=9\n[Score]\nScore2=-1\n", -1},
      {"[score]\nscore2=7\n", 7},
      {"[Score]\nScore2=\"abc\"\n", 0},
      {"[Score]\nScore2=1e999\n", 0},
      {"[Score]\nScore2=nan\n", 0},
      {"[Score]\nScore2=\n", 0},
      {"[Score]\nOther=5\n", 0},
      {"[Other]\nScore2=5\n", 0},
      {"Score2=5\n", 0},
      {"[Score\nScore2=5\n", 0},
      {"", 0},
      {"\x01\xff\xfe garbage ==== [[[", 0},
      {"[Score]\nScore2=\"1.5\"  junk\n", 0},
  };
  for (const auto& c : cases) {
    tb::MemoryStorage storage;
    storage.files["f.ini"] = c.text;
    tb::Services s;
    s.storage = &storage;
    tb::World w(s);
    EXPECT_DOUBLE_EQ(tb::read_setting(w, "f.ini", "Score", "Score2", 0), c.expected) << c.text;
  }
}

TEST(SettingsRead, MissingFileReadsTheDefault) {
  TempDir dir;
  FileStorage storage(dir.path.string());
  tb::Services s;
  s.storage = &storage;
  tb::World w(s);
  EXPECT_DOUBLE_EQ(tb::read_setting(w, "none.ini", "Score", "Score2", 0), 0);
  EXPECT_DOUBLE_EQ(tb::read_setting(w, "none.ini", "Score", "Score2", 7), 7);
}

TEST(SettingsWrite, RoundTripsOnDiskAndTracesTheSave) {
  TempDir dir;
  FileStorage storage(dir.path.string());
  tb::Services s;
  s.storage = &storage;
  tb::test::Harness h(s);
  for (double v : {1.0, 0.0, 3.0, -2.5, 123456.75}) {
    ASSERT_TRUE(tb::write_setting(h.world, "tema.ini", "Score", "Score2", v));
    EXPECT_DOUBLE_EQ(tb::read_setting(h.world, "tema.ini", "Score", "Score2", -99), v);
  }
  EXPECT_EQ(dir.read("tema.ini"), "[Score]\nScore2=\"123456.750000\"\n");
  EXPECT_EQ(h.trace.back(), "0 save tema.ini 123456.75");
  EXPECT_EQ(dir.entries(), 1u);  // no temporary file left behind
}

class AtomicSave : public ::testing::TestWithParam<FileStorage::Step> {};

FileStorage::Step g_failing;
bool fail_selected(FileStorage::Step s) { return s == g_failing; }

TEST_P(AtomicSave, AFailureAtAnyStepLeavesTheOldFileWhole) {
  TempDir dir;
  const std::string old_text = "[Score]\nScore2=\"1.000000\"\n";
  dir.write("gum.ini", old_text);
  FileStorage storage(dir.path.string());
  g_failing = GetParam();
  storage.fail_at(&fail_selected);
  bool ok = storage.write_atomic("gum.ini", "[Score]\nScore2=\"0.000000\"\n");
  if (GetParam() == FileStorage::Step::sync_folder) {
    // The rename already happened: the new file is whole and the save counts.
    EXPECT_TRUE(ok);
    EXPECT_EQ(dir.read("gum.ini"), "[Score]\nScore2=\"0.000000\"\n");
  } else {
    EXPECT_FALSE(ok);
    EXPECT_EQ(dir.read("gum.ini"), old_text);
  }
  EXPECT_EQ(dir.entries(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Steps, AtomicSave,
                         ::testing::Values(FileStorage::Step::open_temp, FileStorage::Step::write,
                                           FileStorage::Step::flush, FileStorage::Step::close,
                                           FileStorage::Step::rename,
                                           FileStorage::Step::sync_folder));

TEST(SettingsWrite, AnUnwritableFolderFailsQuietly) {
  TempDir dir;
  dir.write("not_a_folder", "x");
  // A path below a regular file can never be written, even by root.
  FileStorage storage((dir.path / "not_a_folder" / "sub").string());
  tb::Services s;
  s.storage = &storage;
  tb::World w(s);
  EXPECT_FALSE(tb::write_setting(w, "dils.ini", "Score", "Score2", 1));
  EXPECT_DOUBLE_EQ(tb::read_setting(w, "dils.ini", "Score", "Score2", 0), 0);
}

TEST(SettingsWrite, FileNamesCannotLeaveTheFolder) {
  TempDir dir;
  FileStorage storage((dir.path / "inner").string());
  fs::create_directories(dir.path / "inner");
  EXPECT_FALSE(storage.write_atomic("../escape.ini", "x"));
  EXPECT_FALSE(storage.write_atomic("", "x"));
  EXPECT_FALSE(fs::exists(dir.path / "escape.ini"));
}

TEST(SettingsWrite, KeepsOtherContentOfTheFile) {
  tb::IniDoc doc = tb::IniDoc::parse("[Score]\nScore2=1\n[Extra]\nk=v\n");
  doc.set("Score", "Score2", tb::format_real(2));
  EXPECT_EQ(doc.text(), "[Score]\nScore2=\"2.000000\"\n[Extra]\nk=v\n");
}

}  // namespace
