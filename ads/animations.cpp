/*
 * Builds, on the first call, one shared table of motions for the offer's pieces and the balloons,
 * keyed by kind name. register_offer and register_balloons pass it to ui::element, so a renamed
 * kind must be renamed here too.
 */
#include "ads/animations.hpp"

#include <utility>
#include <vector>

namespace tb::ads {

const ui::Animations& animations() {
  using namespace ui;
  static const Animations table = [] {
    Animations t;
    // 0.06: exactly 1 on the 17th update; 0.09: on the 11th; 0.1: on the 10th.
    t.pop_in({"o_kus_bantli1", "o_kus_elleri", "o_no_internet_yazi", "o_pelerin", "o_kafa_bandi"}, 0.06);
    t.pop_in({"o_mavi_evet_sakiz", "o_mavi_evet_balon", "o_mavi_evet_kristal_ses", "o_mavi_evet_piano_ses",
              "o_mavi_evet_yanki_ritim", "o_mavi_evet_cikcik_ritim", "o_mavi_hayir", "o_internet_tamam"},
             0.09);
    t.pop_in({"o_kalp_yesil", "o_reklam_yazi"}, 0.1);
    // Ten additions of 0.1 fall just short of 1 in doubles, so the threshold is 0.99.
    t.add({"o_kus_bantli"}, [](Kind& k) { snapping_fade_in(k, 0.1, 0.99, Reach::at_least); });
    // Its picture change to the open padlock belongs to the unlock offer.
    t.add({"o_asma_haraket"}, [](Kind& k) {
      // From full opacity, steps of 0.01 take 100 updates: a fade starting at 20 ends near 120,
      // before the removal at 150.
      grow_and_fade_exit(k, {.start_after = 20, .scale_step = 0.06, .alpha_step = 0.01, .remove_after = 150,
                             .removal_from = CountFrom::creation});
    });
    const std::pair<std::string_view, std::vector<double>> balloons[] = {
        {"o_balon1", {1.2, 1, 2}},
        {"o_balon2", {1.25, 3, 1.1, 2.1}},
        {"o_balon3", {0.5, 0.6, 0.7}},
        {"o_balon4", {0.5, 0.3, 0.8}}};
    // The speeds are copied into the lambda, which outlives this local array.
    for (const auto& [name, speeds] : balloons)
      t.add_named({name}, [speeds = speeds](World& w, Kind& k) {
        path_move(w, k, {.path = "balons", .speeds = speeds, .end = PathEnd::restart, .relative = false});
      });
    return t;
  }();
  return table;
}

}  // namespace tb::ads
