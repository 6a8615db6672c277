/*
 * Builds once, on the first call, the table that ties kinds to their fades, growing exit and
 * slide; kind registration passes it to `ui::element`.
 */
#include "play/animations.hpp"

namespace tb::play {

const ui::Animations& animations() {
  using namespace ui;
  static const Animations table = [] {
    Animations t;
    t.add({"mavi_top", "mavi_top1"}, [](Kind& k) { open_fade_in(k, 0.02); });
    t.add({"sayi_isik"},
          [](Kind& k) { stepped_fade_in(k, {{2, 0.2}, {4, 0.4}, {6, 0.6}, {8, 0.8}, {10, 0.9}, {12, 1}}); });
    t.add({"o_halka_kaybol"}, [](Kind& k) {
      grow_and_fade_exit(k, {.start_after = 1, .scale_step = 0.1, .alpha_step = 0.04, .remove_after = 200});
    });
    // Negative y is up, towards the layer barrier.
    t.add({"o_pembesi"}, [](Kind& k) { slide(k, 0, -0.2); });
    return t;
  }();
  return table;
}

}  // namespace tb::play
