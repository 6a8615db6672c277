// The desktop platform's own window on SDL's offscreen driver: window events
// reach the world's input as the engine's pointers and key codes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/world.hpp"
#include "platform/sdl/desktop.hpp"

namespace {

struct Desktop : testing::Test {
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // No GPU libraries in the test process: their allocations outlive SDL_Quit.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  }
  void SetUp() override {
    std::string error;
    if (!platform.open({}, error)) GTEST_SKIP() << error;
    world = std::make_unique<tb::World>(platform.services());
    world->define_room({"r", {}});
    world->start("r");
  }
  // Feeds the queued events into a frame and returns that frame's input.
  const tb::Input& frame() {
    EXPECT_TRUE(loop().tick());
    return world->input();
  }
  tb::FrameLoop& loop() {
    if (!loop_) loop_ = std::make_unique<tb::FrameLoop>(*world, platform, pacer);
    return *loop_;
  }
  void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    push(e);
  }
  void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    push(e);
  }
  void key(Uint32 type, SDL_Scancode sc, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.keysym.sym = k;
    push(e);
  }

  tb::DesktopPlatform platform;
  std::unique_ptr<tb::World> world;
  tb::EveryTick pacer;
  std::unique_ptr<tb::FrameLoop> loop_;
};

TEST_F(Desktop, TheMouseIsPointerZeroAndFingersAreTheirOwnPointers) {
  // Record where each pointer went down during the frame (the handlers' view).
  int w = 0, h = 0;
  SDL_GetWindowSize(platform.window(), &w, &h);
  ASSERT_EQ(w, 800);
  mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
  finger(SDL_FINGERDOWN, 41, 0.5f, 0.5f);
  finger(SDL_FINGERDOWN, 42, 0.25f, 0.75f);
  // SDL's made-up twins of touches and of the mouse count for nothing.
  mouse(SDL_MOUSEBUTTONDOWN, 700, 50, SDL_TOUCH_MOUSEID);
  finger(SDL_FINGERDOWN, 43, 0.9f, 0.1f, SDL_MOUSE_TOUCHID);
  const tb::Input& in = frame();
  EXPECT_TRUE(in.pointer(0).down);
  EXPECT_DOUBLE_EQ(in.pointer(0).x, 100);
  EXPECT_DOUBLE_EQ(in.pointer(0).y, 200);
  EXPECT_TRUE(in.pointer(1).down);
  EXPECT_DOUBLE_EQ(in.pointer(1).x, 400);
  EXPECT_DOUBLE_EQ(in.pointer(1).y, 240);
  EXPECT_TRUE(in.pointer(2).down);
  EXPECT_DOUBLE_EQ(in.pointer(2).x, 200);
  EXPECT_DOUBLE_EQ(in.pointer(2).y, 360);
  for (int p = 3; p < tb::Input::kPointers; ++p) EXPECT_FALSE(in.pointer(p).down) << p;

  // The first finger lifts and slides nothing else; a new one takes its place.
  finger(SDL_FINGERUP, 41, 0.5f, 0.5f);
  finger(SDL_FINGERMOTION, 42, 0.5f, 0.75f);
  mouse(SDL_MOUSEMOTION, 150, 220);
  frame();
  EXPECT_FALSE(in.pointer(1).down);
  EXPECT_DOUBLE_EQ(in.pointer(2).x, 400);
  EXPECT_DOUBLE_EQ(in.pointer(0).x, 150);
  finger(SDL_FINGERDOWN, 44, 0.1f, 0.1f);
  mouse(SDL_MOUSEBUTTONUP, 150, 220);
  frame();
  EXPECT_TRUE(in.pointer(1).down);
  EXPECT_DOUBLE_EQ(in.pointer(1).x, 80);
  EXPECT_FALSE(in.pointer(0).down);
}

// A classroom board: twenty children's fingers at once each get a pointer of
// their own; one more finger finds none and its lift frees nobody's.
TEST_F(Desktop, TwentyFingersAtOnceAreTwentyPointers) {
  constexpr int kFingers = tb::Input::kPointers - 1;
  ASSERT_GE(kFingers, 20);
  auto across = [](int i) { return (static_cast<float>(i) + 0.5f) / (kFingers + 1); };
  for (int i = 0; i <= kFingers; ++i) finger(SDL_FINGERDOWN, 100 + i, across(i), 0.5f);
  const tb::Input& in = frame();
  EXPECT_FALSE(in.pointer(0).down) << "the mouse's pointer stays the mouse's";
  for (int p = 1; p <= kFingers; ++p) {
    EXPECT_TRUE(in.pointer(p).down) << p;
    EXPECT_NEAR(in.pointer(p).x, 800 * across(p - 1), 0.01) << p;
    EXPECT_NEAR(in.pointer(p).y, 240, 0.01) << p;
  }
  finger(SDL_FINGERUP, 100 + kFingers, across(kFingers), 0.5f);
  frame();
  for (int p = 1; p <= kFingers; ++p) EXPECT_TRUE(in.pointer(p).down) << p;
  // A lifted finger's pointer goes to the next new touch.
  finger(SDL_FINGERUP, 100 + 4, across(4), 0.5f);
  finger(SDL_FINGERDOWN, 500, 0.5f, 0.25f);
  frame();
  EXPECT_TRUE(in.pointer(5).down);
  EXPECT_NEAR(in.pointer(5).y, 120, 0.01);
}

TEST_F(Desktop, TouchesOnTheBarsReachNothing) {
  SDL_SetWindowSize(platform.window(), 1000, 480);  // 100-pixel bars left and right
  int w = 0, h = 0;
  SDL_GetWindowSize(platform.window(), &w, &h);
  if (w != 1000) GTEST_SKIP() << "the window could not be resized";
  mouse(SDL_MOUSEBUTTONDOWN, 50, 240);
  finger(SDL_FINGERDOWN, 1, 0.95f, 0.5f);
  finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f);
  const tb::Input& in = frame();
  EXPECT_FALSE(in.pointer(0).down);
  EXPECT_TRUE(in.pointer(1).down);  // the finger in the space took the first free pointer
  EXPECT_DOUBLE_EQ(in.pointer(1).x, 400);
  EXPECT_FALSE(in.pointer(2).down);
  mouse(SDL_MOUSEBUTTONDOWN, 600, 240);
  frame();
  EXPECT_DOUBLE_EQ(in.pointer(0).x, 500);
}

TEST_F(Desktop, PhysicalKeysArriveAsKeyCodes) {
  key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a);
  key(SDL_KEYDOWN, SDL_SCANCODE_KP_4, SDLK_LEFT);  // Num Lock off
  key(SDL_KEYDOWN, SDL_SCANCODE_F3, SDLK_F3);
  const tb::Input& in = frame();
  EXPECT_TRUE(in.key_pressed(65));
  EXPECT_TRUE(in.key_pressed(100));
  EXPECT_TRUE(in.key_pressed(114));
  EXPECT_FALSE(in.key_pressed(37));
  key(SDL_KEYUP, SDL_SCANCODE_A, SDLK_a);
  frame();
  EXPECT_FALSE(in.key_held(65));
  EXPECT_TRUE(in.key_held(100));
}

// Losing focus or being minimised lets go of everything held and pauses the
// sound; coming back resumes it, and new touches start from a clean slate.
TEST_F(Desktop, LeavingTheForegroundReleasesEverythingAndPausesTheSound) {
  auto window_event = [&](Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = SDL_GetWindowID(platform.window());
    push(e);
  };
  for (Uint8 away : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
    key(SDL_KEYDOWN, SDL_SCANCODE_LEFT, SDLK_LEFT);
    finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    const tb::Input& held = frame();
    ASSERT_TRUE(held.key_held(37));
    ASSERT_TRUE(held.pointer(0).down && held.pointer(1).down);

    window_event(away);
    const tb::Input& gone = frame();
    EXPECT_FALSE(gone.key_held(37));
    EXPECT_TRUE(gone.pointer(0).went_up && gone.pointer(1).went_up);
    EXPECT_FALSE(gone.pointer(0).down || gone.pointer(1).down);
    EXPECT_TRUE(platform.mixer.paused());

    window_event(away == SDL_WINDOWEVENT_MINIMIZED ? SDL_WINDOWEVENT_RESTORED
                                                   : SDL_WINDOWEVENT_FOCUS_GAINED);
    // The key and the touch end after the return: nothing is pressed twice.
    key(SDL_KEYUP, SDL_SCANCODE_LEFT, SDLK_LEFT);
    finger(SDL_FINGERUP, 5, 0.5f, 0.5f);
    mouse(SDL_MOUSEBUTTONUP, 100, 100);
    const tb::Input& back = frame();
    EXPECT_FALSE(platform.mixer.paused());
    EXPECT_FALSE(back.pointer(0).went_up || back.pointer(1).went_up);
    finger(SDL_FINGERDOWN, 6, 0.5f, 0.5f);
    EXPECT_TRUE(frame().pointer(1).went_down);  // the first finger slot is free again
    finger(SDL_FINGERUP, 6, 0.5f, 0.5f);
    frame();
  }
}

TEST_F(Desktop, ClosingTheWindowEndsTheLoop) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  push(e);
  EXPECT_FALSE(loop().tick());
  EXPECT_TRUE(world->ended());
}

// A stand-in opener on PATH that writes down the arguments it was given.
TEST(OpenUrlSpawn, TheAddressIsOneArgumentAndNoShellSeesIt) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("tb_opener_" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::path log = dir / "args.txt";
  {
    std::ofstream opener(dir / "xdg-open");
    opener << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" << log.string()
           << "'\n";
  }
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);
  std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (dir.string() + ":" + old_path).c_str(), 1);

  tb::DesktopDevice device(nullptr);
  const std::string evil = "https://example.org/$(touch${IFS}" + (dir / "owned").string() + ");`id`";
  device.open_url("file:///etc/passwd");
  device.open_url("https://example.org/a b");
  device.open_url(evil);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(log) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  setenv("PATH", old_path.c_str(), 1);

  std::ifstream in(log);
  std::string line, all;
  int lines = 0;
  while (std::getline(in, line)) {
    ++lines;
    all = line;
  }
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(all, evil);
  EXPECT_FALSE(fs::exists(dir / "owned"));
  fs::remove_all(dir);
}

}  // namespace
