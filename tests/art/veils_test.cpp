// Screen-wide layers drawn over a screen: see-through even at full alpha, so
// what they cover stays in sight.
#include <gtest/gtest.h>

#include "engine/catalogue.hpp"
#include "tests/art/art_test_util.hpp"

namespace {

using namespace tb::art_test;

TEST(Veils, TheThemeConfirmationVeilAndTheGrownUpsGateLetTheScreenShowThrough) {
  tb::SpriteCatalogue cat;
  std::string error;
  ASSERT_TRUE(tb::art::read_catalogue(tb::art::art_folder(TB_TEST_ASSET_OUT), cat, &error)) << error;
  struct Case {
    const char* picture;
    int x, y;  // a point the layer leaves see-through
  };
  for (const Case& c : {Case{"o_tema_karalik", 400, 240}, Case{"o_tema_karalik", 20, 460},
                        Case{"ebeveyn_kapisi_tr", 40, 40}, Case{"ebeveyn_kapisi_ing", 760, 440}}) {
    SCOPED_TRACE(c.picture);
    const tb::Sprite& s = cat.get(c.picture);
    const tb::AtlasCell& cell = s.cells_1x.at(0);
    SurfacePtr atlas = load_png(cat.atlases_1x.at(static_cast<std::size_t>(cell.atlas)));
    const Pixels p = cut(atlas.get(), cell);
    EXPECT_GT(p.alpha(c.x, c.y), 40u) << "the layer dims what it covers";
    EXPECT_LT(p.alpha(c.x, c.y), 180u) << "and leaves it in sight";
  }
}

}  // namespace
