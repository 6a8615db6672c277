/*
 * Inspects and ages the entries directly inside the save folder, and runs the real executable on
 * it through a shell, gathering its output and exit status.
 */
#include "tests/hardening/hostile_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <ctime>

#include "platform/posix/file_storage.hpp"

namespace tb::test {

int HostileFolder::temporaries() const {
  int n = 0;
  for (auto& e : fs::directory_iterator(save))
    n += FileStorage::temporary_owner(e.path().filename().string()) >= 0;
  return n;
}

void HostileFolder::age_everything(long seconds) const {
  const std::time_t then = std::time(nullptr) - seconds;
  // Access time and modification time, in that order, both set to the same past moment.
  const timespec times[2] = {{then, 0}, {then, 0}};
  for (auto& e : fs::directory_iterator(save)) ::utimensat(AT_FDCWD, e.path().c_str(), times, AT_SYMLINK_NOFOLLOW);
}

AppRun run_app(const fs::path& save_dir, int frames, int seconds) {
  std::string cmd = "timeout -s KILL " + std::to_string(seconds) + ' ' + TINYBAND_EXE +
                    " --headless --frames " + std::to_string(frames) + " --save-dir '" +
                    save_dir.string() + "' 2>&1";
  AppRun r;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  // Output is drained to its end before pclose waits, so a full pipe cannot block the app.
  std::array<char, 4096> buf{};
  while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
  int st = ::pclose(p);
  // 137 is 128 + 9, the status for SIGKILL, so a run that timeout killed gives -1.
  r.status = WIFEXITED(st) && WEXITSTATUS(st) != 137 ? WEXITSTATUS(st) : -1;
  return r;
}

}  // namespace tb::test
