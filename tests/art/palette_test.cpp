// The theme palettes keep their promises to every picture drawn from them:
// each theme has every role, its selected look is clearly brighter than the
// one at rest, its off look is clearly dull, its outline is a deep shade but
// never black, and each theme keeps the colours it is named for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>

#include "tests/art/art_test_util.hpp"

namespace {

using namespace tb::art_test;

struct Colour {
  double r = 0, g = 0, b = 0;  // 0..1
};

using Palette = std::map<std::string, Colour>;

// palettes.ini: [themeN] sections of `role = #RRGGBB`; ';' starts a comment.
std::map<int, Palette> read_palettes() {
  // A file that cannot be opened gives an empty map, which EveryThemeHasEveryRole reports at theme
  // 0.
  std::map<int, Palette> out;
  std::ifstream in(fs::path(TB_TEST_ART_SRC) / "palettes.ini");
  std::string line;
  Palette* current = nullptr;
  while (std::getline(in, line)) {
    // Without a ';' find gives npos, and substr then keeps the whole line.
    line = line.substr(0, line.find(';'));
    if (line.rfind("[theme", 0) == 0) {
      // The prefix "[theme" is 6 characters long and stoi stops at the bracket, so [theme3] gives
      // 3. The pointer stays valid while more themes are added because std::map does not move its
      // elements.
      current = &out[std::stoi(line.substr(6))];
      continue;
    }
    const auto eq = line.find('=');
    const auto hash = line.find('#');
    if (!current || eq == std::string::npos || hash == std::string::npos) continue;
    std::string role = line.substr(0, eq);
    role.erase(std::remove(role.begin(), role.end(), ' '), role.end());
    const std::string hex = line.substr(hash + 1, 6);
    // A malformed colour is skipped, so its role is absent from the palette and the role test
    // names it.
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) continue;
    // For example FF8000 splits into 255, 128 and 0, stored as 1, about 0.502 and 0.
    const unsigned v = static_cast<unsigned>(std::stoul(hex, nullptr, 16));
    (*current)[role] = {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
  }
  return out;
}

// Relative luminance, as screen contrast is measured.
double luminance(const Colour& c) {
  // Undoes the sRGB curve before weighting, so a channel of 0.5 counts as about 0.214. The weights
  // add up to 1, which puts white at 1 and black at 0.
  auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double contrast(const Colour& a, const Colour& b) {
  const double la = luminance(a), lb = luminance(b);
  // The lighter colour goes on top, so the argument order does not matter. The ratio runs from 1
  // for equal luminance to 21 for black on white.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double saturation(const Colour& c) {
  const double hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
  // Black would divide by zero, so it counts as having no saturation.
  return hi == 0 ? 0 : (hi - lo) / hi;
}

double hue(const Colour& c) {
  const double hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), d = hi - lo;
  // Greys have no hue; returning 0 also avoids dividing by zero below.
  if (d == 0) return 0;
  // The strongest channel picks the sector: red around 0, green around 2, blue around 4, each unit
  // being 60 degrees. For (1, 0.4, 0.7) this is -0.3 / 0.6 = -0.5, or -30 degrees, which the last
  // line turns into 330.
  double h = hi == c.r ? std::fmod((c.g - c.b) / d, 6.0) : hi == c.g ? (c.b - c.r) / d + 2 : (c.r - c.g) / d + 4;
  h *= 60;
  return h < 0 ? h + 360 : h;
}

const char* const kRoles[] = {"bg",   "bg2",  "base", "light", "accent", "accent2", "accent3",
                              "ring", "outline", "text", "dark", "shine",  "lock"};

TEST(Palettes, EveryThemeHasEveryRole) {
  const auto palettes = read_palettes();
  for (int theme = 0; theme <= 4; ++theme) {
    // This has to be an ASSERT, because at() on the next line throws for a missing theme.
    ASSERT_TRUE(palettes.count(theme)) << "no [theme" << theme << "]";
    for (const char* role : kRoles) EXPECT_TRUE(palettes.at(theme).count(role)) << theme << " " << role;
  }
}

TEST(Palettes, SelectedIsBrighterOffIsDullOutlinesAreDeepButNotBlack) {
  // Goes through every section found in the file, and at() throws if one of the four roles is
  // missing.
  for (const auto& [theme, p] : read_palettes()) {
    const Colour base = p.at("base"), light = p.at("light"), dark = p.at("dark"), outline = p.at("outline");
    // With a base luminance of 0.30, light must be above 0.42 and dark below 0.225.
    EXPECT_GT(luminance(light), 1.4 * luminance(base)) << "theme " << theme << ": selected not clearly brighter";
    EXPECT_LT(luminance(dark), 0.75 * luminance(base)) << "theme " << theme << ": sonuk not clearly darker";
    EXPECT_LT(saturation(dark), 0.5 * saturation(base)) << "theme " << theme << ": sonuk still colourful";
    // Contrast is the same in both directions, so the next check is needed to make the outline the
    // darker one. For a base luminance of 0.30 the two together mean an outline below 0.35 / 2 -
    // 0.05 = 0.125.
    EXPECT_GT(contrast(outline, base), 2.0) << "theme " << theme << ": outline does not stand out";
    EXPECT_LT(luminance(outline), luminance(base)) << "theme " << theme << ": outline lighter than the fill";
    EXPECT_GT(luminance(outline), 0.01) << "theme " << theme << ": outline is black";
    EXPECT_GT(saturation(outline), 0.3) << "theme " << theme << ": outline is grey, not a shade of the fill";
  }
}

// Hue ranges in degrees; a range may wrap past 360.
TEST(Palettes, EachThemeKeepsTheColoursItIsNamedFor) {
  struct Case {
    int theme;
    const char* role;
    double from, to;
    const char* what;
  };
  const Case cases[] = {
      {1, "base", 320, 360, "candy buttons are pink"},
      {1, "bg", 20, 50, "candy layers are cream"},
      {2, "base", 90, 150, "flower buttons are green"},
      {2, "accent", 40, 60, "flower accent is yellow"},
      {2, "accent2", 190, 220, "flower has a soft blue"},
      {3, "bg", 190, 215, "balloon sky is blue"},
      {3, "accent", 350, 10, "balloon has a bright red"},
      {3, "accent2", 45, 60, "balloon has a bright yellow"},
      {4, "base", 260, 290, "gum buttons are purple"},
      {4, "accent", 150, 175, "gum has mint"},
  };
  const auto palettes = read_palettes();
  for (const Case& c : cases) {
    const double h = hue(palettes.at(c.theme).at(c.role));
    // When from is greater than to, the range wraps: 350 to 10 accepts 355 and 5 but not 180.
    const bool in = c.from <= c.to ? (h >= c.from && h <= c.to) : (h >= c.from || h <= c.to);
    EXPECT_TRUE(in) << c.what << ": theme " << c.theme << " " << c.role << " has hue " << h;
  }
  // With no theme stored the look is neutral: calmer than every theme.
  for (int theme = 1; theme <= 4; ++theme)
    EXPECT_LT(saturation(palettes.at(0).at("base")), saturation(palettes.at(theme).at("base")))
        << "the neutral look is as loud as theme " << theme;
}

}  // namespace
