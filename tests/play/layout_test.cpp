// Where the play screen's controls stand, read from the world's objects: a
// control is an active object whose kind answers a press, a hold or a
// release, so whatever a section adds to the screen joins these checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ads/ads.hpp"
#include "play/layout.hpp"
#include "tests/rhythm/selector_fixture.hpp"

namespace {

namespace layout = tb::play::layout;
using tb::Rect;
using Files = std::vector<std::pair<std::string, std::string>>;

struct Control {
  std::string kind;
  Rect box;                 // the picture's hit box: the size a child sees
  std::vector<Rect> shape;  // where a touch reaches it
};

std::vector<Control> controls(const tb::World& world) {
  std::vector<Control> out;
  for (const auto& o : world.objects()) {
    const tb::Kind& k = world.kind_of(*o);
    if (o->removed || !o->active || !(k.press || k.hold || k.release)) continue;
    std::vector<Rect> shape = world.hit_shape(*o);
    if (!shape.empty()) out.push_back({k.name, world.hit_area(*o), std::move(shape)});
  }
  return out;
}

bool overlaps(const std::vector<Rect>& shape, const Rect& r) {
  return std::any_of(shape.begin(), shape.end(), [&](const Rect& part) { return part.overlaps(r); });
}
bool overlaps(const Control& a, const Control& b) {
  return std::any_of(b.shape.begin(), b.shape.end(), [&](const Rect& part) { return overlaps(a.shape, part); });
}
bool inside(const Rect& in, const Rect& r) { return r.l >= in.l && r.t >= in.t && r.r <= in.r && r.b <= in.b; }

// Overlaps placed on purpose: a padlock stands on the button it locks.
bool on_purpose(const Control& a, const Control& b) {
  for (const tb::ads::Extra& e : tb::ads::kExtras)
    if (!e.padlock.empty() && ((a.kind == e.padlock && b.kind == e.locked_button) ||
                               (b.kind == e.padlock && a.kind == e.locked_button)))
      return true;
  return false;
}

std::string where(const Rect& r) {
  std::ostringstream out;
  out << '(' << r.l << ", " << r.t << ", " << r.r << ", " << r.b << ')';
  return out.str();
}

// A pad is at most about 85 wide and stands wholly in the pad band.
constexpr double kPadMostWide = 85;

// The rules a child's finger needs, for one state of the screen.
void check_layout(const tb::World& world, const std::string& when) {
  SCOPED_TRACE(when);
  const std::vector<Control> all = controls(world);
  ASSERT_GE(all.size(), 40u) << "the screen's controls";
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Control& c = all[i];
    SCOPED_TRACE(c.kind + " at " + where(c.box));
    const bool padlock = std::any_of(tb::ads::kExtras.begin(), tb::ads::kExtras.end(),
                                     [&](const tb::ads::Extra& e) { return e.padlock == c.kind; });
    if (!padlock) {  // a padlock is a part of its button
      EXPECT_GE(c.box.r - c.box.l, 44);
      EXPECT_GE(c.box.b - c.box.t, 44);
    }
    EXPECT_TRUE(inside({0, 0, 800, 480}, c.box)) << "on the screen";
    EXPECT_FALSE(overlaps(c.shape, layout::kBannerStrip)) << "under the banner strip";
    EXPECT_FALSE(overlaps(c.shape, layout::kCentreColumn)) << "in the centre column";
    // In the pad band only the pads, but in its centre gap; nothing reaches
    // from the band into the keys.
    for (const Rect& part : c.shape) {
      if (!part.overlaps(layout::kPadBand) || inside(layout::kPadBandGap, part)) continue;
      EXPECT_TRUE(inside(layout::kPadBand, c.box) && c.box.r - c.box.l <= kPadMostWide)
          << "in the pad band, and not a pad: part " << where(part);
    }
    for (const auto& region : world.input().regions())
      EXPECT_FALSE(overlaps(c.shape, region.area)) << "on the key region of code " << region.code;
    for (std::size_t j = i + 1; j < all.size(); ++j)
      EXPECT_TRUE(on_purpose(c, all[j]) || !overlaps(c, all[j])) << "over " << all[j].kind << " at " << where(all[j].box);
  }
}

// The screen as it is entered, in each theme and with none, with the extras
// locked and unlocked (the padlocks and their buttons), and once its timers
// have run (the tempo light's look, the particles, the hints' fades).
TEST(PlayScreenLayout, EveryControlIsBigEnoughAndHasItsOwnGroundInEveryTheme) {
  for (int temas = 0; temas <= 4; ++temas)
    for (bool unlocked : {false, true}) {
      Files files;
      if (temas) files.push_back({"tema.ini", "[Score]\nScore2=" + std::to_string(temas) + "\n"});
      if (unlocked)
        for (const tb::ads::Extra& e : tb::ads::kExtras)
          files.push_back({std::string(tb::settings_file(e.flag).file), "[Score]\nScore2=1\n"});
      tb::test::RhythmScreen s(files);
      s.enter();
      s.frames();
      const std::string when = "temas " + std::to_string(temas) + (unlocked ? ", unlocked" : ", locked");
      check_layout(s.world, when + ", at entry");
      s.frames(300);
      check_layout(s.world, when + ", 300 frames on");
    }
}

// Playing a rhythm swaps the stop button into the slot and lights a tempo
// button; the stop button keeps the slot's ground.
TEST(PlayScreenLayout, ThePlayingScreenKeepsTheRules) {
  tb::test::RhythmScreen s(Files{{"tema.ini", "[Score]\nScore2=2\n"}});
  s.enter();
  s.frames();
  s.tap("r2");
  s.frames(5);
  ASSERT_NE(s.world.first("o_stping"), nullptr);
  check_layout(s.world, "playing r2");
  s.tap("o_arti");
  s.frames();
  s.tap("s9");
  s.frames(30);
  check_layout(s.world, "fast, voice 9");
}

}  // namespace
