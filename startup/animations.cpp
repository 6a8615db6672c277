/*
 * Pairs the splash's element names with their motions, so that a screen making an element by name
 * gets its slide, fade or spin from one table.
 */
#include "startup/animations.hpp"

namespace tb::startup {

const ui::Animations& animations() {
  using namespace ui;
  // Built on the first call only; later calls return a reference to the same table.
  static const Animations table = [] {
    Animations t;
    t.add({"o_beyaz_isik", "o_beyaz_isik2"}, [](Kind& k) { open_fade_in(k, 0.1); });
    t.add({"o_beyaz_isik4"}, [](Kind& k) { delayed_fade_in(k, {.step = 0.1, .start_after = 100}); });
    t.add({"o_karalik"}, [](Kind& k) { fade_out(k, {.step = 0.1, .remove_after = 300}); });
    // The panels open out of the middle.
    t.add({"o_aust"}, [](Kind& k) { slide(k, -20, 0); });
    t.add({"o_aalt"}, [](Kind& k) { slide(k, 20, 0); });
    t.add({"o_aust11"}, [](Kind& k) { slide(k, 0, -20); });
    t.add({"o_aust111"}, [](Kind& k) { slide(k, 0, 20); });
    t.add_named({"o_t_logo"}, [](World& w, Kind& k) { spin_in(w, k, 6, 30, "o_asil_log"); });
    return t;
  }();
  return table;
}

}  // namespace tb::startup
