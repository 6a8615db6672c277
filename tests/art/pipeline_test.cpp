// The picture build on small sources written by the test: variants, names,
// origins, palette colours, frames and atlas sharing, and the errors an
// author gets for a faulty source.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/catalogue.hpp"
#include "tests/art/art_test_util.hpp"

namespace {

using namespace tb::art_test;

using Files = std::map<std::string, std::string>;

// Writes a source tree (palettes from the real one plus `files`) and builds it.
struct Build {
  // Both folders are removed with the Build, so a test must keep it alive while it opens atlas
  // pages or reads files from the output.
  TempDir src, out;
  // Each status starts at -1, so a stage that was never run counts as failed in ok().
  RunResult expand, pack;
  tb::SpriteCatalogue cat;
  std::string error;

  explicit Build(const Files& files) {
    // The real palettes are copied in so that {{p.base}} and similar roles resolve to the colours
    // the app uses. The paths in files are relative to the same source root.
    write_file(src.path() / "palettes.ini", read_file(fs::path(TB_TEST_ART_SRC) / "palettes.ini"));
    for (const auto& [name, text] : files) write_file(src.path() / name, text);
    expand = run({TB_TEST_PYTHON, std::string(TB_TEST_ART_SRC) + "/tools/expand.py", src.path().string(),
                  out.path().string()});
    // Packing works on what the expansion wrote, so it is skipped after a failure; pack.status
    // then stays at -1 and why() shows the messages of expand.py.
    if (expand.status != 0) return;
    pack = run({TB_TEST_PACK, out.path().string()});
    // The result of the read is not kept: a failed read leaves its reason in error, and ok()
    // requires that to be empty.
    if (pack.status == 0) tb::art::read_catalogue(out.path().string(), cat, &error);
  }
  bool ok() const { return expand.status == 0 && pack.status == 0 && error.empty(); }
  std::string why() const { return expand.errors + pack.errors + error; }
};

// A themed key: a flat rectangle of the theme's base colour.
const char* kThemedKey = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:tb="urn:tinyband:art"
  width="40" height="100" tb:origin="top-left" tb:themes="1 2 3 4" tb:name="tus{theme}"
  tb:names="1=tus"><rect width="40" height="100" fill="{{p.base}}"/></svg>)";

// The language code en appears in built names as ing, so this source makes yazi_tr and yazi_ing.
// The hit box is written as x, y, width and height: 5 5 30 30 ends at 35 on both axes.
const char* kLanguageSign = R"(<svg xmlns:tb="urn:tinyband:art" width="120" height="50"
  tb:origin="10 20" tb:hitbox="5 5 30 30" tb:langs="tr en" tb:name="yazi_{lang}"
  tb:text.tr="Şarkı" tb:text.en="Song">
  <rect width="120" height="50" rx="20" fill="#3A8EE6"/>
  <text x="60" y="36" text-anchor="middle" font-family="Andika" font-size="28">{{text}}</text></svg>)";

// A logo in every theme and language; theme 1 keeps its own names.
const char* kLogo = R"(<svg xmlns:tb="urn:tinyband:art" width="200" height="80" tb:origin="center"
  tb:themes="1 2 3 4" tb:langs="tr en" tb:name="t{theme}_{lang}"
  tb:names="1.tr=velmo_logo 1.en=velmo_logo1" tb:text.4.en="Gum music" tb:text.tr="Müzik"
  tb:text.en="Music">
  <rect width="200" height="80" rx="30" fill="{{p.base}}"/>
  <text x="100" y="52" text-anchor="middle" font-family="Andika">{{text}}</text></svg>)";

// An eye open for 105 frames except a 10-frame blink, drawn from a part.
const char* kBlinkingEye = R"(
def pictures(art):
    frames = []
    for f in range(105):
        shut = art.blink(f, 90, 10)
        body = art.part("eye", ry=art.fmt(20 * (1 - shut) + 1))
        frames.append(art.svg(60, 60, body))
    return [art.Picture("goz", 60, 60, "center", frames)]
)";
// The white disc stays the same while only the ellipse's height changes. Its ry is 20 * (1 - shut)
// + 1, so it goes from 21 when open down to 1 when shut and never reaches 0.
const char* kEyePart = R"(<g><circle cx="30" cy="30" r="28" fill="#FFFFFF"/>
  <ellipse cx="30" cy="30" rx="24" ry="{{ry}}" fill="#222244"/></g>)";

TEST(PictureBuild, MakesEveryVariantWithItsNameSizeOriginAndFrames) {
  // The sources cover both forms, SVG templates and a Python script, and all the ways of naming:
  // by theme, by language, by both, and with names set for single variants.
  Build b(Files{{"pictures/keyboard/tus.svg", kThemedKey},
           {"pictures/menus/yazi.svg", kLanguageSign},
           {"pictures/play/logo.svg", kLogo},
           {"pictures/animals/goz.py", kBlinkingEye},
           {"parts/eye.svg", kEyePart}});
  ASSERT_TRUE(b.ok()) << b.why();

  struct Expect {
    const char* name;
    double w, h, ox, oy;
    int frames;
    tb::Rect hit;
  };
  // Fifteen pictures come from four sources: 4 themes of the key, 2 languages of the sign, 1 eye,
  // and 4 x 2 = 8 logos. Theme 1 takes the names given in tb:names, while the others follow the
  // tb:name pattern. A centre origin is half the size, so 200 x 80 gives 100, 40, and without
  // tb:hitbox the box covers the whole picture.
  const Expect table[] = {
      {"tus", 40, 100, 0, 0, 1, {0, 0, 40, 100}},
      {"tus2", 40, 100, 0, 0, 1, {0, 0, 40, 100}},
      {"tus3", 40, 100, 0, 0, 1, {0, 0, 40, 100}},
      {"tus4", 40, 100, 0, 0, 1, {0, 0, 40, 100}},
      {"yazi_tr", 120, 50, 10, 20, 1, {5, 5, 35, 35}},
      {"yazi_ing", 120, 50, 10, 20, 1, {5, 5, 35, 35}},
      {"goz", 60, 60, 30, 30, 105, {0, 0, 60, 60}},
      {"velmo_logo", 200, 80, 100, 40, 1, {0, 0, 200, 80}},
      {"velmo_logo1", 200, 80, 100, 40, 1, {0, 0, 200, 80}},
      {"t2_tr", 200, 80, 100, 40, 1, {0, 0, 200, 80}},
      {"t2_ing", 200, 80, 100, 40, 1, {0, 0, 200, 80}},
      {"t3_tr", 200, 80, 100, 40, 1, {0, 0, 200, 80}},
      {"t3_ing", 200, 80, 100, 40, 1, {0, 0, 200, 80}},
      {"t4_tr", 200, 80, 100, 40, 1, {0, 0, 200, 80}},
      {"t4_ing", 200, 80, 100, 40, 1, {0, 0, 200, 80}},
  };
  // The equal count rules out extra pictures, which the lookups by name below would not notice.
  EXPECT_EQ(b.cat.size(), std::size(table));
  for (const Expect& e : table) {
    // find returns null for an unknown name, so a missing variant is reported by its name before
    // the pointer is used.
    const tb::Sprite* s = b.cat.find(e.name);
    ASSERT_NE(s, nullptr) << e.name;
    EXPECT_EQ(s->width, e.w) << e.name;
    EXPECT_EQ(s->height, e.h) << e.name;
    EXPECT_EQ(s->origin_x, e.ox) << e.name;
    EXPECT_EQ(s->origin_y, e.oy) << e.name;
    EXPECT_EQ(s->frames, e.frames) << e.name;
    EXPECT_EQ(s->hitbox.l, e.hit.l) << e.name;
    EXPECT_EQ(s->hitbox.t, e.hit.t) << e.name;
    EXPECT_EQ(s->hitbox.r, e.hit.r) << e.name;
    EXPECT_EQ(s->hitbox.b, e.hit.b) << e.name;
  }
}

// The full-screen layer, small keys and a long animation are packed together, so that pages have
// to hold cells of very different sizes.
TEST(PictureBuild, CellsLieInsideTheirPagesWithoutOverlapping) {
  const char* layer = R"(<svg xmlns:tb="urn:tinyband:art" width="800" height="480" tb:origin="top-left">
    <rect width="800" height="480" fill="#BFE6FF"/></svg>)";
  Build b(Files{{"pictures/play/arka.svg", layer},
                {"pictures/play/tus.svg", kThemedKey},
                {"pictures/play/goz.py", kBlinkingEye},
                {"parts/eye.svg", kEyePart}});
  ASSERT_TRUE(b.ok()) << b.why();
  for (int d : {1, 2}) {
    const auto& files = d == 1 ? b.cat.atlases_1x : b.cat.atlases_2x;
    // Sizes are collected in page order, so that a cell's atlas number can be used directly as the
    // index.
    std::vector<std::pair<int, int>> sizes;
    for (const auto& f : files) {
      auto page = load_png(f);
      ASSERT_EQ(cairo_surface_status(page.get()), CAIRO_STATUS_SUCCESS) << f;
      sizes.emplace_back(cairo_image_surface_get_width(page.get()), cairo_image_surface_get_height(page.get()));
    }
    // Frames that look the same share a cell, and the set reduces them to one entry. The 105
    // frames of the eye then count as a few rectangles and the pairwise comparison stays short.
    std::set<std::tuple<int, int, int, int, int>> cells;
    for (const auto& [name, s] : b.cat.all())
      for (const auto& c : d == 1 ? s.cells_1x : s.cells_2x) {
        // Sprite sizes are in 1x pixels, so a 40-wide key must have a cell 40 wide at 1x and 80
        // wide at 2x.
        EXPECT_EQ(c.w, s.width * d) << name;
        cells.insert({c.atlas, c.x, c.y, c.w, c.h});
      }
    for (auto [atlas, x, y, w, h] : cells) {
      // A cell that names a page beyond the list makes at() throw, which fails the test instead of
      // reading past the end.
      const auto [pw, ph] = sizes.at(static_cast<std::size_t>(atlas));
      EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= pw && y + h <= ph) << d << "x cell at " << x << "," << y;
      for (auto [atlas2, x2, y2, w2, h2] : cells) {
        // Cells on different pages cannot collide, and a cell must not be compared with itself.
        if (atlas2 != atlas || (x2 == x && y2 == y)) continue;
        // Two rectangles overlap only if they do so on both axes. The strict comparisons let cells
        // touch: one at x 2 with width 40 ends at 42, so a neighbour starting at 42 is still
        // allowed.
        EXPECT_FALSE(x < x2 + w2 && x2 < x + w && y < y2 + h2 && y2 < y + h)
            << d << "x cells at " << x << "," << y << " and " << x2 << "," << y2 << " overlap";
      }
    }
  }
  // The 2x full-screen layer is whole, with its own colour to the last pixel.
  const tb::AtlasCell& c = b.cat.get("arka").cells_2x[0];
  auto page = load_png(b.cat.atlases_2x.at(static_cast<std::size_t>(c.atlas)));
  Pixels p = cut(page.get(), c);
  EXPECT_EQ(p.rgb(0, 0), 0xBFE6FFu);
  // The last pixel of the 800 x 480 layer at 2x is 2 * 800 - 1 = 1599 across and 2 * 480 - 1 = 959
  // down.
  EXPECT_EQ(p.rgb(1599, 959), 0xBFE6FFu);
}

TEST(PictureBuild, AParametricSourceUsesAHelperBesideIt) {
  // This helper draws a disc of radius 18 around 20,20, so the middle of a 40 x 40 picture is
  // covered whenever the right helper was used.
  const char* helper = "def disc(colour):\n"
                       "    return f'<circle cx=\"20\" cy=\"20\" r=\"18\" fill=\"{colour}\"/>'\n";
  const char* source = "import _shapes\n"
                       "def pictures(art):\n"
                       "    return [art.Picture(f'top{t}', 40, 40, 'center',\n"
                       "                        [art.svg(40, 40, _shapes.disc(art.palette(t)['accent']))])\n"
                       "            for t in (1, 2)]\n";
  // Another area's helper of the same name must not stand in for this one.
  const char* other_helper = "def disc(colour):\n    return ''\n";
  // Python caches imported modules by name, so two folders that both import _shapes in one process
  // would share the first one loaded unless the build keeps them apart. This picture adds its own
  // rectangle, because its helper draws nothing.
  const char* other = "import _shapes\n"
                      "def pictures(art):\n"
                      "    return [art.Picture('bos', 40, 40, 'center', [art.svg(40, 40, "
                      "'<rect width=\"40\" height=\"40\"/>' + _shapes.disc('red'))])]\n";
  Build b(Files{{"pictures/ads/_shapes.py", other_helper}, {"pictures/ads/bos.py", other},
                {"pictures/ui/_shapes.py", helper}, {"pictures/ui/top.py", source}});
  ASSERT_TRUE(b.ok()) << b.why();
  // Two themes of top and one bos make three; the helper files, whose names start with an
  // underscore, give no pictures of their own.
  EXPECT_EQ(b.cat.size(), 3u);
  ASSERT_TRUE(b.cat.contains("top1"));
  ASSERT_TRUE(b.cat.contains("top2"));
  const tb::AtlasCell& c = b.cat.get("top1").cells_1x[0];
  auto page = load_png(b.cat.atlases_1x.at(static_cast<std::size_t>(c.atlas)));
  // The other helper returns an empty string, which would leave this pixel transparent with alpha
  // 0.
  EXPECT_EQ(cut(page.get(), c).alpha(20, 20), 255u) << "top1 was drawn with the other area's helper";
}

TEST(PictureBuild, LanguageVariantsCarryTheirOwnWordsInTheTextList) {
  // Values that read as numbers keep their written form on a label and still count in expressions.
  const char* counter = R"(<svg xmlns:tb="urn:tinyband:art" width="60" height="40" tb:origin="center"
    tb:text="07" tb:half="1.50"><text x="{{= half * 20}}" y="30" font-family="Andika">{{text}} {{half}}</text></svg>)";
  Build b(Files{{"pictures/menus/yazi.svg", kLanguageSign}, {"pictures/play/logo.svg", kLogo},
                {"pictures/ui/sayac.svg", counter}});
  ASSERT_TRUE(b.ok()) << b.why();
  const std::string texts = read_file(b.out.path() / "texts.txt");
  // The expanded SVG of frame 0 is kept in the work folder under the picture's name, and there the
  // result of the expression can be seen.
  EXPECT_NE(read_file(b.out.path() / "work/sayac/0.svg").find("x=\"30\""), std::string::npos);
  // Each line holds picture name, font family and words, separated by tabs. The closing line break
  // makes sure that nothing follows the words. Theme 4 in English shows that tb:text.4.en wins
  // over the general tb:text.en, while theme 4 in Turkish falls back to tb:text.tr.
  for (const char* line : {"yazi_tr\tAndika\tŞarkı\n", "yazi_ing\tAndika\tSong\n",
                           "velmo_logo\tAndika\tMüzik\n", "velmo_logo1\tAndika\tMusic\n",
                           "t4_tr\tAndika\tMüzik\n", "t4_ing\tAndika\tGum music\n",
                           "sayac\tAndika\t07 1.50\n"})
    EXPECT_NE(texts.find(line), std::string::npos) << line << " not in:\n" << texts;
}

TEST(PictureBuild, ThemedVariantsTakeTheirThemesColoursAtBothDensities) {
  Build b(Files{{"pictures/keyboard/tus.svg", kThemedKey}});
  ASSERT_TRUE(b.ok()) << b.why();
  const std::string palettes = read_file(fs::path(TB_TEST_ART_SRC) / "palettes.ini");
  const std::pair<const char*, int> variants[] = {{"tus", 1}, {"tus2", 2}, {"tus3", 3}, {"tus4", 4}};
  std::set<std::uint32_t> seen;
  for (auto [name, theme] : variants) {
    // The base colour of the theme, as palettes.ini states it.
    const auto section = palettes.find("[theme" + std::to_string(theme) + "]");
    // The search starts at the theme's own section, because every theme has a base line and a
    // search from the top would find the first one each time.
    const auto line = palettes.find("base = #", section);
    // The text "base = #" is 8 characters long, so the six hex digits start at line + 8.
    const std::uint32_t base = std::stoul(palettes.substr(line + 8, 6), nullptr, 16);
    const tb::Sprite& s = b.cat.get(name);
    auto at1 = load_png(b.cat.atlases_1x.at(static_cast<std::size_t>(s.cells_1x[0].atlas)));
    auto at2 = load_png(b.cat.atlases_2x.at(static_cast<std::size_t>(s.cells_2x[0].atlas)));
    Pixels p1 = cut(at1.get(), s.cells_1x[0]), p2 = cut(at2.get(), s.cells_2x[0]);
    ASSERT_EQ(p1.w, 40);
    ASSERT_EQ(p2.w, 80);
    ASSERT_EQ(p2.h, 200);
    // The points are the middle and a corner at each density. The corners show that the rectangle
    // reaches the edge at full strength, without a blended or transparent border. At 2x the last
    // pixel of 80 x 200 is 79,199.
    for (auto [px, x, y] : {std::tuple{&p1, 20, 50}, {&p1, 0, 0}, {&p2, 79, 199}, {&p2, 40, 100}}) {
      // The colour comparison relies on this: cairo stores premultiplied values, which equal the
      // plain colour only when alpha is 255.
      EXPECT_EQ(px->alpha(x, y), 255u) << name << " at " << x << "," << y;
      EXPECT_EQ(px->rgb(x, y), base) << name << " at " << x << "," << y;
    }
    seen.insert(base);
  }
  // If two themes had the same base colour, the checks above could pass with the themes mixed up.
  EXPECT_EQ(seen.size(), 4u) << "each theme has its own base colour";
}

TEST(PictureBuild, IdenticalFramesShareOneCell) {
  Build b(Files{{"pictures/animals/goz.py", kBlinkingEye}, {"parts/eye.svg", kEyePart}});
  ASSERT_TRUE(b.ok()) << b.why();
  const tb::Sprite& eye = b.cat.get("goz");
  ASSERT_EQ(eye.cells_1x.size(), 105u);
  // Page and position identify a cell, so equal keys mean that two frames use the same stored
  // pixels.
  auto key = [](const tb::AtlasCell& c) { return std::tuple{c.atlas, c.x, c.y}; };
  std::set<std::tuple<int, int, int>> distinct;
  for (const auto& c : eye.cells_1x) distinct.insert(key(c));
  // Open, then four closing steps and shut; opening repeats the closing steps.
  EXPECT_EQ(distinct.size(), 6u);
  EXPECT_EQ(key(eye.cells_1x[0]), key(eye.cells_1x[89]));
  // The blink is symmetrical around frame 95, so 91 and 99, each four frames away from it, show
  // the same step.
  EXPECT_EQ(key(eye.cells_1x[91]), key(eye.cells_1x[99]));
  EXPECT_NE(key(eye.cells_1x[0]), key(eye.cells_1x[95]));

  // Shut, the pupil's dark band has gone from above the middle.
  auto atlas = load_png(b.cat.atlases_1x.at(0));
  // Both frames are cut from page 0, which relies on the six small cells of this build fitting on
  // the first page.
  Pixels open = cut(atlas.get(), eye.cells_1x[0]), shut = cut(atlas.get(), eye.cells_1x[95]);
  // Pixel 30,18 lies 12 above the centre of the eye: inside the open ellipse with ry 21, but
  // outside the shut one with ry 1, where the white disc shows.
  EXPECT_LT(open.rgb(30, 18), 0x808080u);
  EXPECT_EQ(shut.rgb(30, 18), 0xFFFFFFu);
}

TEST(PictureBuild, AFaultySourceFailsTheBuildNamingFileAndFault) {
  // The opening tag is left unfinished, so that each case can add its own attributes before
  // closing it.
  const std::string root = R"(<svg xmlns:tb="urn:tinyband:art" width="10" height="10" )";
  struct Case {
    const char* what;
    Files files;
    const char* message;
  };
  // Each message is only a part of the expected error, enough to tell the faults apart. Names must
  // be unique across folders, as the clash between ui and menus shows, and frames count from 0, so
  // the second drawing of a parametric picture is reported as frame 1.
  const Case cases[] = {
      {"no origin", {{"pictures/ui/a.svg", root + "><rect/></svg>"}}, "needs tb:origin"},
      {"fractional size",
       {{"pictures/ui/a.svg", R"(<svg width="10.5" height="10" tb:origin="center"></svg>)"}},
       "whole-pixel"},
      {"bad origin word", {{"pictures/ui/a.svg", root + R"(tb:origin="middle"></svg>)"}}, "tb:origin must be"},
      {"unknown placeholder",
       {{"pictures/ui/a.svg", root + R"(tb:origin="center"><rect fill="{{colour}}"/></svg>)"}},
       "unknown placeholder '{{colour}}'"},
      {"unknown palette role",
       {{"pictures/ui/a.svg", root + R"(tb:origin="center"><rect fill="{{p.pink}}"/></svg>)"}},
       "unknown placeholder '{{p.pink}}'"},
      {"missing part", {{"pictures/ui/a.svg", root + R"(tb:origin="center">{{include nope}}</svg>)"}},
       "no part named 'nope'"},
      {"broken expression",
       {{"pictures/ui/a.svg", root + R"(tb:origin="center"><rect width="{{= 3 +}}"/></svg>)"}},
       "cannot work out"},
      {"not well-formed", {{"pictures/ui/a.svg", root + R"(tb:origin="center"><rect></svg>)"}},
       "not well-formed"},
      {"name with a dash", {{"pictures/ui/a.svg", root + R"(tb:origin="center" tb:name="a-b"></svg>)"}},
       "letters, digits"},
      {"one name twice",
       {{"pictures/ui/a.svg", root + R"(tb:origin="center" tb:name="same"></svg>)"},
        {"pictures/menus/b.svg", root + R"(tb:origin="center" tb:name="same"></svg>)"}},
       "already used by"},
      {"theme without palette",
       {{"pictures/ui/a.svg", root + R"(tb:origin="center" tb:themes="5"></svg>)"}},
       "no palette for theme 5"},
      {"frames not a number",
       {{"pictures/ui/a.svg", root + R"(tb:origin="center" tb:frames="many"></svg>)"}},
       "whole numbers"},
      {"parametric picture of fractional size",
       {{"pictures/ui/a.py", "def pictures(art):\n    return [art.Picture('a', 10.5, 10, 'center', "
                             "[art.svg(10, 10, '')])]\n"}},
       "whole pixels"},
      {"parametric frame drawn at another size",
       {{"pictures/ui/a.py", "def pictures(art):\n    return [art.Picture('a', 60, 60, 'center', "
                             "[art.svg(60, 60, ''), art.svg(40, 40, '')])]\n"}},
       "frame 1: drawn 40 x 40, but the picture is 60 x 60"},
      {"parametric hit box of three numbers",
       {{"pictures/ui/a.py", "def pictures(art):\n    return [art.Picture('a', 10, 10, 'center', "
                             "[art.svg(10, 10, '')], hitbox=(1, 2, 3))]\n"}},
       "four numbers"},
      {"parametric source without pictures()", {{"pictures/ui/a.py", "x = 1\n"}}, "defines pictures(art)"},
      {"names for language forms of a picture without them",
       {{"pictures/ui/a.svg", root + R"(tb:origin="center" tb:names="tr=sari en=sari_ing"></svg>)"}},
       "names variant 'tr', which this picture does not make"},
      {"names for a theme it is not made in",
       {{"pictures/ui/a.svg", root + R"(tb:origin="center" tb:themes="1 2" tb:names="3=c"></svg>)"}},
       "(its variants: 1 2)"},
      {"name without its variant", {{"pictures/ui/a.svg", root + R"(tb:origin="center" tb:names="sari"></svg>)"}},
       "VARIANT=NAME"},
      {"bad hit box", {{"pictures/ui/a.svg", root + R"(tb:origin="center" tb:hitbox="1 2 3"></svg>)"}},
       "tb:hitbox needs 4 numbers"},
  };
  for (const Case& c : cases) {
    Build b(c.files);
    // The fault has to be caught while the sources are expanded, before anything is packed.
    EXPECT_NE(b.expand.status, 0) << c.what;
    EXPECT_NE(b.expand.errors.find(c.message), std::string::npos) << c.what << ": " << b.expand.errors;
    // The author must be able to find the source, so the message has to contain its path below
    // pictures/ as well as the fault.
    EXPECT_NE(b.expand.errors.find("pictures/"), std::string::npos) << c.what << ": " << b.expand.errors;
    // A failed expansion must leave no manifest behind, so that a half-finished output folder
    // cannot pass for a complete one.
    EXPECT_FALSE(fs::exists(b.out.path() / "manifest.txt")) << c.what;
  }
}

}  // namespace
