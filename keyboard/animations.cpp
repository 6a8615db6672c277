/*
 * Builds the keyboard's table of two fade-outs on the first call and hands out that same table on
 * every later one.
 */
#include "keyboard/animations.hpp"

namespace tb::keyboard {

const ui::Animations& animations() {
  using namespace ui;
  static const Animations table = [] {
    Animations t;
    t.add({"o_le_kara"}, [](Kind& k) { fade_out(k, {.step = 0.1, .remove_after = 100}); });
    t.add({"o_le_siyah"}, [](Kind& k) { fade_out(k, {.step = 0.1, .start_after = 10, .remove_after = 100}); });
    return t;
  }();
  return table;
}

}  // namespace tb::keyboard
