// What every screen of the app owes the house: its names exist in the built
// pictures and sound bank, and the elements of its folders' animation tables
// are made by ui::element.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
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

// A row in the table of a folder that does not make the element would be
// left out: every handler slot and timer claim its rows fill on a bare kind
// is filled on the kind the app defines.
TEST(Screens, EveryElementOfTheirAnimationTablesCarriesItsRows) {
  App app;
  for (const tb::ui::Animations* table : tb::animation_tables())
    for (std::string_view name : table->elements()) {
      SCOPED_TRACE(std::string(name));
      const tb::KindId id = app.world.find_kind(name);
      if (!id) continue;  // the test above reports it
      const tb::Kind& made = app.world.kind(id);
      tb::Kind bare;
      bare.name = std::string(name);
      ASSERT_GT(table->attach(app.world, bare), 0);
      EXPECT_TRUE(!bare.create || made.create);
      EXPECT_TRUE(!bare.early || made.early);
      EXPECT_TRUE(!bare.step || made.step);
      for (std::size_t t = 0; t < bare.timer.size(); ++t) {
        EXPECT_TRUE(!bare.timer[t] || made.timer[t]) << "timer " << t;
        if (!bare.timer_claims[t].empty()) {
          EXPECT_EQ(made.timer_claims[t], bare.timer_claims[t]) << "timer " << t;
        }
      }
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
