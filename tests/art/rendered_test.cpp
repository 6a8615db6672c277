// The pictures the build made for the app: every named picture catalogued,
// every frame rendered at its catalogued size at both densities, and every
// text picture drawn in Andika with all its letters.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "ads/ads.hpp"
#include "app/assets.hpp"
#include "app/features.hpp"
#include "engine/catalogue.hpp"
#include "engine/standins.hpp"
#include "engine/world.hpp"
#include "state/app_state.hpp"
#include "tests/art/art_test_util.hpp"

namespace {

using namespace tb::art_test;

const std::string kArt = tb::art::art_folder(TB_TEST_ASSET_OUT);

class BuiltPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(tb::art::read_catalogue(kArt, cat, &error)) << error;
  }
  tb::SpriteCatalogue cat;
};

// The start-up check with the built pictures: every picture, kind and path
// the app's tables name exists.
TEST_F(BuiltPictures, EveryNameTheTablesUseIsCatalogued) {
  tb::World world;
  tb::register_features(world);
  tb::load_pictures(world, TB_TEST_ASSET_OUT);
  ASSERT_GT(world.sprites().size(), 0u);
  std::string problems;
  for (const auto& line : world.name_problems()) problems += "\n" + line;
  EXPECT_TRUE(problems.empty()) << problems;
}

// Every room is entered with the built pictures under each theme, language,
// note naming and lock state, every key code is pressed and every object
// tapped: the handlers that choose looks and kinds from settings all run, and
// none fails.
struct Settings {
  double temas, dil, notaduz, unlocked;
  bool online = true;
};

// Adds test-only rooms before the walk (for elements no room of the app holds yet).
using Setup = void (*)(tb::World&);

void tap_everything(tb::World& world, std::string& doing) {
  std::vector<tb::Rect> targets;
  for (const auto& o : world.objects())
    if (o->active && !o->removed && !world.hit_area(*o).empty()) targets.push_back(world.hit_area(*o));
  for (const tb::Rect& r : targets) {
    if (world.ended()) break;
    doing = "tapping " + std::to_string(r.cx()) + "," + std::to_string(r.cy());
    world.input().pointer_down(0, r.cx(), r.cy());
    world.step();
    world.input().pointer_up(0);
    world.step();
  }
}

std::string walk_room(const std::string& room, const Settings& with, Setup setup = nullptr) {
  static const std::vector<int> codes = [] {
    std::vector<int> all;
    for (auto [first, last] : {std::pair{37, 40}, {65, 90}, {96, 104}, {112, 120}})
      for (int c = first; c <= last; ++c) all.push_back(c);
    return all;
  }();
  tb::World world;
  tb::register_features(world);
  if (setup) setup(world);
  tb::load_pictures(world, TB_TEST_ASSET_OUT);
  tb::save(world, tb::Field::temas, with.temas);
  tb::save(world, tb::Field::dil, with.dil);
  tb::save(world, tb::Field::notaduz, with.notaduz);
  tb::save(world, tb::Field::geco, 1);
  dynamic_cast<tb::FixedDevice&>(world.device()).online = with.online;
  for (tb::Field f : {tb::Field::kristalac, tb::Field::pianoac, tb::Field::yankiac, tb::Field::cikcikac,
                      tb::Field::balonac, tb::Field::sakizac})
    tb::save(world, f, with.unlocked);
  std::string doing = "entering";
  try {
    world.start(room);
    for (int i = 0; i < 5 && !world.ended(); ++i) world.step();
    for (int c : codes) {
      if (world.ended()) break;
      doing = "pressing key " + std::to_string(c);
      world.input().key_down(c);
      world.step();
      world.input().key_up(c);
      world.step();
    }
    tap_everything(world, doing);
    doing = "waiting";
    for (int i = 0; i < 150 && !world.ended(); ++i) world.step();
    // Whatever the first taps and the wait brought on gets its taps too.
    tap_everything(world, doing);
    doing = "waiting again";
    for (int i = 0; i < 150 && !world.ended(); ++i) world.step();
  } catch (const std::exception& e) {
    return doing + ": " + e.what();
  }
  return {};
}

// The locked buttons of the voice, rhythm and theme screens come with their
// screens; until then a stand-in locked button of each extra, with its
// padlock, opens the unlock offer for the walk.
void locked_stand_ins(tb::World& world) {
  tb::Room room{"kilitli_deneme", {}};
  for (const tb::ads::Extra& e : tb::ads::kExtras) {
    const std::string name = "deneme_" + std::string(e.accept);
    if (!world.has_kind(e.locked_button)) {
      tb::Kind k;
      k.name = name;
      k.sprite = "asma_kilit";
      tb::ads::lock(world, k, e);
      world.define(std::move(k));
    }
    const double x = 60 + 130 * static_cast<double>(room.objects.size() / 2);
    room.objects.push_back({world.has_kind(e.locked_button) ? std::string(e.locked_button) : name, x, 60});
    if (!e.padlock.empty()) room.objects.push_back({std::string(e.padlock), x, 60});
  }
  room.objects.insert(room.objects.begin(), {"saveleri_ac", 0, 0});
  world.define_room(std::move(room));
}

TEST_F(BuiltPictures, EveryPictureARoomShowsOrAHandlerSetsIsCatalogued) {
  tb::World probe;
  tb::register_features(probe);
  locked_stand_ins(probe);
  ASSERT_FALSE(probe.rooms().empty());
  std::vector<Settings> table;
  for (double theme = 0; theme <= 4; ++theme) {
    table.push_back({theme, 0, 0, 0});
    table.push_back({theme, 1, 1, 1});
  }
  // The offer's own pictures in both languages, with and without a connection.
  for (bool online : {true, false})
    for (double dil : {0, 1}) table.push_back({0, dil, 0, 0, online});
  for (const tb::Room& room : probe.rooms())
    for (const Settings& s : table) {
      const std::string fault = walk_room(room.name, s, &locked_stand_ins);
      EXPECT_TRUE(fault.empty()) << "room " << room.name << " (temas " << s.temas << ", dil " << s.dil
                                 << ", notaduz " << s.notaduz << ", unlocked " << s.unlocked << ", online " << s.online << "), "
                                 << fault;
    }
}

// Share of the frame's area that is covered, from its alpha channel.
double coverage(const Pixels& p) {
  double sum = 0;
  for (std::uint32_t px : p.argb) sum += (px >> 24) / 255.0;
  return sum / static_cast<double>(p.argb.size());
}

TEST_F(BuiltPictures, EveryFrameHasItsCataloguedSizeAtBothDensitiesAndIsDrawn) {
  std::map<std::string, SurfacePtr> atlases;
  auto atlas = [&](const std::string& file) -> cairo_surface_t* {
    auto it = atlases.find(file);
    if (it == atlases.end()) it = atlases.emplace(file, load_png(file)).first;
    return it->second.get();
  };
  ASSERT_GT(cat.size(), 0u);
  for (const auto& [name, s] : cat.all()) {
    for (int f = 0; f < s.frames; ++f) {
      const tb::AtlasCell& c1 = s.cells_1x[static_cast<std::size_t>(f)];
      const tb::AtlasCell& c2 = s.cells_2x[static_cast<std::size_t>(f)];
      EXPECT_EQ(c1.w, s.width) << name;
      EXPECT_EQ(c1.h, s.height) << name;
      EXPECT_EQ(c2.w, 2 * s.width) << name;
      EXPECT_EQ(c2.h, 2 * s.height) << name;
      cairo_surface_t* a1 = atlas(cat.atlases_1x.at(static_cast<std::size_t>(c1.atlas)));
      cairo_surface_t* a2 = atlas(cat.atlases_2x.at(static_cast<std::size_t>(c2.atlas)));
      ASSERT_EQ(cairo_surface_status(a1), CAIRO_STATUS_SUCCESS) << name;
      ASSERT_EQ(cairo_surface_status(a2), CAIRO_STATUS_SUCCESS) << name;
      ASSERT_LE(c1.x + c1.w, cairo_image_surface_get_width(a1)) << name;
      ASSERT_LE(c1.y + c1.h, cairo_image_surface_get_height(a1)) << name;
      ASSERT_LE(c2.x + c2.w, cairo_image_surface_get_width(a2)) << name;
      ASSERT_LE(c2.y + c2.h, cairo_image_surface_get_height(a2)) << name;
      const double cover1 = coverage(cut(a1, c1)), cover2 = coverage(cut(a2, c2));
      EXPECT_GT(cover1, 0.02) << name << " frame " << f << " is (nearly) empty";
      // The 2x frame is the same drawing, not a 1x one in a corner.
      EXPECT_NEAR(cover2, cover1, 0.03) << name << " frame " << f;
    }
  }
}

struct TextRun {
  std::string picture, family, letters;
};

std::vector<TextRun> text_runs() {
  std::vector<TextRun> runs;
  std::ifstream in(kArt + "/texts.txt");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream row(line);
    TextRun r;
    std::getline(row, r.picture, '\t');
    std::getline(row, r.family, '\t');
    std::getline(row, r.letters);
    runs.push_back(r);
  }
  return runs;
}

std::vector<FcChar32> code_points(const std::string& utf8) {
  std::vector<FcChar32> out;
  const auto* p = reinterpret_cast<const FcChar8*>(utf8.data());
  int left = static_cast<int>(utf8.size());
  while (left > 0) {
    FcChar32 c = 0;
    int used = FcUtf8ToUcs4(p, &c, left);
    if (used <= 0) break;
    out.push_back(c);
    p += used;
    left -= used;
  }
  return out;
}

// The font file fontconfig gives for Andika, and its character set.
class AndikaFont : public ::testing::Test {
 protected:
  void SetUp() override {
    FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>("Andika:bold"));
    FcConfigSubstitute(nullptr, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result;
    match = FcFontMatch(nullptr, want, &result);
    FcPatternDestroy(want);
    ASSERT_NE(match, nullptr);
    FcChar8* fam = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch)
      family = reinterpret_cast<const char*>(fam);
    FcPatternGetCharSet(match, FC_CHARSET, 0, &charset);
  }
  void TearDown() override {
    if (match) FcPatternDestroy(match);
  }
  bool covers(FcChar32 c) const { return c == ' ' || (charset && FcCharSetHasChar(charset, c)); }

  FcPattern* match = nullptr;
  FcCharSet* charset = nullptr;
  std::string family;
};

// The desktop's dense pictures: every frame at the dense scale within its
// page, and (one picture of each group, since the pages are large) the same
// drawing as at 1x.
TEST_F(BuiltPictures, EveryFrameHasItsDenseCellAndTheyAreTheSameDrawings) {
  const std::string dense = tb::art::dense_art_folder(TB_TEST_ASSET_OUT);
  if (!std::filesystem::exists(dense)) GTEST_SKIP() << "built without the dense pictures (TB_DENSE_ART)";
  std::string error;
  ASSERT_TRUE(tb::art::read_dense_catalogue(dense, cat, &error)) << error;
  std::map<int, std::pair<int, int>> page_size;  // from the catalogue's atlas lines
  std::ifstream lines(dense + "/catalogue.txt");
  for (std::string line; std::getline(lines, line);) {
    std::istringstream row(line);
    std::string tag, file;
    int index = 0, w = 0, h = 0;
    if (row >> tag >> index >> file >> w >> h && tag == "atlas") page_size[index] = {w, h};
  }
  ASSERT_EQ(page_size.size(), cat.atlases_dense.size());
  std::map<std::string, bool> group_checked;
  for (const auto& [name, s] : cat.all()) {
    ASSERT_EQ(s.cells_dense.size(), static_cast<std::size_t>(s.frames)) << name;
    for (const tb::AtlasCell& c : s.cells_dense) {
      EXPECT_EQ(c.w, std::lround(cat.dense_scale * s.width)) << name;
      EXPECT_EQ(c.h, std::lround(cat.dense_scale * s.height)) << name;
      const auto [pw, ph] = page_size.at(c.atlas);
      EXPECT_LE(c.x + c.w, pw) << name;
      EXPECT_LE(c.y + c.h, ph) << name;
    }
    const std::string& page_file = cat.atlases_dense.at(static_cast<std::size_t>(s.cells_dense[0].atlas));
    const std::size_t slash = page_file.rfind('/');
    const std::string page_group = page_file.substr(slash + 1, page_file.rfind("_dense_") - slash - 1);
    if (group_checked[page_group]) continue;
    group_checked[page_group] = true;
    SurfacePtr a1 = load_png(cat.atlases_1x.at(static_cast<std::size_t>(s.cells_1x[0].atlas)));
    SurfacePtr a4 = load_png(page_file);
    ASSERT_EQ(cairo_surface_status(a4.get()), CAIRO_STATUS_SUCCESS) << name;
    EXPECT_EQ(cairo_image_surface_get_width(a4.get()), page_size.at(s.cells_dense[0].atlas).first) << name;
    EXPECT_NEAR(coverage(cut(a4.get(), s.cells_dense[0])), coverage(cut(a1.get(), s.cells_1x[0])), 0.03) << name;
  }
  EXPECT_GT(group_checked.size(), 5u);
}

TEST_F(AndikaFont, EveryTextPictureIsSetInAndikaWithEveryLetterInTheFont) {
  ASSERT_EQ(family, "Andika") << "fonts-sil-andika is not installed";
  const auto runs = text_runs();
  ASSERT_FALSE(runs.empty());
  for (const TextRun& r : runs) {
    EXPECT_EQ(r.family, "Andika") << r.picture << ": \"" << r.letters << "\"";
    for (FcChar32 c : code_points(r.letters))
      EXPECT_TRUE(covers(c)) << r.picture << ": U+" << std::hex << c << " is not in Andika";
  }
}

TEST(AndikaNotice, ShipsBesideTheAtlases) {
  const std::string notice = read_file(kArt + "/FONT-LICENCE-Andika.txt");
  EXPECT_NE(notice.find("Andika"), std::string::npos);
  EXPECT_NE(notice.find("Open Font License"), std::string::npos);
}

// Renders one text in Andika bold, 48 px, black on transparent.
Pixels render_text(const std::string& letters) {
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80" viewBox="0 0 80 80">)"
      R"(<text x="20" y="60" font-family="Andika" font-weight="bold" font-size="48">)" +
      letters + "</text></svg>";
  GError* error = nullptr;
  RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!h) {
    if (error) g_error_free(error);
    return {};
  }
  SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 80, 80), &cairo_surface_destroy);
  cairo_t* cr = cairo_create(s.get());
  RsvgRectangle viewport{0, 0, 80, 80};
  rsvg_handle_render_document(h, cr, &viewport, nullptr);
  cairo_destroy(cr);
  g_object_unref(h);
  return from_surface(s.get());
}

int differing_pixels(const Pixels& a, const Pixels& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.argb.size() && i < b.argb.size(); ++i) n += (a.argb[i] >> 24) != (b.argb[i] >> 24);
  return n;
}

TEST_F(AndikaFont, RendersEachTurkishLetterAsItsOwnGlyph) {
  ASSERT_EQ(family, "Andika");
  // A code point no font has: what a missing glyph looks like.
  const Pixels missing = render_text("\xF3\xBF\xBF\xBD");  // U+FFFFD
  ASSERT_GT(coverage(missing), 0.01) << "a missing glyph should show as a box";
  struct Pair {
    const char* letter;
    const char* plain;  // the letter without its mark
  };
  const Pair pairs[] = {{"ş", "s"}, {"ğ", "g"}, {"ı", "i"}, {"İ", "I"}, {"ç", "c"}, {"ö", "o"},
                        {"ü", "u"}, {"Ş", "S"}, {"Ğ", "G"}, {"Ç", "C"}, {"Ö", "O"}, {"Ü", "U"}};
  for (const Pair& p : pairs) {
    for (FcChar32 c : code_points(p.letter)) EXPECT_TRUE(covers(c)) << p.letter;
    const Pixels letter = render_text(p.letter), plain = render_text(p.plain);
    ASSERT_EQ(letter.argb.size(), 80u * 80u) << p.letter;
    EXPECT_GT(coverage(letter), 0.02) << p.letter << " drew nothing";
    EXPECT_GT(differing_pixels(letter, missing), 100) << p.letter << " drew a missing-glyph box";
    EXPECT_GT(differing_pixels(letter, plain), 20) << p.letter << " lost its mark";
  }
}

}  // namespace
