// The power-off button: the wave of dark buttons, the screen pictures, the
// interstitial and the exit screen, frame by frame after the press.
#include <gtest/gtest.h>

#include <map>

#include "platform/common/simulated_network.hpp"
#include "play/power_off.hpp"
#include "tests/rhythm/selector_fixture.hpp"

namespace {

using tb::test::RhythmScreen;

struct PowerScreen : RhythmScreen {
  tb::ads::SimulatedNetwork network;
  explicit PowerScreen(bool ad_ready)
      : RhythmScreen({{"tema.ini", "[Score]\nScore2=1\n"}}, 1, nullptr, nullptr, &network) {
    network.set_fill(ad_ready);
    enter();
    frames(2);
    forget();
  }
  int count(const std::string& what) const {
    int n = 0;
    for (const auto& l : trace) n += l.ends_with(what);
    return n;
  }
  int asks() const { return count("interstitial_status Ready") + count("interstitial_status Not Ready"); }
  int shows() const { return count("ad interstitial_show"); }
  std::string look(const std::string& kind) { return picture(kind.c_str()); }
};

std::vector<std::string> family(const char* prefix, int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

// After a tap on the button (the press in frame P), frame P + N shows: the
// buttons dark so far, the pictures hidden so far.
TEST(PowerOff, TheButtonsGoDarkInAWaveThePicturesVanishAndTheExitScreenComesAt36) {
  PowerScreen s(false);
  std::map<std::string, std::string> before;
  for (const auto& b : family("s", 1, 14)) before[b] = s.look(b);
  for (const auto& b : family("r", 1, 15)) before[b] = s.look(b);
  tb::app(s.world).ritim = 4;
  s.tap("o_orta");
  ASSERT_TRUE(s.world.playing("davul_orta") || !s.plays().empty());
  s.forget();
  const std::int64_t press = s.world.frame() + 1;
  s.tap("povero");
  EXPECT_EQ(s.sound_events(), tb::test::Events{"stopall"});
  std::set<std::string> dark, hidden;
  for (const tb::play::PowerStep& step : tb::play::kPowerSteps) {
    while (s.world.frame() < press + static_cast<std::int64_t>(step.frame) - 1) {
      s.frames();
      ASSERT_EQ(s.world.room(), "arkaplan");
    }
    // One frame before the step: only the earlier groups.
    for (const auto& [b, look] : before)
      EXPECT_EQ(s.look(b) == "sonuk", dark.count(b) == 1) << b << " before frame " << step.frame;
    s.frames();
    if (step.leave) {
      EXPECT_EQ(s.world.room(), "room1") << "at frame " << step.frame;
      break;
    }
    for (auto b : step.dark) dark.insert(std::string(b));
    for (auto p : step.hidden) hidden.insert(std::string(p));
    for (const char* p : {"ekrani", "ekran", "ektaharake", "ekran_stops", "ekran_rim", "cerceves"})
      EXPECT_EQ(s.one(p).look.alpha == 0, hidden.count(p) == 1) << p << " at frame " << step.frame;
  }
  EXPECT_EQ(dark.size(), 24u);
  EXPECT_EQ(s.shows(), 0) << "no interstitial ready, none shown";
}

TEST(PowerOff, TheButtonsOutsideTheWaveKeepTheirLooks) {
  PowerScreen s(false);
  std::vector<std::string> kept{"s13", "s14", "r13", "r14", "r15"};
  std::map<std::string, std::string> before;
  for (const auto& b : kept) before[b] = s.look(b);
  s.tap("povero");
  s.frames(34);
  ASSERT_EQ(s.world.room(), "arkaplan");
  for (const auto& b : kept) EXPECT_EQ(s.look(b), before[b]) << b;
  for (const auto& b : family("s", 1, 12)) EXPECT_EQ(s.look(b), "sonuk") << b;
  for (const auto& b : family("r", 1, 12)) EXPECT_EQ(s.look(b), "sonuk") << b;
}

TEST(PowerOff, ASecondPressStopsAllSoundsAgainAndReArmsEveryTimer) {
  PowerScreen s(false);
  s.tap("povero");
  tb::Object& button = s.one("povero");
  std::vector<std::int64_t> armed;
  for (std::size_t t = 0; t < tb::play::kPowerSteps.size(); ++t)
    armed.push_back(s.world.timer_left(button, static_cast<int>(t)));
  s.frames(9);  // the first press was 10 frames ago
  s.forget();
  s.tap("povero");
  EXPECT_EQ(s.sound_events(), tb::test::Events{"stopall"});
  for (std::size_t t = 0; t < armed.size(); ++t)
    EXPECT_EQ(s.world.timer_left(button, static_cast<int>(t)), armed[t]) << "timer " << t;
  s.frames(static_cast<int>(armed[0]) - 1);
  EXPECT_NE(s.look("s1"), "sonuk") << "the first press's frame 20 passed without effect";
  s.frames();
  EXPECT_EQ(s.look("s1"), "sonuk");
  s.frames(static_cast<int>(armed[8] - armed[0]) - 1);
  EXPECT_EQ(s.world.room(), "arkaplan");
  s.frames();
  EXPECT_EQ(s.world.room(), "room1");
}

// The hold asks for the interstitial once a press, the sequence once more at
// frame 34; the simulated network is ready again only after a new load.
TEST(PowerOff, TheInterstitialIsAskedForOnceAPressAndAgainAtFrame34) {
  struct Case {
    const char* name;
    bool ready;
    int hold;           // frames the finger stays down on the button
    bool reload;        // the network loads a new interstitial before frame 34
    int asks, shows;
  };
  const Case cases[] = {
      {"no ad ready, a tap", false, 1, false, 2, 0},
      {"ready, a tap", true, 1, false, 2, 1},
      {"ready, a long hold", true, 30, false, 2, 1},
      {"ready, and ready again at 34", true, 1, true, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PowerScreen s(c.ready);
    s.touch_down(0, "povero");
    for (int f = 0; f < c.hold; ++f) s.frames();
    s.world.input().pointer_up(0);
    EXPECT_EQ(s.asks(), 1);
    EXPECT_EQ(s.shows(), c.ready ? 1 : 0);
    if (c.reload) s.network.interstitial_load();
    while (s.world.room() == "arkaplan") s.frames();
    EXPECT_EQ(s.asks(), c.asks);
    EXPECT_EQ(s.shows(), c.shows);
  }
}

TEST(PowerOff, AHoldThatStartedElsewhereShowsNothing) {
  PowerScreen s(true);
  const tb::Rect r = s.world.hit_area(s.one("povero"));
  s.world.input().pointer_down(0, 400, 300);
  s.frames();
  s.world.input().pointer_move(0, r.cx(), r.cy());
  s.frames(20);
  s.world.input().pointer_up(0);
  s.frames();
  EXPECT_EQ(s.asks(), 0);
  EXPECT_EQ(s.shows(), 0);
  EXPECT_FALSE(s.world.timer_armed(s.one("povero"), 0)) << "only a press arms the sequence";
}

// The instrument on a dark button is drawn dimmed with it, so the whole
// button reads as off; s13 is not in the wave and keeps its colours.
TEST(PowerOff, TheIconOnADarkButtonIsDrawnDimmed) {
  PowerScreen s(false);
  s.tap("povero");
  s.frames(20);
  auto icon_tint = [&s](const char* button, const char* icon) {
    const tb::Object& b = s.one(button);
    for (const auto& item : s.world.draw_list().items)
      if (item.sprite && item.sprite->name == icon && item.x == b.x && item.y == b.y) return item.tint;
    ADD_FAILURE() << "no " << icon << " drawn on " << button;
    return 0u;
  };
  EXPECT_EQ(s.look("s1"), "sonuk");
  EXPECT_NE(icon_tint("s1", "simge_kaval"), 0xFFFFFFu);
  EXPECT_EQ(icon_tint("s13", "simge_elektro_saz"), 0xFFFFFFu);
}

TEST(PowerOff, ADarkButtonPressedTakesItsOwnLookAgain) {
  PowerScreen s(false);
  s.tap("povero");
  s.frames(28);
  ASSERT_EQ(s.look("s5"), "sonuk");
  ASSERT_EQ(s.look("r1"), "sonuk");
  s.tap("s5");
  EXPECT_EQ(s.look("s5"), "aacikdus");
  EXPECT_EQ(s.look("s1"), "duss");
  s.tap("r1");
  EXPECT_NE(s.look("r1"), "sonuk");
  EXPECT_EQ(s.world.room(), "arkaplan") << "the sequence runs on";
}

}  // namespace
