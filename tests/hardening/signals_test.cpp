// A run asked to stop by SIGTERM, SIGINT or SIGHUP ends at a frame
// boundary: every trace line whole, the end traced, the saves under way
// finished, no temporary file left, and the documented exit status.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/hardening/hostile_folder.hpp"

namespace {

using tb::test::HostileFolder;

struct Stopped {
  int status = -1;  // the exit status, -1 when it did not exit by itself
  std::string out;
};

// Starts the app with `args` (stdout captured), waits for `ready` in its
// trace, sends `signal` `delay_ms` later and reads the rest.
Stopped stop_run(const std::vector<std::string>& args, const std::string& ready, int signal, int delay_ms,
                 bool desktop = false) {
  int out[2];
  if (::pipe(out) != 0) return {};
  pid_t child = ::fork();
  if (child == 0) {
    ::dup2(out[1], 1);
    ::close(out[0]);
    ::close(out[1]);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (desktop) {
      // The display and bus libraries SDL loads keep allocations the leak
      // checker cannot tell from ours; memory errors still abort.
      const char* asan = std::getenv("ASAN_OPTIONS");
      ::setenv("ASAN_OPTIONS", ((asan ? std::string(asan) + ":" : "") + "detect_leaks=0").c_str(), 1);
    }
    std::vector<char*> argv{const_cast<char*>(TINYBAND_EXE)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(TINYBAND_EXE, argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  Stopped r;
  bool sent = false;
  char buf[4096];
  // Bounded so that a run that never gets ready or never stops fails the
  // test instead of hanging it.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (;;) {
    pollfd p{out[0], POLLIN, 0};
    if (::poll(&p, 1, 100) < 0) break;
    if (p.revents) {
      ssize_t n = ::read(out[0], buf, sizeof buf);
      if (n <= 0) break;
      r.out.append(buf, static_cast<std::size_t>(n));
    }
    if (!sent && r.out.find(ready) != std::string::npos) {
      std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
      ::kill(child, signal);
      sent = true;
    }
    if (std::chrono::steady_clock::now() > give_up) {
      ::kill(child, SIGKILL);
      break;
    }
  }
  ::close(out[0]);
  int st = 0;
  ::waitpid(child, &st, 0);
  if (WIFEXITED(st)) r.status = WEXITSTATUS(st);
  return r;
}

// Every line `FRAME EVENT...`, frames never going down, the last `FRAME end`;
// returns the last value the trace says was saved to `file` (-1: none).
double check_trace(const std::string& out, const std::string& file) {
  EXPECT_FALSE(out.empty());
  EXPECT_EQ(out.back(), '\n') << "the last line is torn";
  std::istringstream lines(out);
  const std::regex line(R"((\d+) (\S.*))");
  long frame = 0;
  std::string last;
  double saved = -1;
  for (std::string l; std::getline(lines, l);) {
    std::smatch m;
    if (!std::regex_match(l, m, line)) {
      ADD_FAILURE() << "not a trace line: " << l;
      continue;
    }
    EXPECT_GE(std::stol(m[1]), frame) << l;
    frame = std::stol(m[1]);
    last = m[2];
    const std::string save = "save " + file + " ";
    if (last.rfind(save, 0) == 0) saved = std::stod(last.substr(save.size()));
  }
  EXPECT_EQ(last, "end");
  return saved;
}

// A later start that goes to the sounds screen and flips the note naming
// every third frame, each flip a save of duz.ini.
std::string flipping_script() {
  std::string s = "310 down 0 @dil_secimi_tr_yap\n311 up 0\n340 down 0 @o_ayarlar_menu\n341 up 0\n";
  for (int i = 0, f = 420; i < 20000; ++i, f += 3)
    s += std::to_string(f) + " down 0 @" + (i % 2 ? "cd_kapali" : "dore_kapali") + "\n" +
         std::to_string(f + 1) + " up 0\n";
  return s;
}

struct StopSignal {
  const char* name;
  int signal;
  int status;  // 128 + the signal's number
};

const StopSignal kStopSignals[] = {
    {"SIGTERM", SIGTERM, 143},
    {"SIGINT", SIGINT, 130},
    {"SIGHUP", SIGHUP, 129},
};

class StopSignals : public testing::TestWithParam<StopSignal> {};

TEST_P(StopSignals, EndTheHeadlessRunnerBetweenFramesWithItsSavesWhole) {
  const StopSignal& s = GetParam();
  HostileFolder f;
  HostileFolder::put(f.save / "gecx.ini", "[Score]\nScore2=1\n");
  HostileFolder::put(f.root / "flip.txt", flipping_script());
  // The signal lands at different moments of the saves: at once, and a little later.
  for (int delay_ms : {0, 3, 17}) {
    SCOPED_TRACE(delay_ms);
    tb::test::fs::remove(f.save / "duz.ini");  // the script's first flip finds the naming it expects
    Stopped r = stop_run({"--headless", "--save-dir", f.save.string(), "--script", (f.root / "flip.txt").string(),
                          "--frames", "100000000"},
                         "save duz.ini", s.signal, delay_ms);
    EXPECT_EQ(r.status, s.status);
    const double saved = check_trace(r.out, "duz.ini");
    ASSERT_GE(saved, 0) << r.out.substr(r.out.size() > 300 ? r.out.size() - 300 : 0);
    EXPECT_EQ(f.temporaries(), 0);
    EXPECT_EQ(HostileFolder::get(f.save / "duz.ini"),
              "[Score]\nScore2=\"" + std::string(saved ? "1" : "0") + ".000000\"\n");
  }
}

TEST_P(StopSignals, EndTheDesktopBetweenFramesWithItsTrace) {
  const StopSignal& s = GetParam();
  HostileFolder f;
  Stopped r = stop_run({"--save-dir", f.save.string(), "--frames", "100000", "--trace"}, "0 room dil_secim\n", s.signal, 50, true);
  if (r.status == 1 && r.out.find("0 room") == std::string::npos) GTEST_SKIP() << "no offscreen video";
  EXPECT_EQ(r.status, s.status);
  check_trace(r.out, "");
  EXPECT_EQ(f.temporaries(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StopSignals, testing::ValuesIn(kStopSignals),
                         [](const testing::TestParamInfo<StopSignal>& i) { return std::string(i.param.name); });

}  // namespace
