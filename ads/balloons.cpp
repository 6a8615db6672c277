// The balloon theme's decoration: a launcher that, while the balloon theme is
// current, sends six balloons along the path `balons`, each at its own speed.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ads.hpp"
#include "ads/animations.hpp"
#include "engine/number.hpp"
#include "engine/world.hpp"
#include "state/app_state.hpp"
#include "ui/listed.hpp"

namespace tb::ads {
namespace {

// Behind the keys and every control of the play screen, in front of its backdrop.
constexpr double kBalloonDepth = 60;
constexpr double kBalloonTheme = 3;

// The kinds the launcher sends, each as often as it appears here; their
// speeds are listed with their path move (ui/listed.cpp).
inline constexpr std::array<std::string_view, 6> kLaunched{"o_balon1", "o_balon1", "o_balon2",
                                                           "o_balon2", "o_balon3", "o_balon4"};
inline constexpr std::array<std::string_view, 4> kBalloons{"o_balon1", "o_balon2", "o_balon3", "o_balon4"};

}  // namespace

void register_balloons(World& world) {
  // In from the left below the sky's middle, swaying across the strip of sky
  // above the keyboard and out at the right: the restart happens out of sight.
  world.paths().add({"balons",
                     {{-50, 210}, {60, 150}, {170, 120}, {280, 150}, {400, 105}, {520, 140},
                      {640, 95}, {750, 125}, {870, 70}}});
  for (std::string_view name : kBalloons) {
    Kind k = ui::element(world, animations(), name, name);
    k.depth = kBalloonDepth;
    world.define(std::move(k));
  }
  Kind launcher = world.new_kind(std::string(kBalloonLauncher));
  launcher.visible = false;
  std::vector<KindId> launched;
  for (std::string_view name : kLaunched) launched.push_back(world.kind_id(name));
  launcher.create = [launched](World& w, Object&) {
    if (!same(app(w).temas, kBalloonTheme)) return;
    // The path is followed in its own coordinates: where they are made does not matter.
    for (KindId k : launched) w.create(k, 0, 0);
  };
  world.define(std::move(launcher));
}

}  // namespace tb::ads
