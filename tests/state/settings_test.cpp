// Settings files: forgiving reads, atomic saves that never tear or lose the
// old value.
#include <gtest/gtest.h>
#include <pwd.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/number.hpp"
#include "engine/standins.hpp"
#include "platform/posix/file_storage.hpp"
#include "platform/posix/save_folder.hpp"
#include "state/ini.hpp"
#include "state/settings.hpp"
#include "tests/engine/fixture.hpp"

namespace {

namespace fs = std::filesystem;
using tb::FileStorage;

// Exercises settings reads and saves from the file text up to the world, mostly on real temporary
// folders. Reads go through a world and its storage to a number or the caller's default. Saves are
// checked by the text left on disk, by the trace and by the number of files in the folder. Other
// tests cover the start of a run, where stale temporaries are cleared and the save folder is
// chosen, and saves made to fail at a chosen step.
struct TempDir {
  fs::path path;
  TempDir() {
    // The process id keeps test processes running side by side apart, and the counter keeps
    // folders made within one process apart.
    path = fs::temp_directory_path() / ("tb_settings_" + std::to_string(::getpid()) + "_" +
                                        std::to_string(counter()++));
    fs::create_directories(path);
  }
  ~TempDir() {
    // The overload taking an error code reports a failed cleanup instead of throwing, since an
    // exception leaving a destructor would end the test program.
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
  // Counts direct entries only, without descending, so a temporary left beside the settings file
  // shows up as a second entry.
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(path), fs::directory_iterator()));
  }
};

struct ReadCase {
  const char* text;
  double expected;
};

TEST(SettingsRead, AcceptsWhatSuchFilesHoldAndDefaultsTheRest) {
  // A value counts only under a closed [Score] header, whose case and inner spaces don't matter.
  // Text, an empty value, nan, an overflowing 1e999 or junk after the closing quote all give the
  // default 0.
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
    // Each case gets its own storage and world, so nothing held from an earlier case can answer
    // the read.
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
  // The second read of the same missing file gives 7, so the first default was not kept as the
  // setting's value.
  EXPECT_DOUBLE_EQ(tb::read_setting(w, "none.ini", "Score", "Score2", 7), 7);
}

// Values of every magnitude read back exactly; values that have no written
// form are never written, and the trace says the save failed.
TEST(SettingsWrite, RoundTripsOnDiskAndTracesTheSave) {
  TempDir dir;
  FileStorage storage(dir.path.string());
  tb::Services s;
  s.storage = &storage;
  tb::test::Harness h(s);
  // The list reaches the edges of double: 5e-324 is the smallest subnormal,
  // 2.2250738585072014e-308 the smallest normal value and 1.7976931348623157e308 the largest
  // finite one.
  const double values[] = {1.0,  0.0,     3.0,    -2.5,   0.1,   1.0 / 3, -0.0,
                           1e-7, 5e-324,  2.2250738585072014e-308,  9.87e15, 1e54,
                           -3e100, 1e300, 1.7976931348623157e308,   123456.75};
  for (double v : values) {
    ASSERT_TRUE(tb::write_setting(h.world, "tema.ini", "Score", "Score2", v)) << v;
    // The default -99 is not among the values, so a failed read cannot pass for a good one.
    // EXPECT_EQ is used because EXPECT_DOUBLE_EQ would let nearby values through.
    EXPECT_EQ(tb::read_setting(h.world, "tema.ini", "Score", "Score2", -99), v) << dir.read("tema.ini");
  }
  // The last value of the loop, 123456.75, is what remains: six decimals and quotes in the file,
  // the short form in the trace.
  EXPECT_EQ(dir.read("tema.ini"), "[Score]\nScore2=\"123456.750000\"\n");
  EXPECT_EQ(h.trace.back(), "0 save tema.ini 123456.75");
  for (double v : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    EXPECT_FALSE(tb::write_setting(h.world, "tema.ini", "Score", "Score2", v));
    EXPECT_EQ(h.trace.back(), "0 save tema.ini " + tb::format_number(v) + " failed");
  }
  EXPECT_EQ(dir.read("tema.ini"), "[Score]\nScore2=\"123456.750000\"\n");
  EXPECT_EQ(dir.entries(), 1u);  // no temporary file left behind
}

TEST(SettingsWrite, ASaveWritesOnlyTheAppsOwnKey) {
  TempDir dir;
  // The other key and the [Extra] section are there to be dropped: the save replaces the whole
  // file and does not merge into it.
  dir.write("duz.ini", "[Score]\nScore2=0\nOther=secret\n[Extra]\nk=v\n");
  FileStorage storage(dir.path.string());
  tb::Services s;
  s.storage = &storage;
  tb::World w(s);
  ASSERT_TRUE(tb::write_setting(w, "duz.ini", "Score", "Score2", 1));
  EXPECT_EQ(dir.read("duz.ini"), "[Score]\nScore2=\"1.000000\"\n");
}

// A crash between creating a temporary and renaming it leaves the temporary;
// the next start removes those of runs no longer alive, and nothing else.
TEST(SettingsStart, RemovesOnlyTheStaleTemporariesOfSaves) {
  TempDir dir;
  // The child exits at once and is then waited for, because an unreaped child would still occupy
  // its process id. That leaves a number belonging to a run that has ended.
  pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  const std::string d = std::to_string(dead);
  // The suffix after the process id may be missing. A temporary carrying this process's own id
  // goes too, once it is old enough.
  const std::string removed[] = {"duz.ini.tmp" + d + ".0123456789abcdef", "gum.ini.tmp" + d,
                                 "tema.ini.tmp" + std::to_string(::getpid()) + ".fedcba9876543210"};
  // Each name misses the pattern in one way: no temporary part, a living process, no digits, a
  // suffix that isn't hex, no settings name in front, or capital hex digits.
  const std::string kept[] = {"duz.ini",  "duz.ini.tmp1.0123456789abcdef",  // pid 1 is alive
                              "notes.txt", "duz.ini.tmpabc", "duz.ini.tmp" + d + ".xyz",
                              ".tmp" + d, "duz.ini.tmp" + d + ".0123456789ABCDEF"};
  for (const auto& n : removed) dir.write(n, "x");
  for (const auto& n : kept) dir.write(n, "x");
  fs::create_directory(dir.path / ("dils.ini.tmp" + d));  // a folder is never ours
  fs::create_symlink("/etc/passwd", dir.path / ("balloon.ini.tmp" + d));
  // Left by a crash long enough ago (a young one may be a save in flight).
  for (const auto& e : fs::directory_iterator(dir.path)) {
    // AT_SYMLINK_NOFOLLOW ages the link itself; without it the call would try to change the times
    // of /etc/passwd.
    const timespec old_times[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, e.path().c_str(), old_times, AT_SYMLINK_NOFOLLOW), 0);
  }
  FileStorage storage(dir.path.string());
  const std::string_view own[] = {"duz.ini", "gum.ini", "tema.ini", "dils.ini", "balloon.ini"};
  // Four are the three names in `removed` plus the balloon.ini link; the folder is not counted.
  EXPECT_EQ(storage.remove_stale_temporaries(own), 4);
  for (const auto& n : removed) EXPECT_FALSE(fs::exists(dir.path / n)) << n;
  for (const auto& n : kept) EXPECT_TRUE(fs::exists(dir.path / n)) << n;
  EXPECT_TRUE(fs::is_directory(dir.path / ("dils.ini.tmp" + d)));
  // symlink_status looks at the link itself, while a plain exists would follow it to its target.
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path / ("balloon.ini.tmp" + d))));
  EXPECT_TRUE(fs::exists("/etc/passwd"));
}

TEST(SettingsStart, TheSaveFolderWithoutHomeOrXdgIsTheUsersHomeFromThePasswordDatabase) {
  // Restores the variable when the test ends, also when an ASSERT returns early. An empty `old`
  // means it was unset, which is not the same as set to an empty string.
  struct Env {
    const char* name;
    std::optional<std::string> old;
    explicit Env(const char* n) : name(n) {
      if (const char* v = std::getenv(n)) old = v;
    }
    ~Env() {
      if (old) ::setenv(name, old->c_str(), 1);
      else ::unsetenv(name);
    }
  } home("HOME"), xdg("XDG_DATA_HOME");
  ::setenv("XDG_DATA_HOME", "/data", 1);
  ::setenv("HOME", "/home/child", 1);
  EXPECT_EQ(tb::save_folder_path(std::nullopt), "/data/tinyband");
  EXPECT_EQ(tb::save_folder_path(std::string("/given")), "/given");
  ::setenv("XDG_DATA_HOME", "relative", 1);  // only an absolute path counts
  EXPECT_EQ(tb::save_folder_path(std::nullopt), "/home/child/.local/share/tinyband");
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("HOME");
  const passwd* me = ::getpwuid(::getuid());
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(tb::save_folder_path(std::nullopt), std::string(me->pw_dir) + "/.local/share/tinyband");
  EXPECT_NE(tb::save_folder_path(std::nullopt).front(), '.');  // never the current folder
}

TEST(SettingsStart, WithoutAFolderNothingReadsAndEverySaveFails) {
  // With an empty folder, simply joining folder, slash and name would give "/duz.ini", hence the
  // check at the root below.
  FileStorage storage("");
  EXPECT_FALSE(storage.read("duz.ini"));
  EXPECT_FALSE(storage.write_atomic("duz.ini", "x"));
  EXPECT_FALSE(fs::exists("/duz.ini"));
}

class AtomicSave : public ::testing::TestWithParam<FileStorage::Step> {};

// A global, so that the plain function below can tell which step to fail; it is set before each
// save.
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
  // Holds on both paths: a failed save removes its temporary, and a completed one has renamed it
  // over the old file.
  EXPECT_EQ(dir.entries(), 1u);
}

// The steps are listed in the order a save takes them; only the last comes after the rename.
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
  EXPECT_FALSE(storage.read("dils.ini").has_value());
  EXPECT_DOUBLE_EQ(tb::read_setting(w, "dils.ini", "Score", "Score2", 0), 1);  // held for this run
  // A second world on the same storage reads 0, so the unsaved value lives in the world and not in
  // the storage.
  tb::World next_run(s);
  EXPECT_DOUBLE_EQ(tb::read_setting(next_run, "dils.ini", "Score", "Score2", 0), 0);
}

TEST(SettingsWrite, FileNamesCannotLeaveTheFolder) {
  TempDir dir;
  // The storage works in a subfolder, so "../escape.ini" would land in the temporary folder, where
  // the test can look for it and still clean up.
  FileStorage storage((dir.path / "inner").string());
  fs::create_directories(dir.path / "inner");
  EXPECT_FALSE(storage.write_atomic("../escape.ini", "x"));
  EXPECT_FALSE(storage.write_atomic("", "x"));
  EXPECT_FALSE(fs::exists(dir.path / "escape.ini"));
}

// Changing one key in a parsed document keeps the other sections, unlike a whole save through
// write_setting.
TEST(SettingsDoc, SetReplacesOneValueAndKeepsTheRest) {
  tb::IniDoc doc = tb::IniDoc::parse("[Score]\nScore2=1\n[Extra]\nk=v\n");
  doc.set("Score", "Score2", *tb::format_real(2));
  EXPECT_EQ(doc.text(), "[Score]\nScore2=\"2.000000\"\n[Extra]\nk=v\n");
}

}  // namespace
