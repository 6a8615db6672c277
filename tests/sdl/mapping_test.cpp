// Window-to-space letterboxing and the physical key map.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/common/web_address.hpp"
#include "platform/common/web_keys.hpp"
#include "platform/posix/device.hpp"
#include "platform/sdl/keys.hpp"
#include "platform/common/letterbox.hpp"

namespace {

using tb::Letterbox;

struct FitCase {
  double w, h;
  double scale, left, top;
};

TEST(Letterbox, FitsTheSpaceWithItsAspectKept) {
  const FitCase cases[] = {
      {800, 480, 1, 0, 0},      {1600, 960, 2, 0, 0},    {2400, 1440, 3, 0, 0},
      {1000, 480, 1, 100, 0},   {800, 800, 1, 0, 160},   {400, 480, 0.5, 0, 120},
      {2560, 1440, 3, 80, 0},   {1920, 1200, 2.4, 0, 24}, {801, 480, 1, 0.5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    Letterbox b = Letterbox::fit(c.w, c.h);
    EXPECT_DOUBLE_EQ(b.scale, c.scale);
    EXPECT_DOUBLE_EQ(b.left, c.left);
    EXPECT_DOUBLE_EQ(b.top, c.top);
    // The space's corners land on the window's inner edges.
    EXPECT_DOUBLE_EQ(b.to_window_x(800), c.w - c.left);
    EXPECT_DOUBLE_EQ(b.to_window_y(480), c.h - c.top);
  }
}

struct PointCase {
  double w, h, wx, wy;
  bool inside;
  double sx, sy;
};

TEST(Letterbox, WindowPointsMapBackAndBarsReachNothing) {
  const PointCase cases[] = {
      {800, 480, 0, 0, true, 0, 0},
      {800, 480, 799.5, 479.5, true, 799.5, 479.5},
      {1600, 960, 800, 480, true, 400, 240},
      {1000, 480, 100, 0, true, 0, 0},
      {1000, 480, 500, 240, true, 400, 240},
      {1000, 480, 99.9, 240, false, 0, 0},   // left bar
      {1000, 480, 900, 240, false, 0, 0},    // right bar
      {800, 800, 400, 100, false, 0, 0},     // top bar
      {800, 800, 400, 640, false, 0, 0},     // bottom bar
      {800, 800, 400, 639, true, 400, 479},
      {2560, 1440, 80 + 3 * 37, 3 * 450, true, 37, 450},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.wx << "," << c.wy);
    Letterbox b = Letterbox::fit(c.w, c.h);
    auto p = b.inside(c.wx, c.wy);
    ASSERT_EQ(p.has_value(), c.inside);
    if (p) {
      EXPECT_NEAR(p->x, c.sx, 1e-9);
      EXPECT_NEAR(p->y, c.sy, 1e-9);
      EXPECT_NEAR(b.to_window_x(p->x), c.wx, 1e-9);
      EXPECT_NEAR(b.to_window_y(p->y), c.wy, 1e-9);
    }
  }
}

TEST(Letterbox, MovesOffTheSpaceStillMap) {
  // A finger that slides onto a bar keeps being tracked, outside the space.
  Letterbox b = Letterbox::fit(1000, 480);
  auto p = b.to_space(50, 240);
  EXPECT_DOUBLE_EQ(p.x, -50);
  EXPECT_DOUBLE_EQ(p.y, 240);
}

struct KeyCase {
  SDL_Scancode scancode;
  SDL_Keycode keycode;
  const char* web_code;  // the browser's KeyboardEvent.code and .key for the same key
  const char* web_key;
  int code;
};

// The desktop and the browser give one code for one key.
TEST(KeyMap, PhysicalKeysGiveVirtualKeyCodes) {
  const KeyCase cases[] = {
      {SDL_SCANCODE_A, SDLK_a, "KeyA", "a", 65},
      {SDL_SCANCODE_J, SDLK_j, "KeyJ", "J", 74},
      {SDL_SCANCODE_Z, SDLK_z, "KeyZ", "z", 90},
      {SDL_SCANCODE_Y, SDLK_y, "KeyY", "y", 89},
      {SDL_SCANCODE_Z, SDLK_y, "KeyZ", "y", 89},  // German layout: the label counts
      {SDL_SCANCODE_Q, 0x0439, "KeyQ", "\u0439", 81},  // a Cyrillic layout still plays the letter keys
      {SDL_SCANCODE_LEFT, SDLK_LEFT, "ArrowLeft", "ArrowLeft", 37},
      {SDL_SCANCODE_UP, SDLK_UP, "ArrowUp", "ArrowUp", 38},
      {SDL_SCANCODE_RIGHT, SDLK_RIGHT, "ArrowRight", "ArrowRight", 39},
      {SDL_SCANCODE_DOWN, SDLK_DOWN, "ArrowDown", "ArrowDown", 40},
      // Keypad with Num Lock on, and off (the key then reports a cursor key).
      {SDL_SCANCODE_KP_0, SDLK_KP_0, "Numpad0", "0", 96},
      {SDL_SCANCODE_KP_0, SDLK_INSERT, "Numpad0", "Insert", 96},
      {SDL_SCANCODE_KP_1, SDLK_KP_1, "Numpad1", "1", 97},
      {SDL_SCANCODE_KP_1, SDLK_END, "Numpad1", "End", 97},
      {SDL_SCANCODE_KP_4, SDLK_KP_4, "Numpad4", "4", 100},
      {SDL_SCANCODE_KP_4, SDLK_LEFT, "Numpad4", "ArrowLeft", 100},
      {SDL_SCANCODE_KP_8, SDLK_KP_8, "Numpad8", "8", 104},
      {SDL_SCANCODE_KP_8, SDLK_UP, "Numpad8", "ArrowUp", 104},
      {SDL_SCANCODE_F1, SDLK_F1, "F1", "F1", 112},
      {SDL_SCANCODE_F5, SDLK_F5, "F5", "F5", 116},
      {SDL_SCANCODE_F9, SDLK_F9, "F9", "F9", 120},
      // Keys the app does not use.
      {SDL_SCANCODE_F10, SDLK_F10, "F10", "F10", 0},
      {SDL_SCANCODE_1, SDLK_1, "Digit1", "1", 0},
      {SDL_SCANCODE_SPACE, SDLK_SPACE, "Space", " ", 0},
      {SDL_SCANCODE_RETURN, SDLK_RETURN, "Enter", "Enter", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "scancode " << c.scancode << " keycode " << c.keycode);
    EXPECT_EQ(tb::virtual_key(c.scancode, c.keycode), c.code);
    EXPECT_EQ(tb::web_virtual_key(c.web_code, c.web_key), c.code) << c.web_code;
  }
}

TEST(KeyMap, EveryLetterAndKeypadDigitInOrder) {
  for (int i = 0; i < 26; ++i)
    EXPECT_EQ(tb::virtual_key(static_cast<SDL_Scancode>(SDL_SCANCODE_A + i), SDLK_a + i), 65 + i);
  EXPECT_EQ(tb::virtual_key(SDL_SCANCODE_KP_0, SDLK_KP_0), 96);
  for (int d = 1; d <= 8; ++d)
    EXPECT_EQ(tb::virtual_key(static_cast<SDL_Scancode>(SDL_SCANCODE_KP_1 + d - 1), SDLK_KP_1 + d - 1),
              96 + d);
}

TEST(OpenUrl, OnlyPlainWebAddressesAreOpened) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/page", true},
      {"http://example.org", true},
      {"HTTPS://Example.org/a?b=c#d", true},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org", false},
      {"example.org", false},
      {"", false},
      {"--help", false},
      {"https://example.org/ --new-window", false},
      {"https://example.org/\n", false},
      {"https://example.org/$(id);rm", true},  // harmless: no shell sees it
  };
  for (const auto& [url, ok] : cases) {
    SCOPED_TRACE(url);
    EXPECT_EQ(tb::openable_url(url), ok);
  }
}

// The kernel's own view in /sys: an interface that is up (flag 0x1), not
// loopback (0x8) and operationally up (or of unknown state, as virtual
// links report) carries traffic.
TEST(Network, ConnectedWhenAnInterfaceOtherThanLoopbackRuns) {
  namespace fs = std::filesystem;
  if (!fs::exists("/sys/class/net")) GTEST_SKIP() << "no /sys/class/net";
  bool expected = false;
  for (const auto& dev : fs::directory_iterator("/sys/class/net")) {
    std::string flags, state;
    std::ifstream(dev.path() / "flags") >> flags;
    std::ifstream(dev.path() / "operstate") >> state;
    unsigned long f = std::stoul(flags, nullptr, 16);
    if ((f & 0x1) && !(f & 0x8) && (state == "up" || state == "unknown")) expected = true;
  }
  EXPECT_EQ(tb::network_interface_up(), expected);
  tb::DesktopDevice device(nullptr);
  EXPECT_EQ(device.network_connected(), expected);
  EXPECT_EQ(device.display_width(), 800);  // no window to ask: the space's size
}

}  // namespace
