// What every screen of the app owes the house: its names exist in the built
// pictures and sound bank, and the elements of its folders' animation tables
// are made by ui::element.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "app/assets.hpp"
#include "app/features.hpp"
#include "engine/world.hpp"

namespace {

// The app as it starts: built pictures, built bank, every screen registered.
struct App {
  tb::LoadedAssets assets = tb::load_sounds(TB_TEST_ASSET_OUT);
  tb::World world{services(assets)};

  static tb::Services services(const tb::LoadedAssets& a) {
    tb::Services s;
    s.sounds = a.sounds;
    return s;
  }
  App() {
    std::string error;
    if (!tb::load_pictures(world, TB_TEST_ASSET_OUT, &error)) ADD_FAILURE() << error;
    tb::register_features(world);
  }
};

TEST(Screens, EveryNameTheirTablesUseIsInTheBuiltPicturesAndBank) {
  App app;
  ASSERT_NE(app.assets.sounds, nullptr) << "no sound bank in " << TB_TEST_ASSET_OUT;
  std::string problems;
  for (const auto& line : app.world.name_problems()) problems += "\n" + line;
  EXPECT_TRUE(problems.empty()) << problems;
}

// A row naming a kind no screen defines would animate nothing.
TEST(Screens, EveryElementOfTheirAnimationTablesIsDefinedByUiElement) {
  App app;
  for (const tb::ui::Animations* table : tb::animation_tables())
    for (std::string_view name : table->elements()) {
      const tb::KindId id = app.world.find_kind(name);
      if (!id) {
        ADD_FAILURE() << name << " has animations but no screen defines it";
        continue;
      }
      EXPECT_TRUE(app.world.kind(id).element)
          << name << " has animations but was not made by ui::element";
    }
}

// Every kind with a picture is an element, so the one way holds for the
// elements ui/ will list later too.
TEST(Screens, EveryKindWithAPictureIsAnElement) {
  App app;
  for (const tb::Kind& k : app.world.kinds()) {
    if (!app.world.has_kind(k.name) || !(k.picture || k.draw)) continue;
    EXPECT_TRUE(k.element) << k.name << " shows a picture but was not made by ui::element";
  }
}

}  // namespace
