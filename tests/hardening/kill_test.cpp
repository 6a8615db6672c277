// Saves killed at random moments: every file keeps the old value or the new
// one, whole, and the next start clears what the killed runs left behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <chrono>
#include <thread>

#include "engine/random.hpp"
#include "engine/world.hpp"
#include "platform/posix/file_storage.hpp"
#include "state/app_state.hpp"
#include "state/ini.hpp"
#include "tests/hardening/hostile_folder.hpp"

namespace {

using tb::test::HostileFolder;

// Saves start, start + 1, ... into `file` for ever, telling `announce` each
// value before its save begins.
[[noreturn]] void save_for_ever(const std::string& folder, tb::Field field, int start, int announce) {
  tb::FileStorage storage(folder);
  tb::Services services;
  services.storage = &storage;
  tb::World world(services);
  for (int v = start;; ++v) {
    if (::write(announce, &v, sizeof v) != sizeof v) ::_exit(3);
    tb::save(world, field, v);
  }
}

TEST(KilledSaves, LeaveTheOldOrTheNewValueAndNoTemporaryAfterTheNextStart) {
  HostileFolder f;
  tb::Random random(12);
  const tb::Field fields[] = {tb::Field::notaduz, tb::Field::temas, tb::Field::dil};
  int left_temporaries = 0;
  for (int kill = 0; kill < 50; ++kill) {
    const tb::Field field = fields[kill % 3];
    const auto& file = tb::settings_file(field).file;
    const std::string path = (f.save / file).string();
    tb::FileStorage reader(f.save.string());
    auto read_value = [&]() -> double {
      auto text = reader.read(file);
      if (!text) return 0;
      auto v = tb::IniDoc::parse(*text).get(tb::kSettingsSection, tb::kSettingsKey);
      EXPECT_TRUE(v.has_value()) << "torn file: " << *text;
      return v ? tb::parse_real(*v).value_or(-1) : -1;
    };
    const int before = static_cast<int>(read_value());
    const int temporaries_before = f.temporaries();

    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipe_fds[0]);
      save_for_ever(f.save.string(), field, before + 1, pipe_fds[1]);
    }
    ::close(pipe_fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(200 + random.below(3000)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself";
    int announced = before, v = 0;
    while (::read(pipe_fds[0], &v, sizeof v) == sizeof v) announced = v;
    ::close(pipe_fds[0]);

    // The last save begun either reached the disk whole or left the one before.
    const double after = read_value();
    EXPECT_TRUE(after == announced || after == announced - 1 || (announced == before && after == before))
        << "kill " << kill << ": " << after << " after announcing " << announced;
    left_temporaries += f.temporaries() > temporaries_before;
  }
  // Kills do land between creating a temporary and renaming it.
  EXPECT_GT(left_temporaries, 0);
  std::printf("%d of 50 kills left a temporary file\n", left_temporaries);
  // Just left, they may as well be saves in flight in another pid namespace:
  // a start keeps them until they are a few minutes old.
  const int left = f.temporaries();
  tb::test::AppRun run = tb::test::run_app(f.save, 1);
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(f.temporaries(), left);
  f.age_everything(tb::FileStorage::kStaleAfterSeconds + 60);
  run = tb::test::run_app(f.save, 1);
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(f.temporaries(), 0);
}

}  // namespace
