/*
 * Builds, on the first call, one shared table of motions for the guessing turn, the figures and
 * the pads' faces, keyed by kind name. The faces' kinds get theirs when register_faces passes the
 * table to ui::element. Idle parts come in pairs of kinds that replace each other, and place_pads
 * puts only one of each pair on a pad.
 */
#include "animals/animations.hpp"

namespace tb::animals {

const ui::Animations& animations() {
  using namespace ui;
  static const Animations table = [] {
    Animations t;
    t.pop_in({"o_soru_isaret"}, 0.06);  // exactly 1 on the 17th update
    t.add({"o_soru_isaret_arkasi"}, [](Kind& k) { open_fade_in(k, 0.1); });
    t.add({"o_dogru"}, [](Kind& k) { fade_out(k, {.step = 0.01}); });

    // The figures grow and fade away.
    t.add({"o_kopek"}, [](Kind& k) {
      grow_and_fade_exit(k, {.start_after = 140, .scale_step = 0.1, .alpha_step = 0.1, .remove_after = 200});
    });
    t.add({"o_kedi", "o_inek", "o_civciv", "o_koyun", "o_maymun"}, [](Kind& k) {
      grow_and_fade_exit(k, {.start_after = 100, .scale_step = 0.1, .alpha_step = 0.1, .remove_after = 200});
    });
    t.add({"o_dogru_bildin"}, [](Kind& k) {
      // From full opacity, steps of 0.03 take 34 updates, so the fade ends near 74, long before
      // the removal at 240.
      grow_and_fade_exit(k, {.start_after = 40, .scale_step = 0.1, .alpha_step = 0.03, .remove_after = 240,
                             .removal_from = CountFrom::creation});
    });
    t.add({"puf"}, [](Kind& k) {
      grow_and_fade_exit(k, {.scale_step = 0.06, .alpha_step = 0.05, .remove_after = 200, .start_scale = 1.0});
    });

    // Only the travelling tuft is listed: `o_ot1`, which takes over from it for 300 frames, has no
    // entry and so rests.
    t.add_named({"o_ot"}, [](World& w, Kind& k) {
      path_move(w, k, {.path = "ot_ye", .speeds = {0.5}, .end = PathEnd::restart});
    });

    // Idle swap pairs: speeds, start frame, durations of each side.
    t.swap_pair("o_goz", {.durations = {200, 250, 300}}, "o_goz_no", {.speeds = {1}, .durations = {3, 6, 7}});
    // The pad starts with the second kind, so the dog's face holds for 400 before its first 40 of
    // movement.
    t.swap_pair("o_kopek_surat_h", {.speeds = {1}, .start_frame = 12, .durations = {40}}, "o_kopek_surat_no",
                {.durations = {400}});
    t.swap_pair("o_kulak", {.durations = {350, 400, 450}}, "o_kulak_no", {.speeds = {2}, .durations = {20}});
    t.swap_pair("o_kuzu_kulak1", {.durations = {350, 400, 450}}, "o_kuzu_kulak_no",
                {.speeds = {0.2, 0.5, 1}, .durations = {20}});
    t.swap_pair("o_kop_kulak", {.speeds = {0.2, 0.6, 1, 1.4, 1.8}, .durations = {300}}, "o_kop_kulak1",
                {.speeds = {2, 3}, .durations = {10}});
    t.swap_pair("o_kedi_biyik", {.durations = {400}}, "o_kedi_biyik1", {.speeds = {0.3}, .durations = {25, 50}});
    t.swap_pair("o_may_agiz", {.durations = {370}}, "o_may_agiz1", {.speeds = {0.3}, .durations = {50, 70}});
    t.swap_pair("o_sac_no", {.durations = {400}}, "o_sac", {.speeds = {1}});
    // The cat's ears have no partner kind; this one object carries both its rest and its movement.
    t.add({"o_kedi_kulak"}, [](Kind& k) { delayed_animation(k, {100, 200, 300}, {0.01, 0.02, 0.03}); });
    return t;
  }();
  return table;
}

}  // namespace tb::animals
