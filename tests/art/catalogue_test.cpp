// Reading the picture catalogue: what a good one fills in, and that a missing
// or damaged one leaves the world's catalogue as it was.
#include <gtest/gtest.h>

#include "app/assets.hpp"
#include "engine/catalogue.hpp"
#include "engine/world.hpp"
#include "tests/art/art_test_util.hpp"

namespace {

using namespace tb::art_test;

// An atlas line gives density, page number, file, page size and group. A sprite line gives name,
// size, origin, frame count, hit box and group. The cell lines under it belong to that sprite and
// give density, frame, page, then x, y, width and height. Page numbers count from 0 within each
// density, so the 1x pages are 0 and 1 while the only 2x page is 0 again.
const char* kGood =
    "tinyband-catalogue 1\n"
    "atlas 1 0 keyboard_1x_0.png 300 200 keyboard\n"
    "atlas 1 1 keyboard_1x_1.png 100 100 keyboard\n"
    "atlas 2 0 keyboard_2x_0.png 600 400 keyboard\n"
    "sprite kalindo 40 100 0 0 2 5 10 30 80 keyboard\n"
    "cell 1 0 0 2 2 40 100\n"
    "cell 2 0 0 2 2 80 200\n"
    "cell 1 1 1 44 2 40 100\n"
    "cell 2 1 0 84 2 80 200\n"
    "sprite o_orta 64 64 32 32 1 0 0 64 64 rhythm\n"
    "cell 1 0 0 90 2 64 64\n"
    "cell 2 0 0 170 2 128 128\n";

TEST(CatalogueReader, FillsSizesOriginsHitBoxesCellsAndAtlasPaths) {
  TempDir dir;
  write_file(dir.path() / "catalogue.txt", kGood);
  tb::SpriteCatalogue cat;
  std::string error;
  // A failed read ends the test here, because the lookups below need both sprites to be present.
  ASSERT_TRUE(tb::art::read_catalogue(dir.path().string(), cat, &error)) << error;
  ASSERT_EQ(cat.size(), 2u);

  const tb::Sprite& key = cat.get("kalindo");
  EXPECT_EQ(key.width, 40);
  EXPECT_EQ(key.height, 100);
  EXPECT_EQ(key.origin_x, 0);
  EXPECT_EQ(key.frames, 2);
  // The catalogue stores x y w h; the engine's box is left top right bottom.
  EXPECT_EQ(key.hitbox.l, 5);
  EXPECT_EQ(key.hitbox.t, 10);
  // Right is x plus width and bottom is y plus height: the stored box 5 10 30 80 gives 5 + 30 = 35
  // and 10 + 80 = 90.
  EXPECT_EQ(key.hitbox.r, 35);
  EXPECT_EQ(key.hitbox.b, 90);
  ASSERT_EQ(key.cells_1x.size(), 2u);
  // Frame 1 is on page 1 at 1x but on page 0 at 2x, so a page number has a meaning only together
  // with its density.
  EXPECT_EQ(key.cells_1x[1].atlas, 1);
  EXPECT_EQ(key.cells_1x[1].x, 44);
  EXPECT_EQ(key.cells_2x[1].w, 80);

  const tb::Sprite& button = cat.get("o_orta");
  EXPECT_EQ(button.origin_x, 32);
  EXPECT_EQ(button.origin_y, 32);

  ASSERT_EQ(cat.atlases_1x.size(), 2u);
  ASSERT_EQ(cat.atlases_2x.size(), 1u);
  // The catalogue holds bare file names. The reader puts the catalogue's folder in front, so a
  // caller can open the page without knowing where the catalogue was.
  EXPECT_EQ(cat.atlases_1x[1], (dir.path() / "keyboard_1x_1.png").string());
}

TEST(CatalogueReader, RejectsDamagedCataloguesAndKeepsWhatWasThere) {
  struct Case {
    const char* what;
    std::string text;
  };
  // Together head, sprite and cells describe one page per density and one sprite with a single
  // frame. The cases built from them change, reorder or leave out a piece.
  const std::string head = "tinyband-catalogue 1\natlas 1 0 a.png 10 10 g\natlas 2 0 b.png 20 20 g\n";
  const std::string sprite = "sprite s 4 4 2 2 1 0 0 4 4 g\n";
  const std::string cells = "cell 1 0 0 0 0 4 4\ncell 2 0 0 0 0 8 8\n";
  // Frames and pages count from 0. With one frame, a cell for frame 1 is one too many; with one
  // page per density, page 3 does not exist and a first page numbered 1 is out of order.
  const Case cases[] = {
      {"empty file", ""},
      {"other format", "some-other-format 1\n"},
      {"unknown line", head + "picture s\n"},
      {"short sprite line", head + "sprite s 4 4\n"},
      {"zero frames", head + "sprite s 4 4 2 2 0 0 0 4 4 g\n"},
      {"empty hit box", head + "sprite s 4 4 2 2 1 0 0 0 4 g\n"},
      {"cell before any sprite", head + cells + sprite},
      {"cell in an atlas that does not exist", head + sprite + "cell 1 0 3 0 0 4 4\ncell 2 0 0 0 0 8 8\n"},
      {"atlas numbered out of order", "tinyband-catalogue 1\natlas 1 1 a.png 10 10 g\n"},
      {"density 3", head + sprite + "cell 3 0 0 0 0 4 4\n"},
      {"frame without a 2x cell", head + sprite + "cell 1 0 0 0 0 4 4\n"},
      {"more cells than frames", head + sprite + cells + "cell 1 1 0 0 0 4 4\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    write_file(dir.path() / "catalogue.txt", c.text);
    tb::SpriteCatalogue cat;
    // A sprite that was there before the read exposes both kinds of damage: clearing the catalogue
    // would lose it, and adding sprites before the fault was noticed would push the size above 1.
    tb::Sprite kept;
    kept.name = "kept";
    kept.width = kept.height = 1;
    cat.add(kept);
    std::string error;
    EXPECT_FALSE(tb::art::read_catalogue(dir.path().string(), cat, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_TRUE(cat.contains("kept")) << c.what;
    EXPECT_EQ(cat.size(), 1u) << c.what;
  }
}

// The desktop's dense cells (here at 4x), read over a catalogue that holds the 1x and 2x ones.
const char* kDense =
    "tinyband-dense-catalogue 1\n"
    "scale 4\n"
    "atlas 0 keyboard_dense_0.png 1200 800 keyboard\n"
    "atlas 1 rhythm_dense_0.png 260 260 rhythm\n"
    "sprite kalindo 2\n"
    "cell 0 0 2 2 160 400\n"
    "cell 1 0 164 2 160 400\n"
    "sprite o_orta 1\n"
    "cell 0 1 2 2 256 256\n";

// The dense format has one density for the whole file, so its atlas and cell lines carry no
// density field. A sprite line holds just the name and frame count, since size and origin come
// from the 1x catalogue. At scale 4 the 40 x 100 key needs cells of 160 x 400.
TEST(DenseCatalogueReader, AddsEveryPicturesDenseCellsAtlasPathsAndScale) {
  TempDir dir;
  write_file(dir.path() / "catalogue.txt", kGood);
  write_file(dir.path() / "dense" / "catalogue.txt", kDense);
  tb::SpriteCatalogue cat;
  // This read has to come first: the dense reader adds cells to sprites that already exist and
  // refuses a picture the catalogue lacks.
  ASSERT_TRUE(tb::art::read_catalogue(dir.path().string(), cat));
  std::string error;
  ASSERT_TRUE(tb::art::read_dense_catalogue((dir.path() / "dense").string(), cat, &error)) << error;
  const tb::Sprite& key = cat.get("kalindo");
  ASSERT_EQ(key.cells_dense.size(), 2u);
  EXPECT_EQ(key.cells_dense[1].x, 164);
  EXPECT_EQ(key.cells_dense[1].w, 160);
  EXPECT_EQ(key.cells_2x[1].w, 80) << "the 2x cells stay";
  EXPECT_EQ(cat.get("o_orta").cells_dense.at(0).atlas, 1);
  ASSERT_EQ(cat.atlases_dense.size(), 2u);
  EXPECT_EQ(cat.atlases_dense[1], (dir.path() / "dense" / "rhythm_dense_0.png").string());
  EXPECT_EQ(cat.dense_scale, 4);
}

TEST(DenseCatalogueReader, AnIncompleteOrForeignFileAddsNoDenseCellsAtAll) {
  // Followed by key and button, this head gives both pictures of kGood all their dense cells. The
  // scale may be fractional, here 4.5.
  const std::string head =
      "tinyband-dense-catalogue 1\nscale 4.5\natlas 0 k.png 1200 800 keyboard\natlas 1 r.png 260 260 rhythm\n";
  const std::string key = "sprite kalindo 2\ncell 0 0 2 2 160 400\ncell 1 0 164 2 160 400\n";
  const std::string button = "sprite o_orta 1\ncell 0 1 2 2 256 256\n";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"missing", ""},
      {"the 1x catalogue's format", kGood},
      {"a frame without a dense cell", head + "sprite kalindo 2\ncell 0 0 2 2 160 400\n" + button},
      {"a picture the catalogue lacks", head + key + button + "sprite o_yok 1\ncell 0 0 0 0 4 4\n"},
      {"another frame count", head + "sprite kalindo 3\n" + button},
      {"a picture twice", head + key + button + key},
      {"a cell in an atlas that does not exist", head + key + "sprite o_orta 1\ncell 0 2 2 2 256 256\n"},
      {"a cell before any picture", head + "cell 0 0 2 2 160 400\n" + key + button},
      {"an unknown line", head + key + button + "density 4\n"},
      {"no scale", "tinyband-dense-catalogue 1\natlas 0 k.png 1200 800 keyboard\natlas 1 r.png 260 260 rhythm\n" +
                       key + button},
      {"a scale no denser than 2x", head + "scale 2\n" + key + button},
      {"a picture without dense cells", head + key},
  };
  for (const auto& c : cases) {
    TempDir dir;
    write_file(dir.path() / "catalogue.txt", kGood);
    // An empty text stands for no dense file at all, so nothing is written for that case.
    if (!c.text.empty()) write_file(dir.path() / "dense" / "catalogue.txt", c.text);
    tb::SpriteCatalogue cat;
    ASSERT_TRUE(tb::art::read_catalogue(dir.path().string(), cat));
    std::string error;
    EXPECT_FALSE(tb::art::read_dense_catalogue((dir.path() / "dense").string(), cat, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_TRUE(cat.atlases_dense.empty()) << c.what;
    // A fault may come last, as when a picture is repeated after both were complete, so every
    // sprite is checked for cells that were read before the fault and then left behind.
    for (const auto& [name, s] : cat.all()) EXPECT_TRUE(s.cells_dense.empty()) << c.what << ": " << name;
    // A scale of 0 is the state of a catalogue without dense cells, the same as before the failed
    // read.
    EXPECT_EQ(cat.dense_scale, 0) << c.what;
    EXPECT_EQ(cat.get("kalindo").cells_2x.size(), 2u) << c.what;
  }
}

TEST(CatalogueReader, MissingArtLeavesTheWorldWithoutPictures) {
  TempDir dir;
  tb::World world;
  // The catalogue is looked for in the art folder below the given one, which does not exist yet.
  tb::load_pictures(world, dir.path().string());
  EXPECT_EQ(world.sprites().size(), 0u);

  // The same world is loaded again, which shows that a failed load does not stop a later one from
  // filling in the pictures.
  write_file(dir.path() / "art" / "catalogue.txt", kGood);
  tb::load_pictures(world, dir.path().string());
  EXPECT_TRUE(world.sprites().contains("kalindo"));
}

}  // namespace
