// The real tinyband executable on a virtual display with SDL's disk audio
// driver: what a player would see and hear.
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "keyboard/keys.hpp"
#include "platform/common/letterbox.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Result {
  int status = -1;
  std::string out, err;
};

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool have_xvfb() { return access("/usr/bin/xvfb-run", X_OK) == 0; }

class AppRun : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tb_app_test_" + std::to_string(getpid()) + "_" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "save");
  }
  void TearDown() override { fs::remove_all(dir); }
  // The language was chosen on an earlier run: the play screen comes at frame 300.
  void later_start() { std::ofstream(dir / "save" / "gecx.ini") << "[Score]\nScore2=1\n"; }

  // Runs the app with a script; on a virtual X display when there is one,
  // else with SDL's offscreen video driver.
  // With `headless` the same run goes to the headless runner instead.
  Result run(const std::string& script, int frames, std::vector<std::string> env_extra,
             bool headless = false) {
    std::ofstream(dir / "script.txt") << script;
    std::vector<std::string> args;
    if (headless) args = {TB_TINYBAND, "--headless"};
    else if (have_xvfb()) args = {"/usr/bin/xvfb-run", "-a", "-s", "-screen 0 " + screen, TB_TINYBAND};
    else args = {TB_TINYBAND}, env_extra.push_back("SDL_VIDEODRIVER=offscreen");
    if (!played) args.insert(args.end(), {"--script", (dir / "script.txt").string()});
    for (std::string a : {std::string("--frames"), std::to_string(frames), std::string("--save-dir"),
                          (dir / "save").string(), std::string("--assets"), std::string(TB_ASSET_OUT)})
      args.push_back(a);
    if (!headless && !played) args.insert(args.end(), {"--screenshot", (dir / "shot.png").string()});
    args.insert(args.end(), extra_args.begin(), extra_args.end());
    env_extra.push_back("SDL_DISKAUDIOFILE=" + (dir / "audio.raw").string());
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      std::string v = *e;
      if (v.rfind("SDL_", 0) != 0 && v.rfind("TINYBAND_", 0) != 0 && v.rfind("ASAN_OPTIONS=", 0) != 0)
        env.push_back(v);
    }
    // The display and bus libraries SDL loads and unloads keep allocations
    // that the leak checker cannot tell from ours; memory errors still abort.
    const char* asan = std::getenv("ASAN_OPTIONS");
    env.push_back(std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "detect_leaks=0");
    env.insert(env.end(), env_extra.begin(), env_extra.end());

    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    std::string out = (dir / "out.txt").string(), err = (dir / "err.txt").string();
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Result r;
    // On a busy machine the virtual X server can fail to come up in time;
    // that says nothing about the app, so try again.
    for (int attempt = 0; attempt < 3; ++attempt) {
      pid_t pid = 0;
      r.status = -1;
      if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      r.out = slurp(out);
      r.err = slurp(err);
      if (r.err.find("xvfb-run: error") == std::string::npos) break;
    }
    posix_spawn_file_actions_destroy(&files);
    return r;
  }

  // Left channel of the recording (the app asks for 32-bit float stereo).
  std::vector<float> recording() {
    std::string raw = slurp(dir / "audio.raw");
    std::vector<float> all(raw.size() / sizeof(float));
    std::memcpy(all.data(), raw.data(), all.size() * sizeof(float));
    std::vector<float> left;
    for (std::size_t i = 0; i + 1 < all.size(); i += 2) left.push_back(all[i]);
    return left;
  }

  struct Shot {
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;  // 0xRRGGBB
    std::uint32_t at(double x, double y) const {
      return px[static_cast<std::size_t>(static_cast<int>(y) * w + static_cast<int>(x))];
    }
  };
  Shot screenshot() {
    Shot shot;
    SDL_Surface* loaded = IMG_Load((dir / "shot.png").c_str());
    if (!loaded) return shot;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    shot.w = s->w;
    shot.h = s->h;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x)
        shot.px.push_back(static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFF);
    SDL_FreeSurface(s);
    return shot;
  }

  // The share of the screenshot's pixels that differ from its corner pixel.
  double drawn_share() {
    SDL_Surface* loaded = IMG_Load((dir / "shot.png").c_str());
    if (!loaded) return -1;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    const auto* px = static_cast<const std::uint32_t*>(s->pixels);
    const int stride = s->pitch / 4;
    long differ = 0;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) differ += px[y * stride + x] != px[0];
    double share = static_cast<double>(differ) / (s->w * s->h);
    SDL_FreeSurface(s);
    return share;
  }

  fs::path dir;
  std::string screen = "1280x1024x24";  // the virtual X server's screen
  std::vector<std::string> extra_args;
  bool played = false;  // no script and no screenshot: the app as a child plays it
};

#define SKIP_WITHOUT_DISPLAY(r)                                                  \
  if ((r).status == 1 && (r).err.find("no window") != std::string::npos)         \
  GTEST_SKIP() << "no X server and no offscreen video driver: " << (r).err

constexpr double kRate = 48000;

// Where the recording first leaves silence (its size when it never does).
std::size_t onset_of(const std::vector<float>& l) {
  std::size_t i = 0;
  while (i < l.size() && l[i] == 0) ++i;
  return i;
}

double rms(const std::vector<float>& l, std::size_t from, std::size_t n) {
  double energy = 0;
  for (std::size_t i = from; i < from + n && i < l.size(); ++i) energy += l[i] * l[i];
  return std::sqrt(energy / static_cast<double>(n));
}

TEST_F(AppRun, AKeyTappedOnTheKeyboardIsHeardAfterSilence) {
  // The centre of the on-screen keyboard's low Re key.
  const auto& re = tb::keyboard::kWhiteKeys[1];
  const double x = re.left + tb::keyboard::kWhiteWidth / 2, y = tb::keyboard::kWhiteRegionTop + 30;
  later_start();
  Result r = run("390 down 0 " + std::to_string(x) + " " + std::to_string(y) + "\n392 up 0\n", 450,
                 {"SDL_AUDIODRIVER=disk"});
  SKIP_WITHOUT_DISPLAY(r);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("390 play "), std::string::npos) << r.out;

  std::vector<float> l = recording();
  // 450 frames are 7.5 s; the disk driver keeps only roughly to real time.
  ASSERT_GT(l.size(), 4.5 * kRate);
  std::size_t onset = onset_of(l);
  ASSERT_LT(onset, l.size()) << "nothing was heard";
  // The tap came 6.5 s into the run, after the silent splash screen.
  EXPECT_GT(onset / kRate, 3.25);
  EXPECT_GT(rms(l, onset, static_cast<std::size_t>(0.3 * kRate)), 0.01);

  double drawn = drawn_share();
  ASSERT_GE(drawn, 0) << "no screenshot";
  EXPECT_GT(drawn, 0.2) << "the keyboard is not on the screenshot";
}

TEST_F(AppRun, TheSoundCheckBeepsAnAOnATap) {
  Result r = run("90 down 0 400 240\n92 up 0\n", 150,
                 {"SDL_AUDIODRIVER=disk", "TINYBAND_SOUND_CHECK=1"});
  SKIP_WITHOUT_DISPLAY(r);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("90 play ses_deneme_bip 1 0"), std::string::npos) << r.out;

  std::vector<float> l = recording();
  std::size_t onset = onset_of(l);
  const std::size_t span = static_cast<std::size_t>(0.2 * kRate);
  ASSERT_LT(onset + span, l.size()) << "nothing was heard";
  EXPECT_GT(onset / kRate, 0.75);
  EXPECT_GT(rms(l, onset, span), 0.1);
  int crossings = 0;
  for (std::size_t i = onset; i < onset + span; ++i) crossings += (l[i] < 0) != (l[i + 1] < 0);
  EXPECT_NEAR(crossings, 2 * 440 * 0.2, 6);
  EXPECT_GT(drawn_share(), 0.01) << "the loudspeaker is not on the screenshot";
}

// A child's run writes no trace (nothing a line per note) unless --trace asks;
// a scripted run always writes it.
TEST_F(AppRun, APlayedRunWritesTheTraceOnlyWhenAsked) {
  played = true;
  Result quiet = run("", 30, {"SDL_AUDIODRIVER=dummy"});
  SKIP_WITHOUT_DISPLAY(quiet);
  EXPECT_EQ(quiet.status, 0) << quiet.err;
  EXPECT_EQ(quiet.out, "");
  extra_args = {"--trace"};
  Result traced = run("", 30, {"SDL_AUDIODRIVER=dummy"});
  EXPECT_EQ(traced.status, 0) << traced.err;
  EXPECT_EQ(traced.out.rfind("0 room dil_secim\n", 0), 0u) << traced.out;
}

TEST_F(AppRun, WithoutASoundDeviceTheAppPlaysSilently) {
  Result r = run("30 key 65 down\n31 key 65 up\n", 60,
                 {"SDL_AUDIODRIVER=no_such_driver", "TINYBAND_SOUND_CHECK=1"});
  SKIP_WITHOUT_DISPLAY(r);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("30 play ses_deneme_bip 1 0"), std::string::npos) << r.out;
  EXPECT_FALSE(fs::exists(dir / "audio.raw"));
  EXPECT_GT(drawn_share(), 0.01);
}

// Without a window manager to grow it (a kiosk, a virtual display) the full
// screen window must still be drawn edge to edge, letterboxed.
TEST_F(AppRun, FullscreenFillsTheScreenWithTheSpaceBetweenBars) {
  screen = "1280x720x24";
  extra_args = {"--fullscreen"};
  Result r = run("", 10, {"SDL_AUDIODRIVER=dummy"});
  SKIP_WITHOUT_DISPLAY(r);
  ASSERT_EQ(r.status, 0) << r.err;
  Shot shot = screenshot();
  ASSERT_GT(shot.w, 0) << "no screenshot";
  if (have_xvfb()) {
    EXPECT_EQ(shot.w, 1280);
    EXPECT_EQ(shot.h, 720);
  }
  ASSERT_FALSE(shot.w == 800 && shot.h == 480) << "the window was not made full screen";
  tb::Letterbox box = tb::Letterbox::fit(shot.w, shot.h);
  ASSERT_TRUE(box.left >= 2 || box.top >= 2) << "this screen has no bars to check";
  // The sky at the top right corner of the space (the voice buttons take the
  // top left), the keyboard along its bottom.
  const std::uint32_t sky = shot.at(box.to_window_x(797), box.to_window_y(40));
  EXPECT_NE(sky, 0u);
  EXPECT_EQ(shot.at(box.to_window_x(797), box.to_window_y(3)), sky);
  for (double x : {3.0, 400.0, 797.0}) EXPECT_NE(shot.at(box.to_window_x(x), box.to_window_y(477)), 0u) << x;
  // Bars on both sides take the colour round the screen shown (the first
  // start's language screen: its sky), never black.
  constexpr std::uint32_t kLanguageSky = 0xBDE3F7;
  const double mid_x = shot.w / 2.0, mid_y = shot.h / 2.0;
  if (box.left >= 2) {
    EXPECT_EQ(shot.at(box.left / 2, mid_y), kLanguageSky);
    EXPECT_EQ(shot.at(shot.w - 1 - box.left / 2, mid_y), kLanguageSky);
  } else {
    EXPECT_EQ(shot.at(mid_x, box.top / 2), kLanguageSky);
    EXPECT_EQ(shot.at(mid_x, shot.h - 1 - box.top / 2), kLanguageSky);
  }
}

TEST_F(AppRun, AScreenshotNeedsAWritableFile) {
  fs::create_directories(dir / "shot.png");  // a folder where the file should go
  Result r = run("", 5, {"SDL_AUDIODRIVER=dummy"});
  SKIP_WITHOUT_DISPLAY(r);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
}

TEST_F(AppRun, AScriptGivesTheSameTraceOnTheDesktopAsHeadless) {
  const std::string script =
      "310 down 0 100 450\n312 up 0\n320 key 65 down\n321 key 65 up\n325 net off\n"
      "326 display 1024 768\n330 dump\n";
  later_start();
  Result desktop = run(script, 340, {"SDL_AUDIODRIVER=dummy"});
  SKIP_WITHOUT_DISPLAY(desktop);
  ASSERT_EQ(desktop.status, 0) << desktop.err;
  fs::remove_all(dir / "save");
  fs::create_directories(dir / "save");
  later_start();
  Result headless = run(script, 340, {}, true);
  ASSERT_EQ(headless.status, 0) << headless.err;
  EXPECT_NE(headless.out.find("310 play "), std::string::npos) << headless.out;
  EXPECT_NE(headless.out.find("330 obj "), std::string::npos) << headless.out;
  EXPECT_EQ(desktop.out, headless.out);
}

}  // namespace
