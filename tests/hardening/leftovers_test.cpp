// What the start-up cleaner may remove from a save folder: only the
// temporaries of the app's own settings files that crashed runs left, never
// another program's file, a temporary that may belong to a live save, or
// anything behind a save folder that is a link.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "platform/posix/file_storage.hpp"
#include "tests/hardening/hostile_folder.hpp"

namespace {

using tb::test::fs::path;
using tb::test::HostileFolder;

// A pid that no process holds now.
long dead_pid() {
  pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

enum class Made { file, link, folder };

struct Leftover {
  const char* what;
  std::string name;  // "{pid}" stands for the owner's pid
  long owner;
  Made made;
  bool young;  // written just now rather than long ago
  bool removed;
};

std::string named(const Leftover& l) {
  std::string n = l.name;
  auto at = n.find("{pid}");
  if (at != std::string::npos) n.replace(at, 5, std::to_string(l.owner));
  return n;
}

TEST(StartUpCleaner, RemovesOnlyTheAppsOwnStaleTemporaries) {
  const long dead = dead_pid();
  const Leftover rows[] = {
      {"a crashed save", "duz.ini.tmp{pid}.0123456789abcdef", dead, Made::file, false, true},
      {"a crashed save of the older form", "gecx.ini.tmp{pid}", dead, Made::file, false, true},
      {"a link left at a temporary's name", "balloon.ini.tmp{pid}.0123456789abcdef", dead, Made::link, false, true},
      {"another program's temporary", "holiday-photo.jpg.tmp{pid}", dead, Made::file, false, false},
      {"another program's, random form", "thesis.docx.tmp{pid}.0123456789abcdef", dead, Made::file, false, false},
      {"a name that only ends like the app's", "xduz.ini.tmp{pid}", dead, Made::file, false, false},
      {"a name that only starts like the app's", "tema.ini.bak.tmp{pid}", dead, Made::file, false, false},
      {"young: a live save in another pid namespace", "tema.ini.tmp{pid}.fedcba9876543210", dead, Made::file,
       true, false},
      {"a live owner", "pianom.ini.tmp{pid}.0123456789abcdef", 1, Made::file, false, false},
      {"a folder", "dils.ini.tmp{pid}", dead, Made::folder, false, false},
  };
  HostileFolder f;
  HostileFolder young;  // made apart, so aging the old ones leaves them young
  for (const Leftover& l : rows) {
    const path at = (l.young ? young.save : f.save) / named(l);
    if (l.made == Made::file) HostileFolder::put(at, "[Score]\n");
    if (l.made == Made::link) tb::test::fs::create_symlink(f.outside / "outside.ini", at);
    if (l.made == Made::folder) tb::test::fs::create_directory(at);
  }
  f.age_everything(tb::FileStorage::kStaleAfterSeconds + 60);
  for (const Leftover& l : rows)
    if (l.young) tb::test::fs::rename(young.save / named(l), f.save / named(l));
  const auto outside = f.outside_files();

  tb::test::AppRun run = tb::test::run_app(f.save, 1);
  ASSERT_EQ(run.status, 0) << run.out;
  for (const Leftover& l : rows) {
    SCOPED_TRACE(l.what);
    EXPECT_EQ(tb::test::fs::exists(tb::test::fs::symlink_status(f.save / named(l))), !l.removed) << named(l);
  }
  EXPECT_EQ(f.outside_files(), outside);
}

// The folder a linked save folder leads to may be anyone's: the cleaner
// leaves it alone, while saves and reads still go through the link.
TEST(StartUpCleaner, LeavesASaveFolderThatIsALinkAlone) {
  HostileFolder f;
  const std::string stale = "duz.ini.tmp" + std::to_string(dead_pid()) + ".0123456789abcdef";
  HostileFolder::put(f.outside / stale, "[Score]\n");
  HostileFolder::put(f.outside / "gecx.ini", "[Score]\nScore2=1\n");
  tb::test::fs::remove(f.save);
  tb::test::fs::create_directory_symlink(f.outside, f.save);
  const tb::test::fs::file_time_type then = tb::test::fs::file_time_type::clock::now() - std::chrono::hours(1);
  tb::test::fs::last_write_time(f.outside / stale, then);

  for (const path& named : {f.save, path(f.save.string() + "//")}) {
    SCOPED_TRACE(named);
    tb::test::AppRun run = tb::test::run_app(named, 1);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(tb::test::fs::exists(f.outside / stale));
    // The settings behind the link were read: a later start goes to the splash.
    EXPECT_NE(run.out.find("0 room giris1\n"), std::string::npos) << run.out;
  }

  // The same leftover in a real folder goes.
  HostileFolder g;
  HostileFolder::put(g.save / stale, "[Score]\n");
  tb::test::fs::last_write_time(g.save / stale, then);
  tb::test::AppRun run = tb::test::run_app(g.save, 1);
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_FALSE(tb::test::fs::exists(g.save / stale));
}

}  // namespace
